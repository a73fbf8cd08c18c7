// A JSON value, as far as the base functions read one.
#pragma once

#include <string_view>

#include "rtl/Interface.h"
#include "rtl/WideString.h"

namespace keelhall {

struct ISuperObject : IInterface {
  // The value at a path such as "rows[0].name", as text; empty when there is none.
  virtual WideString GetS(const WideString& Path) = 0;
};

// Raises EConvertError unless `json` is one JSON value. The object's GetS gives a string decoded, and any
// other value as it is written in `json`.
Ref<ISuperObject> ParseSuperObject(std::wstring_view json);

}  // namespace keelhall

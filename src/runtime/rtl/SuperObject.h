// A JSON value, as far as the base functions read one.
#pragma once

#include "rtl/Interface.h"
#include "rtl/WideString.h"

namespace keelhall {

struct ISuperObject : IInterface {
  // The value at a path such as "rows[0].name", as text; empty when there is none.
  virtual WideString GetS(const WideString& Path) = 0;
};

}  // namespace keelhall

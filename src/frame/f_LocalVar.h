// A guard that keeps a string list for as long as a reference to the guard lives.
#pragma once

#include <memory>

#include "rtl/Interface.h"
#include "rtl/StringList.h"

namespace keelhall {

struct ILocalVar : IInterface {
  static constexpr GUID kIID = Guid("{DF8CE9D7-266B-457C-BE9E-BAE5208D6B03}");
};

// Hands the list to a new guard, and answers the list.
TStringList& NewLocalVar(std::unique_ptr<TStringList> list, Ref<ILocalVar>& guard);

}  // namespace keelhall

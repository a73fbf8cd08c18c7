// The object behind an interface argument that a host must not leave null.
#pragma once

#include "rtl/Exceptions.h"
#include "rtl/Interface.h"

namespace keelhall {

template <class I>
I& Required(const Ref<I>& argument) {
  if (!argument) throw EInvalidPointer(L"Invalid pointer operation");
  return *argument;
}

}  // namespace keelhall

// The answer of an operation that has a slot but no body yet.
#pragma once

#include <source_location>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

// Such operations keep their parameters' names for the body to come.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace keelhall {

KEELHALL_EXCEPTION(ENotBuiltYet, Exception);

[[noreturn]] inline void NotBuiltYet(std::source_location where = std::source_location::current()) {
  throw ENotBuiltYet(L"Not built yet: " + FromUtf8(where.function_name()));
}

}  // namespace keelhall

// What the fuzzers share. Each defines FuzzOne.
#pragma once

#include <cstdlib>
#include <string_view>

namespace keelhall {

// Gets one input. An exception that leaves it is a finding.
void FuzzOne(std::string_view input);

// Ends the run with a finding unless the condition holds.
inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace keelhall

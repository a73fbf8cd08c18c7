// How much memory the test process has used, for tests that show an operation holds its data only once.
#pragma once

#include <cstddef>

namespace keelhall {

inline constexpr std::size_t kMiB = std::size_t{1} << 20;

// The most the process's working set has been since it started. Each test case runs as a process of its
// own, so this is what that case has taken so far.
std::size_t PeakWorkingSet();

}  // namespace keelhall

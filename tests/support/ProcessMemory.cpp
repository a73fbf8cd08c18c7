#include "support/ProcessMemory.h"

#include "rtl/Win32.h"

#include <psapi.h>

namespace keelhall {

std::size_t PeakWorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakWorkingSetSize;
}

}  // namespace keelhall

// The order in which the library's units start at load; they stop in reverse. All of this runs under the
// loader lock, so GDI+, COM and windows wait for their first use.
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/f_BusinessIntf.h"
#include "rtl/Exceptions.h"
#include "ui/f_AlphaLayer.h"
#include "ui/f_QZPopupForm.h"
#include "ui/f_UIImpl.h"

namespace keelhall {
namespace {

struct TUnit {
  void (*initialize)();
  void (*finalize)();
};

constexpr TUnit kUnits[] = {
    {InitializeFrame, FinalizeFrame}, {InitializeBaseFuncs, FinalizeBaseFuncs},
    {InitializeUIService, nullptr},   {nullptr, FinalizeToast},
    {nullptr, FinalizeGuide},
};

size_t started_units = 0;

// An exception must not unwind into the loader.
bool Run(void (*step)()) {
  try {
    if (step) step();
    return true;
  } catch (...) {
    DebugOutput(L"Keelhall: " + CurrentMessage());
    return false;
  }
}

void StopUnits() {
  while (started_units > 0) Run(kUnits[--started_units].finalize);
}

bool StartUnits() {
  for (const TUnit& unit : kUnits) {
    if (!Run(unit.initialize)) {
      StopUnits();
      return false;
    }
    ++started_units;
  }
  return true;
}

}  // namespace
}  // namespace keelhall

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* process_is_ending) {
  if (reason == DLL_PROCESS_ATTACH) return keelhall::StartUnits();
  // On purpose: units stop only on FreeLibrary, never at the end of the process.
  // At the end of the process the host's objects are gone, and system libraries that were loaded later, such
  // as the rich edit's, have shut down. Destroying a window would call into both.
  if (reason == DLL_PROCESS_DETACH && !process_is_ending) keelhall::StopUnits();
  return TRUE;
}

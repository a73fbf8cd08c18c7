// Internal: the window classes behind the controls.
#pragma once

#include <string>

#include "rtl/Win32.h"

namespace keelhall {

struct TWindowClass {
  std::wstring name;
  HINSTANCE instance = nullptr;
  // The procedure of the system's class that this one builds on, if any.
  WNDPROC system_procedure = nullptr;
};

// Registers a class on first use. All belong to the run-time package, which stays loaded from then on, so
// that no class outlives its procedure.
const TWindowClass& WindowClassFor(const std::wstring& name, UINT style, const wchar_t* system_class,
                                   WNDPROC procedure);

}  // namespace keelhall

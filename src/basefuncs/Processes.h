// Other programs: started, found, ended and registered.
#pragma once

#include <optional>
#include <string_view>

#include "rtl/Win32.h"

namespace keelhall {

// The program's exit code, or -1 when it can't be started.
int RunAndWait(std::wstring_view command_line, WORD show_command);

// These compare only the file name of `program`, ignoring case.
std::optional<DWORD> FindProcessByFileName(std::wstring_view program);
// False when a process could not be ended. That is logged, and the others are still ended.
bool KillAllProcessByFileName(std::wstring_view program);

// Whether the library has a DllRegisterServer, and it succeeded.
bool RegisterComDll(std::wstring_view path);

}  // namespace keelhall

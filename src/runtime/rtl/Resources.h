// Data that is linked into a program or DLL.
#pragma once

#include <string>
#include <string_view>

#include "rtl/Win32.h"

namespace keelhall {

// The program or DLL that holds a function or a static variable.
HMODULE ModuleOf(const void* address);

// Valid while the module is loaded. Raises EResNotFound.
std::string_view ResourceBytes(HMODULE module, const std::wstring& name, const wchar_t* type = RT_RCDATA);

}  // namespace keelhall

#include "rtl/Resources.h"

#include "rtl/Exceptions.h"

namespace keelhall {

HMODULE ModuleOf(const void* address) {
  constexpr DWORD kFlags =
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(kFlags, static_cast<const wchar_t*>(address), &module)) ThrowLastOSError();
  return module;
}

std::string_view ResourceBytes(HMODULE module, const std::wstring& name, const wchar_t* type) {
  const HRSRC found = FindResourceW(module, name.c_str(), type);
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  if (!loaded) throw EResNotFound(L"Resource " + name + L" not found");
  return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found)};
}

}  // namespace keelhall

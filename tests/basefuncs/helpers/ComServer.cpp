// A library that "registers" by creating a folder, and so fails the second time.
#include <windows.h>

extern "C" __declspec(dllexport) HRESULT __stdcall DllRegisterServer() {
  return CreateDirectoryW(L"registered", nullptr) ? S_OK : E_FAIL;
}

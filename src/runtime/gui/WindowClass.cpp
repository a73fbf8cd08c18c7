/*
 * Registers window classes on first use, one per combination of name, style and system class, and
 * keeps them for the life of the process. A class based on a system one starts as its copy, with
 * the system's procedure set aside for the caller and the given one in its place.
 */
#include "gui/WindowClass.h"

#include <commctrl.h>

#include <map>
#include <tuple>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// Pinned, since the registered classes point to a procedure that must not be unloaded.
HINSTANCE PinnedRuntime() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<const wchar_t*>(&PinnedRuntime), &module);
  return module;
}

TWindowClass Register(const std::wstring& name, UINT style, const wchar_t* system_class, WNDPROC procedure) {
  TWindowClass result{name, PinnedRuntime()};
  WNDCLASSW info{};
  if (system_class) {
    InitCommonControls();
    if (!GetClassInfoW(nullptr, system_class, &info)) ThrowLastOSError();
    result.system_procedure = info.lpfnWndProc;
    // CS_PARENTDC would let the control draw over its siblings.
    info.style &= ~(CS_GLOBALCLASS | CS_PARENTDC);
  } else {
    info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  }
  info.style |= style;
  info.lpfnWndProc = procedure;
  info.hInstance = result.instance;
  // Controls that go by one class name may differ in the class's style.
  for (int variant = 2;; ++variant) {
    info.lpszClassName = result.name.c_str();
    if (RegisterClassW(&info)) return result;
    if (GetLastError() != ERROR_CLASS_ALREADY_EXISTS) ThrowLastOSError();
    // If Panel is taken, Panel.2 is tried next, then Panel.3.
    result.name = name + L"." + std::to_wstring(variant);
  }
}

}  // namespace

const TWindowClass& WindowClassFor(const std::wstring& name, UINT style, const wchar_t* system_class,
                                   WNDPROC procedure) {
  using Key = std::tuple<std::wstring, UINT, std::wstring>;
  // The procedure is not part of the key, so the first one given stays. Map entries do not move,
  // which keeps returned references valid.
  static auto& classes = *new std::map<Key, TWindowClass>;
  const Key key(name, style, TextOrEmpty(system_class));
  const auto found = classes.find(key);
  if (found != classes.end()) return found->second;
  return classes.emplace(key, Register(name, style, system_class, procedure)).first->second;
}

}  // namespace keelhall

#include "controls/FlatScrollBars.h"

#include <commctrl.h>

namespace keelhall::flat_bars {
namespace {

// Looked up at run time, since not every import library has them. The module stays loaded: it subclasses
// windows, which may outlive this library.
template <class Function>
Function* Find(const char* name) {
  static const HMODULE module = LoadLibraryW(L"comctl32.dll");
  return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

}  // namespace

void Initialize(HWND window) {
  if (const auto flat = Find<decltype(InitializeFlatSB)>("InitializeFlatSB")) flat(window);
}

void SetInfo(HWND window, int bar, SCROLLINFO info) {
  static const auto flat = Find<decltype(FlatSB_SetScrollInfo)>("FlatSB_SetScrollInfo");
  flat ? flat(window, bar, &info, TRUE) : SetScrollInfo(window, bar, &info, TRUE);
}

bool GetInfo(HWND window, int bar, SCROLLINFO& info) {
  static const auto flat = Find<decltype(FlatSB_GetScrollInfo)>("FlatSB_GetScrollInfo");
  return (flat ? flat : GetScrollInfo)(window, bar, &info);
}

void SetPosition(HWND window, int bar, int position) {
  static const auto flat = Find<decltype(FlatSB_SetScrollPos)>("FlatSB_SetScrollPos");
  (flat ? flat : SetScrollPos)(window, bar, position, TRUE);
}

int Position(HWND window, int bar) {
  static const auto flat = Find<decltype(FlatSB_GetScrollPos)>("FlatSB_GetScrollPos");
  return (flat ? flat : GetScrollPos)(window, bar);
}

void SetProperty(HWND window, UINT property, INT_PTR value, bool redraw) {
  static const auto flat = Find<decltype(FlatSB_SetScrollProp)>("FlatSB_SetScrollProp");
  if (flat) flat(window, property, value, redraw);
}

}  // namespace keelhall::flat_bars

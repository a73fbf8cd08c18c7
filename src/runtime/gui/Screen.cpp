#include "gui/Screen.h"

#include <algorithm>

#include "gui/Form.h"

namespace keelhall {

TScreen& Screen() {
  static TScreen& screen = *new TScreen;
  return screen;
}

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }

int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }

TRect TScreen::DesktopRect() const {
  return Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TRect TScreen::WorkAreaAt(TPoint point) const {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

TPoint TScreen::CursorPos() const {
  TPoint position;
  GetCursorPos(&position);
  return position;
}

TForm* TScreen::ActiveForm() const {
  const auto found = std::ranges::find_if(forms_, [](const TForm* form) {
    return form->IsTopLevel() && form->Showing() && IsWindowVisible(form->WindowHandle());
  });
  return found == forms_.end() ? nullptr : *found;
}

void TScreen::SetCursor(TCursor value) {
  if (std::exchange(cursor_, value) == value) return;
  if (const TWinControl* control = FindNearestControl(WindowFromPoint(CursorPos()))) {
    const HWND window = control->WindowHandle();
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
}

HCURSOR TScreen::CursorHandle(TCursor cursor) const {
  // By TCursor.
  static const wchar_t* const kShapes[] = {IDC_ARROW,   nullptr,    IDC_ARROW,  IDC_CROSS, IDC_IBEAM,
                                           IDC_SIZEALL, IDC_SIZENS, IDC_SIZEWE, IDC_WAIT,  IDC_APPSTARTING,
                                           IDC_SIZEALL, IDC_NO,     IDC_HAND};
  return kShapes[cursor] ? LoadCursorW(nullptr, kShapes[cursor]) : nullptr;
}

}  // namespace keelhall

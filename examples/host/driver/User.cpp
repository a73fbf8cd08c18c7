#include <algorithm>
#include <vector>

#include "Driver.h"
#include "rtl/Files.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr DWORD kButtonDown[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
constexpr DWORD kButtonUp[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};

// The system remembers the last press beyond the end of a script.
struct {
  TRect surroundings;
  Clock::time_point time;
} last_press;

INPUT MouseInput(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

INPUT KeyInput(WORD key, WORD scan, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki = {key, scan, flags, 0, 0};
  return input;
}

INPUT VirtualKeyInput(WORD key, DWORD flags) {
  const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
  return KeyInput(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC), flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0));
}

void Send(std::vector<INPUT> inputs) {
  if (SendInput(inputs.size(), inputs.data(), sizeof(INPUT)) != inputs.size()) ThrowLastOSError();
}

// Absolute mouse positions count 65536 units across the screen.
LONG ToMouseUnits(int pixel, int metric) { return (pixel * 65536 + 32768) / GetSystemMetrics(metric); }

// The frontmost top-level window that shows, takes input and passes the test.
HWND FindUsableWindow(const std::function<bool(HWND)>& test) {
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (IsWindowVisible(window) && IsWindowEnabled(window) && test(window)) return window;
  }
  return nullptr;
}

std::wstring TitleOf(HWND window) {
  wchar_t title[256];
  return {title, static_cast<size_t>(InternalGetWindowText(window, title, std::size(title)))};
}

bool SamePixels(const TAlphaImage& a, const TAlphaImage& b) {
  for (int y = 0; y < a.Height(); ++y) {
    if (!std::ranges::equal(a.Pixels(y), b.Pixels(y))) return false;
  }
  return true;
}

TComponent* SearchOwned(const TComponent& owner, std::wstring_view name) {
  TComponent* found = owner.FindComponent(name);
  for (const TComponent* component : owner.Components()) {
    if (!found) found = SearchOwned(*component, name);
  }
  return found;
}

INPUT MouseMoveInput(const TScreenArea& area) {
  INPUT input = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  input.mi.dx = ToMouseUnits(area.Center().x, SM_CXSCREEN);
  input.mi.dy = ToMouseUnits(area.Center().y, SM_CYSCREEN);
  return input;
}

std::vector<INPUT> Typing(wchar_t c) {
  return {KeyInput(0, c, KEYEVENTF_UNICODE), KeyInput(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)};
}

}  // namespace

void PressAhead(WORD key) { Send({VirtualKeyInput(key, 0), VirtualKeyInput(key, KEYEVENTF_KEYUP)}); }

void TypeAhead(std::wstring_view text) {
  for (wchar_t c : text) Send(Typing(c));
}

void ClickAhead(const TScreenArea& area) {
  Send({MouseMoveInput(area), MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)});
}

TScreenArea::TScreenArea(HWND window) { GetWindowRect(window, this); }

TScreenArea::TScreenArea(TControl& control) : TRect(control.ClientToScreen({}), control.BoundsRect().Size()) {
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) GetWindowRect(windowed->Handle(), this);
}

TAlphaImage CaptureScreen(const TScreenArea& area) {
  TBitmap bitmap(area.Size());
  BitBlt(bitmap.Canvas().Handle(), 0, 0, area.Width(), area.Height(), TWindowDC().get(), area.left, area.top,
         SRCCOPY | CAPTUREBLT);
  return TAlphaImage(bitmap);
}

TColor ScreenPixel(TPoint point) {
  const TPixel pixel = CaptureScreen(point).Pixels(0)[0];
  return RGB(pixel.red, pixel.green, pixel.blue);
}

TComponent& FindOwned(const TComponent& owner, std::wstring_view name) {
  if (TComponent* found = SearchOwned(owner, name)) return *found;
  throw EDriverError(owner.Name() + L" has no component " + std::wstring(name));
}

void TUser::MoveMouse(const TScreenArea& area) {
  Send({MouseMoveInput(area)});
  WaitForIdle();
}

void TUser::AvoidDoubleClick() {
  TPoint cursor;
  GetCursorPos(&cursor);
  if (last_press.surroundings.Contains(cursor)) {
    const auto safe = last_press.time + std::chrono::milliseconds(GetDoubleClickTime()) + 50ms;
    while (Clock::now() < safe) yield_();
  }
  const int reach = std::max(GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK));
  last_press = {TScreenArea(cursor).Inflated(reach, reach), Clock::now()};
}

void TUser::MouseDown(TMouseButton button) {
  AvoidDoubleClick();
  Send({MouseInput(kButtonDown[button])});
  last_press.time = Clock::now();
  WaitForIdle();
}

void TUser::MouseUp(TMouseButton button) {
  Send({MouseInput(kButtonUp[button])});
  WaitForIdle();
}

void TUser::Click(const TScreenArea& area, TMouseButton button) {
  MoveMouse(area);
  MouseDown(button);
  MouseUp(button);
}

void TUser::DoubleClick(const TScreenArea& area) {
  MoveMouse(area);
  AvoidDoubleClick();
  const INPUT down = MouseInput(MOUSEEVENTF_LEFTDOWN);
  const INPUT up = MouseInput(MOUSEEVENTF_LEFTUP);
  Send({down, up, down, up});
  last_press.time = Clock::now();
  WaitForIdle();
}

void TUser::Drag(const TScreenArea& from, const TScreenArea& to) {
  MoveMouse(from);
  MouseDown();
  MoveMouse(TRect(from.Center().x, from.Center().y, to.Center().x, to.Center().y).Center());
  MoveMouse(to);
  MouseUp();
}

void TUser::KeyDown(WORD key) {
  Send({VirtualKeyInput(key, 0)});
  WaitForIdle();
}

void TUser::KeyUp(WORD key) {
  Send({VirtualKeyInput(key, KEYEVENTF_KEYUP)});
  WaitForIdle();
}

void TUser::Press(std::initializer_list<WORD> chord) {
  for (WORD key : chord) KeyDown(key);
  std::for_each(std::rbegin(chord), std::rend(chord), [this](WORD key) { KeyUp(key); });
}

void TUser::Type(std::wstring_view text) {
  for (wchar_t c : text) {
    Send(Typing(c));
    WaitForIdle();
  }
}

// The first turn may have been due before the input reached the queue.
void TUser::WaitForIdle() {
  yield_();
  yield_();
}

void TUser::Wait(const std::function<bool()>& condition, const std::function<std::wstring()>& complaint,
                 Where where) {
  for (const auto deadline = Clock::now() + Timeout; !condition(); yield_()) {
    if (Clock::now() < deadline) continue;
    const std::wstring place = where.line() ? ExtractFileName(FromUtf8(where.file_name())) + L":" +
                                                  std::to_wstring(where.line()) + L": "
                                            : L"";
    throw EDriverError(place + L"Timed out waiting for " + complaint());
  }
}

void TUser::WaitUntil(const std::function<bool()>& condition, Where where) {
  Wait(
      condition, [] { return L"a condition"; }, where);
}

void TUser::WaitForPixel(TPoint point, TColor color, Where where) {
  const COLORREF rgb = ColorToRGB(color);
  Wait([&] { return ScreenPixel(point) == rgb; },
       [&] { return L"$" + IntToHex(ScreenPixel(point), 6) + L" to become $" + IntToHex(rgb, 6); }, where);
}

TForm& TUser::WaitForForm(std::wstring_view name, Where where) {
  TForm* form = nullptr;
  const auto is_form = [&](HWND window) {
    form = dynamic_cast<TForm*>(FindControl(window));
    return form && SameText(form->Name(), name);
  };
  WaitForIdle();
  Wait([&] { return FindUsableWindow(is_form); }, [&] { return L"the form " + std::wstring(name); }, where);
  return *form;
}

HWND TUser::WaitForWindow(const std::wstring& title, Where where) {
  HWND found = nullptr;
  const auto has_title = [&](HWND window) { return TitleOf(window) == title; };
  WaitForIdle();
  Wait([&] { return found = FindUsableWindow(has_title); }, [&] { return L"the window " + title; }, where);
  return found;
}

void TUser::Pause(std::chrono::milliseconds duration) {
  for (const auto end = Clock::now() + duration; Clock::now() < end;) yield_();
}

void TUser::Screenshot(const TScreenArea& area, const std::wstring& file_name) {
  // An animation never stops, so the number of tries is limited.
  constexpr int kTries = 10;
  TAlphaImage image;
  for (int i = 0; i < kTries; ++i) {
    Pause(150ms);
    const TAlphaImage later = CaptureScreen(area);
    if (!image.Empty() && SamePixels(image, later)) break;
    image.Assign(later);
  }
  WriteFileBytes(file_name, image.EncodePng());
}

}  // namespace keelhall

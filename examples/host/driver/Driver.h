// Plays the user with the real mouse and keyboard, also while the program sits in a modal loop.
//
//   Drive([&] { answer = AskYesNo(L"保存？"); },
//         [&](TUser& user) {
//           TForm& box = user.WaitForForm(L"frm_MsgDlgRich");
//           user.Screenshot(box, L"question.png");
//           user.Click(Find(box, L"btnLeft"));
//         });
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <source_location>
#include <string>

#include "gui/AlphaImage.h"
#include "gui/Form.h"

namespace keelhall {

KEELHALL_EXCEPTION(EDriverError, Exception);

// A place on the screen: a rectangle, a point, a window or a control. The mouse goes to its middle.
struct TScreenArea : TRect {
  TScreenArea(const TRect& rect) : TRect(rect) {}
  TScreenArea(TPoint point) : TRect(point, TSize(1, 1)) {}
  TScreenArea(HWND window);
  TScreenArea(TControl& control);
};

// The screen position of a point that is counted from the area's top left corner.
inline TPoint At(const TScreenArea& area, int x, int y) { return area.TopLeft() + TPoint(x, y); }

// What the screen shows now, layered windows included. It lags behind the painting: wait for what you expect.
TAlphaImage CaptureScreen(const TScreenArea& area);
TColor ScreenPixel(TPoint point);

// A component that the owner owns, at any depth. Raises EDriverError.
TComponent& FindOwned(const TComponent& owner, std::wstring_view name);

template <class T = TControl>
T& Find(const TComponent& owner, std::wstring_view name) {
  return dynamic_cast<T&>(FindOwned(owner, name));
}

// Every operation lets the program run and returns when the input has been handled, or has opened a modal
// loop. One that waits in vain raises EDriverError.
class TUser {
 public:
  using Where = std::source_location;

  void MoveMouse(const TScreenArea& area);
  void MouseDown(TMouseButton button = mbLeft);
  void MouseUp(TMouseButton button = mbLeft);
  // Never becomes the second half of a double click.
  void Click(const TScreenArea& area, TMouseButton button = mbLeft);
  void DoubleClick(const TScreenArea& area);
  void Drag(const TScreenArea& from, const TScreenArea& to);

  // Virtual-key codes. A chord is held down from first to last: `Press({VK_SHIFT, VK_TAB})`.
  void KeyDown(WORD key);
  void KeyUp(WORD key);
  void Press(WORD key) { Press({key}); }
  void Press(std::initializer_list<WORD> chord);
  void Type(std::wstring_view text);

  // Until the program has handled its messages and painted.
  void WaitForIdle();
  void WaitUntil(const std::function<bool()>& condition, Where where = Where::current());
  void WaitForPixel(TPoint point, TColor color, Where where = Where::current());
  // The frontmost form of that name which shows and takes input.
  TForm& WaitForForm(std::wstring_view name, Where where = Where::current());
  // The same for any top-level window, such as a system dialog, by its title.
  HWND WaitForWindow(const std::wstring& title, Where where = Where::current());
  // Only for showing that something does not happen.
  void Pause(std::chrono::milliseconds duration);

  // Saves the area as a PNG file once it has stopped changing.
  void Screenshot(const TScreenArea& area, const std::wstring& file_name);

  // For each wait, and for the action to return after the script's end.
  std::chrono::milliseconds Timeout = std::chrono::seconds(30);

 private:
  friend class TScriptRun;

  explicit TUser(std::function<void()> yield) : yield_(std::move(yield)) {}

  void Wait(const std::function<bool()>& condition, const std::function<std::wstring()>& complaint,
            Where where);
  void AvoidDoubleClick();

  std::function<void()> yield_;
};

// For a program that is busy and lets no message through: the input waits in the queue, and these return at
// once, not letting the program run.
void PressAhead(WORD key);
void TypeAhead(std::wstring_view text);
void ClickAhead(const TScreenArea& area);

using TScript = std::function<void(TUser& user)>;

// Runs the action and, whenever that waits for messages, the script; returns when both have ended. They share
// the thread, so the script may use controls directly, but it needs a Drive of its own for a call that
// blocks. When the script fails, or ends and leaves the action waiting, the windows that have appeared are
// closed and the failure is raised here.
void Drive(const std::function<void()>& action, const TScript& script);
// For windows that are showing already.
void Drive(const TScript& script);

}  // namespace keelhall

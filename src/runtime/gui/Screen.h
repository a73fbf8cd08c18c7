// The screen: its size, the application's forms on it, and the cursor.
#pragma once

#include <vector>

#include "gui/ControlTypes.h"
#include "rtl/Component.h"

namespace keelhall {

class TForm;

class TScreen {
 public:
  // Of the primary monitor.
  int Width() const;
  int Height() const;
  // All monitors together.
  TRect DesktopRect() const;
  // The monitor nearest to a point, without its task bar.
  TRect WorkAreaAt(TPoint point) const;
  TPoint CursorPos() const;

  // Every form that exists, the most recently active one first.
  const std::vector<TForm*>& Forms() const { return forms_; }
  // The showing form that was active last, also while another program is in front; null without one.
  TForm* ActiveForm() const;

  // Unless crDefault, shown in place of every control's own.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  HCURSOR CursorHandle(TCursor cursor) const;

 private:
  friend class TForm;
  friend TScreen& Screen();

  TScreen() = default;

  std::vector<TForm*> forms_;
  TCursor cursor_ = crDefault;
};

TScreen& Screen();

}  // namespace keelhall

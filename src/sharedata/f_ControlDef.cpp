#include "sharedata/f_ControlDef.h"

#include "frame/f_Logging.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "sharedata/f_ShareDataLog.h"

namespace keelhall {
namespace {

constexpr int kRectDelayMs = 100;

}  // namespace

TControlDef::TControlDef() {
  rect_timer_.SetEnabled(false);
  rect_timer_.SetInterval(kRectDelayMs);
  rect_timer_.OnTimer = [this](TObject*) { RectTimerTick(); };
}

void TControlDef::ScheduleRect(TWinControl* control, int x, int y, int w, int h) {
  rect_timer_.SetEnabled(false);
  pending_control_ = control;
  pending_offsets_ = {x, y, w, h};
  rect_timer_.SetEnabled(true);
}

void TControlDef::Assign(TWinControl* control, uint8_t kind, const WideString& caption, int x, int y, int w,
                         int h) {
  if (!control) throw EInvalidOperation(L"A command needs a control");
  // Window handles have 32 significant bits in 64-bit processes too.
  if (kind != ckLabel) SetHandle(HandleToULong(control->Handle()));
  SetEnabled(control->Enabled());
  SetKind(kind);
  SetCaption(caption);
  ScheduleRect(control, x, y, w, h);
}

void TControlDef::SetValue(const WideString& value) {
  SetEnabled(true);
  SetKind(ckValue);
  SetCaption(value);
}

void TControlDef::RectTimerTick() {
  // Creating the control's window runs its handlers, which may clear the view.
  const Ref<IControlDefInf> self(this);
  rect_timer_.SetEnabled(false);
  try {
    if (TWinControl* control = std::exchange(pending_control_, nullptr)) TakeRect(*control);
  } catch (...) {
    // The command keeps the rectangle that it had.
    DebugLogAndGoOn(L"TControlDef.RectTimerTick");
  }
}

void TControlDef::TakeRect(TWinControl& control) {
  RECT window;
  if (!GetWindowRect(control.Handle(), &window)) return;
  ShareDataLog(WideFormat(L"%s[%s]:%d,%d  ", control.ClassName(), control.Name(), window.left, window.top));
  const auto [x, y, w, h] = pending_offsets_;
  SetRect(window.left + x, window.top + y, w != 0 ? w : control.Width(), h != 0 ? h : control.Height());
}

}  // namespace keelhall

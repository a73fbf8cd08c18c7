// A published command: a control that the other process can operate, or a plain value.
#pragma once

#include "gui/Timer.h"
#include "gui/WinControl.h"
#include "keelhall/f_ShareData_inf.h"

namespace keelhall {

class TControlDef final : public Implements<IControlDefInf> {
 public:
  TControlDef();

  WideString GetCaption() override { return caption_; }
  uint8_t GetKind() override { return kind_; }
  bool GetEnabled() override { return enabled_; }
  uint32_t GetHandle() override { return handle_; }
  WideString GetCmd() override { return cmd_; }
  void SetCaption(const WideString& value) override { caption_ = value; }
  void SetKind(uint8_t value) override { kind_ = value; }
  void SetEnabled(bool value) override { enabled_ = value; }
  void SetHandle(uint32_t value) override { handle_ = value; }
  void SetCmd(const WideString& value) override { cmd_ = value; }
  void SetRect(int x, int y, int w, int h) override { rect_ = {x, y, w, h}; }
  TShareRect GetRect() override { return rect_; }
  void ScheduleRect(TWinControl* control, int x, int y, int w, int h) override;
  void Assign(TWinControl* control, uint8_t kind, const WideString& caption, int x, int y, int w,
              int h) override;
  void SetValue(const WideString& value) override;

 private:
  void RectTimerTick();
  void TakeRect(TWinControl& control);

  uint32_t handle_ = 0;
  WideString cmd_;
  TShareRect rect_;
  uint8_t kind_ = ckButton;
  bool enabled_ = false;
  WideString caption_;
  // Commands are added before their dialog has its place on the screen, so the rectangle is taken later.
  TTimer rect_timer_;
  Weak<TWinControl> pending_control_;
  TShareRect pending_offsets_;
};

}  // namespace keelhall

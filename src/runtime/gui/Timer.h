// A timer that ticks in the message loop of the user-interface thread.
#pragma once

#include "rtl/Component.h"
#include "rtl/Win32.h"

namespace keelhall {

// It starts enabled, at one second. Changing either property starts the wait anew.
class TTimer : public TComponent {
  KEELHALL_CLASS()

 public:
  TTimer();
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // In milliseconds; 0 never ticks.
  int Interval() const { return interval_; }
  void SetInterval(int value);

  // May replace itself, and may free or destroy the timer.
  TNotifyEvent OnTimer;

 protected:
  void BeforeDestruction() override { Stop(); }

 private:
  static void CALLBACK Tick(HWND window, UINT message, UINT_PTR id, DWORD time);
  void Restart();
  void Stop();

  UINT_PTR id_ = 0;
  int interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace keelhall

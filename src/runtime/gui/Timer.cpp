#include "gui/Timer.h"

#include <algorithm>
#include <unordered_map>

#include "gui/Application.h"
#include "rtl/Exceptions.h"
#include "rtl/Handles.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// Never destroyed: a timer may be stopped after this module's static objects are gone.
std::unordered_map<UINT_PTR, TTimer*>& RunningTimers() {
  static auto& timers = *new std::unordered_map<UINT_PTR, TTimer*>;
  return timers;
}

}  // namespace

const TClassInfo& TTimer::Class() {
  static const TClassInfo info = Describe<TTimer, TComponent>(
      L"TTimer", {
                     Property(L"Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true),
                     Property(L"Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000),
                     Property(L"OnTimer", &TTimer::OnTimer),
                 });
  return info;
}

TTimer::TTimer() { Restart(); }

TTimer::~TTimer() { Stop(); }

void TTimer::SetEnabled(bool value) {
  if (std::exchange(enabled_, value) != value) Restart();
}

void TTimer::SetInterval(int value) {
  if (std::exchange(interval_, std::max(value, 0)) != interval_) Restart();
}

void TTimer::Restart() {
  Stop();
  if (!enabled_ || interval_ == 0 || IsDestroying()) return;
  id_ = SetTimer(nullptr, 0, interval_, Tick);
  if (id_ == 0) ThrowLastOSError();
  detail::CountHandles(+1);
  RunningTimers()[id_] = this;
}

void TTimer::Stop() {
  if (id_ == 0) return;
  KillTimer(nullptr, id_);
  detail::CountHandles(-1);
  RunningTimers().erase(std::exchange(id_, 0));
}

void CALLBACK TTimer::Tick(HWND, UINT, UINT_PTR id, DWORD) {
  const auto found = RunningTimers().find(id);
  if (found == RunningTimers().end()) return;
  // No KeepAlive here: a timer that is a plain member can be destroyed in its handler all the same.
  const Weak<TTimer> timer = found->second;
  try {
    timer->Fire(timer->OnTimer);
  } catch (...) {
    Application().HandleException(timer);
  }
}

}  // namespace keelhall

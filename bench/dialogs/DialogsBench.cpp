// How soon a message box is on the screen, and what it costs while it waits.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "gui/Application.h"
#include "gui/Timer.h"
#include "support/Bench.h"
#include "support/Hosted.h"

namespace keelhall {
namespace {

using Clock = std::chrono::steady_clock;

// Measures the time from the call that shows a message box until the box is painted, with
// MessageBoxW as the reference, and then the processor time used while a box stays open. Both
// calls block until the box closes, so timers that tick inside its message loop do the measuring
// and close it.
constexpr wchar_t kText[] = L"申报表已保存。";

// Posted, not sent, so the timer handler can finish before the box closes.
void CloseBox() { PostMessageW(GetActiveWindow(), WM_CLOSE, 0, 0); }

// A timer that is due ticks only when nothing is left to paint.
double SecondsUntilPainted(const std::function<void()>& show) {
  Clock::time_point painted;
  TTimer timer;
  timer.SetInterval(USER_TIMER_MINIMUM);
  timer.OnTimer = [&](TObject*) {
    // A tick that comes before the box is visible is skipped, and a later one tries again.
    if (!IsWindowVisible(GetActiveWindow())) return;
    painted = Clock::now();
    timer.SetEnabled(false);
    CloseBox();
  };
  // Lets the timer fall due before the clock starts, so its interval adds no wait.
  Sleep(2 * USER_TIMER_MINIMUM);
  const Clock::time_point start = Clock::now();
  show();
  // Uses the time noted in the handler, which leaves out the closing.
  return std::chrono::duration<double>(painted - start).count();
}

void MeasureAppearing(IUIService& ui) {
  constexpr int kRuns = 30;
  double own = HUGE_VAL, system = HUGE_VAL;
  for (int run = 0; run < kRuns; ++run) {
    own = std::min(own, SecondsUntilPainted([&] { ui.ShowInfo(kText, L""); }));
    system = std::min(system, SecondsUntilPainted([] {
                        MessageBoxW(Application().Handle(), kText, L"提示信息", MB_ICONINFORMATION);
                      }));
  }
  bench::Report("from ShowInfo to the painted box", own, "MessageBoxW", system, 1.5);
}

void MeasureWaiting(IUIService& ui) {
  TTimer timer;
  timer.OnTimer = [&](TObject*) {
    // The handler pumps messages for five seconds, during which another tick would enter it again.
    timer.SetEnabled(false);
    // A share of 0.01 allows 50 ms of processor time in the 5 seconds.
    bench::ReportProcessorShare(
        "an open box", [] { bench::HandleMessagesFor(5000); }, 0.01);
    CloseBox();
  };
  ui.ShowInfo(kText, L"");
}

void Measure(IUIService& ui) {
  MeasureAppearing(ui);
  MeasureWaiting(ui);
}

}  // namespace
}  // namespace keelhall

int main() { keelhall::bench::WithUIService(keelhall::Measure); }

#include "Driver.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "gui/Application.h"
#include "gui/DisabledWindows.h"
#include "rtl/Handles.h"

namespace keelhall {
namespace {

using Clock = std::chrono::steady_clock;

constexpr UINT kTickMs = 10;
constexpr SIZE_T kScriptStackSize = 4 << 20;
constexpr auto kCloseInterval = std::chrono::milliseconds(200);
constexpr auto kTimeToClose = std::chrono::seconds(30);

}  // namespace

// The script has a fiber, and a timer lends it the thread. A timer fires only when no input and no painting
// is waiting, and it fires in every kind of modal loop.
class TScriptRun {
 public:
  explicit TScriptRun(const TScript& script) : script_(script) {
    if (!IsThreadAFiber()) ConvertThreadToFiber(nullptr);
    fiber_.reset(CreateFiberEx(0, kScriptStackSize, 0, RunScript, this));
    timer_window_.reset(
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    if (!fiber_ || !timer_window_) ThrowLastOSError();
    SetTimer(timer_window_.get(), reinterpret_cast<UINT_PTR>(this), kTickMs, OnTimer);
  }

  void Run(const std::function<void()>& action) {
    try {
      action();
    } catch (...) {
      Fail(std::current_exception());
    }
    action_ended_ = true;
    while (!script_ended_) Application().HandleMessage();
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  struct EAbandoned {};

  static void WINAPI RunScript(void* self) {
    auto& run = *static_cast<TScriptRun*>(self);
    try {
      run.script_(run.user_);
      run.user_.Wait([&] { return run.action_ended_; }, [] { return L"the action to return"; }, {});
    } catch (...) {
      run.Fail(std::current_exception());
    }
    run.script_ended_ = true;
    SwitchToFiber(run.program_fiber_);
  }

  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR self, DWORD) {
    reinterpret_cast<TScriptRun*>(self)->Tick();
  }

  void Tick() {
    if (script_ended_) return CloseNewWindows();
    if (script_running_) return;
    const ScopedValue running(script_running_, true);
    program_fiber_ = GetCurrentFiber();
    SwitchToFiber(fiber_.get());
  }

  void YieldToProgram() {
    SwitchToFiber(program_fiber_);
    if (failure_) throw EAbandoned();
  }

  void Fail(std::exception_ptr failure) {
    if (failure_) return;
    failure_ = std::move(failure);
    failed_at_ = Clock::now();
  }

  void CloseNewWindows() {
    const auto now = Clock::now();
    if (action_ended_ || now - closed_at_ < kCloseInterval) return;
    if (now - failed_at_ > kTimeToClose) EndProcess();
    closed_at_ = now;
    EndMenu();
    for (HWND window : VisibleWindows()) {
      if (!std::ranges::count(earlier_windows_, window) && IsWindowEnabled(window))
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
  }

  void EndProcess() const {
    try {
      std::rethrow_exception(failure_);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\nA modal window refuses to close.\n", error.what());
    } catch (...) {
    }
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  }

  const TScript& script_;
  TUser user_{[this] { YieldToProgram(); }};
  const std::vector<HWND> earlier_windows_ = VisibleWindows();
  unique_handle<void*, DeleteFiber> fiber_;
  unique_hwnd timer_window_;
  void* program_fiber_ = nullptr;
  bool script_running_ = false;
  bool script_ended_ = false;
  bool action_ended_ = false;
  std::exception_ptr failure_;
  Clock::time_point failed_at_;
  Clock::time_point closed_at_;
};

void Drive(const std::function<void()>& action, const TScript& script) { TScriptRun(script).Run(action); }

void Drive(const TScript& script) {
  Drive([] {}, script);
}

}  // namespace keelhall

#include "gui/Application.h"

#include <utility>

#include "gui/DisabledWindows.h"
#include "gui/Form.h"
#include "gui/Screen.h"
#include "gui/WindowClass.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

LRESULT CALLBACK ApplicationWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_CLOSE) return DefWindowProcW(window, message, wparam, lparam);
  if (TForm* main = Application().MainForm()) Application().Guarded(main, [main] { main->Close(); });
  return 0;
}

}  // namespace

const TClassInfo& TApplicationEvents::Class() {
  static const TClassInfo info = Describe<TApplicationEvents, TComponent>(
      L"TApplicationEvents", {
                                 Property(L"OnException", &TApplicationEvents::OnException),
                                 Property(L"OnMessage", &TApplicationEvents::OnMessage),
                             });
  return info;
}

TApplicationEvents::TApplicationEvents() { Application().AddListener(*this); }

TApplicationEvents::~TApplicationEvents() { Application().RemoveListener(*this); }

const TClassInfo& TApplication::Class() {
  static const TClassInfo info = Describe<TApplication, TComponent>(L"TApplication");
  return info;
}

TApplication& Application() {
  static TApplication& application = *new TApplication;
  return application;
}

HWND TApplication::Handle() {
  if (IsWindow(adopted_window_)) return adopted_window_;
  if (!IsWindow(own_window_)) {
    const TWindowClass& window_class = WindowClassFor(ClassName(), 0, nullptr, ApplicationWindowProcedure);
    own_window_ = CreateWindowExW(WS_EX_TOOLWINDOW, window_class.name.c_str(), L"", WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, window_class.instance, nullptr);
    if (!own_window_) ThrowLastOSError();
  }
  return own_window_;
}

HWND TApplication::ActiveHandle() {
  if (const HWND active = GetActiveWindow(); IsWindowVisible(active)) return active;
  const TForm* form = Screen().ActiveForm();
  return GetLastActivePopup(form ? form->WindowHandle() : Handle());
}

TForm* TApplication::MainForm() const { return main_form_; }

void TApplication::SetMainForm(TForm* form) {
  TForm* previous = std::exchange(main_form_, form);
  for (TForm* changed : {previous, form}) {
    if (changed) changed->UpdateWindowStyle(0, WS_EX_APPWINDOW);
  }
}

void TApplication::Run() {
  if (main_form_) main_form_->Show();
  while (HandleMessage()) continue;
  MSG quit;
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::AddListener(TApplicationEvents& listener) {
  if (!message_hook_)
    message_hook_.reset(SetWindowsHookExW(WH_GETMESSAGE, MessageHook, nullptr, GetCurrentThreadId()));
  if (!message_hook_) ThrowLastOSError();
  listeners_.push_back(&listener);
}

void TApplication::RemoveListener(TApplicationEvents& listener) {
  std::erase(listeners_, &listener);
  if (listeners_.empty()) message_hook_.reset();
}

LRESULT CALLBACK TApplication::MessageHook(int code, WPARAM removal, LPARAM message) {
  if (code == HC_ACTION && (removal & PM_REMOVE) && !Application().discarding_input_)
    Application().Guarded(nullptr, [&] { Application().OfferMessage(*reinterpret_cast<MSG*>(message)); });
  return CallNextHookEx(nullptr, code, removal, message);
}

void TApplication::OfferMessage(MSG& message) {
  if (message.message == WM_QUIT) return;
  bool handled = false;
  for (TApplicationEvents* listener : Listeners()) {
    if (handled || !listener || !listener->OnMessage || listener->IsDestroying()) continue;
    Guarded(listener, [&] { TMessageEvent{listener->OnMessage}(message, handled); });
  }
  if (handled) message.message = WM_NULL;
}

TApplication::Outcome TApplication::ProcessMessage() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return Outcome::kIdle;
  if (message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return Outcome::kQuit;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return Outcome::kHandled;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage() == Outcome::kHandled) continue;
}

bool TApplication::HandleMessage() {
  // Looking into the queue runs the messages that other threads have sent, so the caller must get its turn
  // between that and the wait: one of them may have ended its loop.
  if (std::exchange(idle_, false))
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  const Outcome outcome = ProcessMessage();
  idle_ = outcome == Outcome::kIdle;
  return outcome != Outcome::kQuit;
}

void TApplication::DiscardInput() {
  // The system turns a click into a non-client one as it takes it: on a title bar or a close button, or on a
  // disabled window.
  constexpr std::pair<UINT, UINT> kRanges[] = {
      {WM_KEYFIRST, WM_KEYLAST}, {WM_MOUSEFIRST, WM_MOUSELAST}, {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}};
  const ScopedValue discarding(discarding_input_, true);
  MSG message;
  for (const auto& [first, last] : kRanges) {
    while (PeekMessageW(&message, nullptr, first, last, PM_REMOVE | PM_QS_INPUT)) continue;
  }
}

void TApplication::HandleException(TObject* sender) noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& error) {
      Report(sender, error);
    } catch (...) {
      Report(sender, Exception(L"Unknown exception"));
    }
  } catch (...) {
    OutputDebugStringW(L"The exception handler has failed");
  }
}

void TApplication::Report(TObject* sender, const std::exception& error) {
  bool heard = false;
  for (TApplicationEvents* listener : Listeners()) {
    if (!listener || !listener->OnException || listener->IsDestroying()) continue;
    heard = true;
    TExceptionEvent{listener->OnException}(sender, error);
  }
  if (heard) return;
  // A timer or a paint handler that keeps failing must not pile up boxes.
  if (reporting_) return DebugOutput(MessageOf(error));
  const ScopedValue reporting(reporting_, true);
  if (const HWND captor = GetCapture()) SendMessageW(captor, WM_CANCELMODE, 0, 0);
  const HWND owner = ActiveHandle();
  // The system disables the owner only.
  const TDisabledWindows others(owner);
  const std::wstring title = Title.empty() ? ChangeFileExt(ExtractFileName(ExeFileName()), L"") : Title;
  MessageBoxW(owner, MessageOf(error).c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace keelhall

#include "gui/Application.h"

#include "gui/Form.h"
#include "gui/WindowClass.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

LRESULT CALLBACK ApplicationWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_CLOSE) return DefWindowProcW(window, message, wparam, lparam);
  if (TForm* main = Application().MainForm()) Application().Guarded(main, [main] { main->Close(); });
  return 0;
}

std::wstring ProgramName() {
  wchar_t buffer[MAX_PATH];
  const std::wstring path(buffer, GetModuleFileNameW(nullptr, buffer, MAX_PATH));
  const std::wstring file = path.substr(path.rfind(L'\\') + 1);
  return file.substr(0, file.rfind(L'.'));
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

TApplicationEvents::TApplicationEvents() { Application().listeners_.push_back(this); }

TApplicationEvents::~TApplicationEvents() { std::erase(Application().listeners_, this); }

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

TApplication::Outcome TApplication::ProcessMessage() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return Outcome::kIdle;
  if (message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return Outcome::kQuit;
  }
  bool handled = false;
  for (TApplicationEvents* listener : Listeners()) {
    if (handled || !listener || !listener->OnMessage || listener->IsDestroying()) continue;
    Guarded(listener, [&] { TMessageEvent{listener->OnMessage}(message, handled); });
  }
  if (!handled) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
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
  MessageBoxW(GetActiveWindow(), MessageOf(error).c_str(), (Title.empty() ? ProgramName() : Title).c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace keelhall

// The one application object that a host and the library share, and the component that listens to it.
#pragma once

#include <exception>
#include <vector>

#include "rtl/Component.h"
#include "rtl/Handles.h"

namespace keelhall {

class TControl;
class TForm;

using TMessageEvent = std::function<void(MSG& message, bool& handled)>;
using TExceptionEvent = std::function<void(TObject* sender, const std::exception& error)>;

// Hears of the application's events for as long as it lives. Any number of them may exist.
class TApplicationEvents : public TComponent {
  KEELHALL_CLASS()

 public:
  TApplicationEvents();
  ~TApplicationEvents() override;

  // Every message that is taken from the queue, by whatever loop, before it is dispatched.
  TMessageEvent OnMessage;
  // A failure that no caller could take. While one of these is set, no message box reports it.
  TExceptionEvent OnException;
};

// Everything here belongs to the user-interface thread. The object is never destroyed: whoever gives it a
// component to own frees that component too.
class TApplication : public TComponent {
  KEELHALL_CLASS()

 public:
  // The window that owns the forms: the adopted one while it exists, else a hidden one made on demand.
  HWND Handle();
  // Null goes back to the application's own window.
  void SetHandle(HWND window) { adopted_window_ = window; }
  // The window that is to own a menu or a dialog of the system: the one that the user works in.
  HWND ActiveHandle();

  // Null until the host names one, and after that form is gone.
  TForm* MainForm() const;
  void SetMainForm(TForm* form);
  // Shows the main form, if there is one, and handles messages until Terminate.
  void Run();
  // Ends every modal loop, and Run.
  void Terminate();

  // Handles the messages that are waiting.
  void ProcessMessages();
  // Handles one message, or waits for one. False when the application is to end; the quit message then stays
  // in the queue for the loops further out.
  bool HandleMessage();
  // Takes the keys and clicks that wait for the thread's windows off the queue, unhandled: no listener hears
  // of them. What was posted stays.
  void DiscardInput();

  // Reports the exception that is being handled; for a catch block that has no caller to pass it to.
  void HandleException(TObject* sender) noexcept;
  // Runs `work` where an exception must not escape, as in a callback of the system.
  template <class Work>
  void Guarded(TObject* sender, Work&& work) noexcept {
    try {
      work();
    } catch (...) {
      HandleException(sender);
    }
  }

  // The caption of the box that reports an exception; the program's name while empty.
  std::wstring Title;
  // Milliseconds that the mouse rests on a control before its hint shows.
  int HintPause = 500;
  std::function<void(TControl& control)> OnHelp;

 private:
  friend class TApplicationEvents;
  friend TApplication& Application();

  enum class Outcome { kIdle, kHandled, kQuit };

  TApplication() = default;
  static LRESULT CALLBACK MessageHook(int code, WPARAM removal, LPARAM message);
  void AddListener(TApplicationEvents& listener);
  void RemoveListener(TApplicationEvents& listener);
  void OfferMessage(MSG& message);
  Outcome ProcessMessage();
  std::vector<Weak<TApplicationEvents>> Listeners() const { return {listeners_.begin(), listeners_.end()}; }
  void Report(TObject* sender, const std::exception& error);

  HWND adopted_window_ = nullptr;
  HWND own_window_ = nullptr;
  Weak<TForm> main_form_;
  std::vector<TApplicationEvents*> listeners_;
  // Set while there are listeners. The host's own loop, and the system's for sizing a window, run it too.
  unique_handle<HHOOK, UnhookWindowsHookEx> message_hook_;
  bool idle_ = false;
  bool reporting_ = false;
  bool discarding_input_ = false;
};

TApplication& Application();

}  // namespace keelhall

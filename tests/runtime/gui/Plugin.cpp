/*
 * Exports a function that shows a form which hooks the host's main form, repaints on a timer and
 * counts application messages, so all three stay active while the form exists.
 */
#include "gui/Application.h"
#include "gui/Form.h"
#include "gui/Timer.h"

namespace keelhall {
namespace {

class TKeptForm : public TForm {
 public:
  explicit TKeptForm(TForm& host)
      : hook_(host, [](TMessage& message, const TWndMethod& previous) { previous(message); }) {
    timer_.SetInterval(1);
    timer_.OnTimer = [this](TObject*) { Invalidate(); };
    events_.OnMessage = [this](MSG&, bool&) { ++Tag; };
    SetName(L"frmKept");
    Hint = L"提示";
    SetShowHint(true);
    SetBounds(200, 200, 200, 100);
  }

 private:
  TWindowProcHook hook_;
  TTimer timer_;
  TApplicationEvents events_;
};

// Keeps the form alive after ShowKeptForm returns.
Owned<TKeptForm> kept;

}  // namespace

extern "C" __declspec(dllexport) void ShowKeptForm() {
  kept = Make<TKeptForm>(*Application().MainForm());
  kept->Show();
}

}  // namespace keelhall

// A toast that waits for the user must cost the host nothing.
#include "gui/Application.h"
#include "gui/Form.h"
#include "host/Library.h"
#include "support/Bench.h"
#include "support/Hosted.h"

namespace keelhall {
namespace {

void Measure(IBaseFuncs& funcs, std::string_view name, int seconds) {
  funcs.ShowPopup(0, 0, L"申报成功", L"您的申报表已被受理。", seconds);
  // Until it has slid in.
  bench::HandleMessagesFor(2000);
  bench::ReportProcessorShare(
      name, [] { bench::HandleMessagesFor(5000); }, 0.01);
}

void Run() {
  THost host;
  const TLibrary library(host);
  const Owned<TForm> form = Make<TForm>();
  form->SetSize(800, 600);
  Application().SetMainForm(form.get());
  form->Show();
  Measure(*library.DefaultBaseFuncs(), "processor time of a resting toast", 0);
  Measure(*library.DefaultBaseFuncs(), "processor time of a toast counting down", 60);
}

}  // namespace
}  // namespace keelhall

int main() { keelhall::Run(); }

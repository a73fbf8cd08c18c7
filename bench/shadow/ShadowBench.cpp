// What a shadow adds to resizing its form. Were the template blurred again, that would grow with the passes.
#include "controls/f_ShadowFrame.h"
#include "gui/Application.h"
#include "support/Bench.h"

namespace keelhall {
namespace {

constexpr int kRuns = 30;
constexpr int kManyPasses = 500;

double ResizeSeconds(int blur_passes) {
  const auto form = Make<TForm>();
  form->SetBorderStyle(bsNone);
  form->SetBounds(100, 100, 420, 280);
  auto& shadow = form->Add<TFormShadow>();
  shadow.SetBlurPasses(blur_passes);
  shadow.SetForm(form.get());
  form->Show();
  shadow.SetActive(true);
  while (!shadow.Active()) Application().HandleMessage();
  return bench::Seconds([&] { form->SetWidth(form->Width() + 1); }, kRuns);
}

void MeasureResizing() {
  const double blurred_often = ResizeSeconds(kManyPasses);
  bench::Report("resizing with a shadow of 500 blur passes", blurred_often, "with one of 2", ResizeSeconds(2),
                1.5);
  TBitmap pattern(pf32bit);
  bench::Report("the same", blurred_often, "blurring that template",
                bench::Seconds([&] { MakeShadowTemplate(pattern, clBlack, kManyPasses); }), 0.5);
}

}  // namespace
}  // namespace keelhall

int main() { keelhall::MeasureResizing(); }

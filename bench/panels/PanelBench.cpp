// What gradients and transparency cost.
#include "controls/trovPanel.h"
#include "gui/Application.h"
#include "gui/Bitmap.h"
#include "gui/Form.h"
#include "support/Bench.h"

namespace keelhall {
namespace {

// Times full-HD gradients in two directions against filling and copying a bitmap of that size, and
// the repainting of a transparent panel on a gradient parent. The panel cases vary parent and
// panel size separately, to show which of the two the cost follows.
constexpr int kRuns = 30;

void MeasureGradients() {
  const TRect full_hd(0, 0, 1920, 1080);
  TBitmap target(full_hd.Size());
  const double plain = bench::Seconds(
      [&] {
        // Made anew in each run, so the reference includes the cost of creating a bitmap.
        TBitmap image(full_hd.Size());
        image.Canvas().FillRect(full_hd, clTeal);
        target.Canvas().Draw(0, 0, image);
      },
      kRuns);
  for (const auto& [name, direction] : {std::pair("full-HD gradient, rows", gdHorizontalEnd),
                                        {"full-HD gradient, columns", gdVerticalCenter}}) {
    const double seconds = bench::Seconds(
        [&] { PaintGradient(target.Canvas(), full_hd, direction, clWhite, clNavy, 1); }, kRuns);
    bench::Report(name, seconds, "plain fill and copy", plain, 3);
  }
}

// The seconds that a transparent panel takes to repaint on a parent with a gradient.
double RepaintSeconds(TSize parent_size, TSize size) {
  const auto form = Make<TForm>();
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 1000, 700);
  auto& parent = form->Add<TTrovPanel>();
  parent.SetBoundsRect({{}, parent_size});
  parent.SetThemeAware(false);
  parent.SetGradientColorStop(clNavy);
  parent.SetUseGradients(true);
  parent.SetParent(form.get());
  auto& panel = form->Add<TTrovPanel>();
  panel.SetBoundsRect({{}, size});
  panel.SetTransparent(true);
  panel.SetParent(&parent);
  form->Show();
  // Handles the messages that showing the form left behind, so they do not fall into the timing.
  Application().ProcessMessages();
  return bench::Seconds([&] { panel.Repaint(); }, kRuns);
}

void MeasureTransparency() {
  const TSize huge(4200, 3200), small(240, 160);
  const double on_huge = RepaintSeconds(huge, small);
  // The huge parent has 350 times the area of the small one, 13,440,000 against 38,400 pixels. A
  // repaint that drew all of it would far exceed the ratio of 2.
  bench::Report("transparent panel on a huge parent", on_huge, "on one of its own size",
                RepaintSeconds(small, small), 2);
  // 960 x 640 is four times 240 x 160 each way, hence 16 times the area. Both sizes fit into the
  // form of 1000 x 700, so neither panel is cut off.
  bench::Report("transparent panel, 16 times the area", RepaintSeconds(huge, {960, 640}), "16 small ones",
                16 * on_huge, 1.5);
}

}  // namespace
}  // namespace keelhall

int main() {
  keelhall::MeasureGradients();
  keelhall::MeasureTransparency();
}

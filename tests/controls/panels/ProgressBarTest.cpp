/*
 * Checks how a progress bar limits its value, turns it into a percentage, nests ranges and paints
 * itself. The range tests need no form and work on a bare bar. Within a pushed range progress runs
 * from 0 to 100 whatever the bar's own limits are, and is mapped onto that share of the enclosing
 * range. The painting tests put the bar on the fixture's form and read the form's pixels.
 */
#include "controls/ControlFixture.h"
#include "controls/f_SBProgressBar.h"

namespace keelhall {
namespace {

TEST(ProgressRange, ProgressStaysBetweenTheLimits) {
  const auto bar = Make<TSBProgressBar>();
  bar->SetProgress(-5);
  EXPECT_EQ(bar->Progress(), 0);
  bar->SetProgress(150);
  EXPECT_EQ(bar->Progress(), 100);
  bar->SetMax(50);
  EXPECT_EQ(bar->Progress(), 50);
  // The minimum now lies above the maximum of 50, and the minimum decides.
  bar->SetMin(60);
  EXPECT_EQ(bar->Progress(), 60);
  bar->SetProgress(0);
  EXPECT_EQ(bar->Progress(), 60);
}

TEST(ProgressRange, PercentIsTheShareOfTheRangeRoundedToEven) {
  // Halves go to the even neighbour: 1 of 200 is 0.5 and gives 0, 3 of 200 is 1.5 and gives 2, 29
  // of 200 is 14.5 and gives 14. A range without length gives 0. The last range is longer than an
  // int can hold.
  const std::array<int, 4> cases[] = {{0, 200, 1, 0}, {0, 200, 3, 2},           {0, 200, 29, 14},
                                      {0, 0, 0, 0},   {10, 30, 15, 25},         {-50, 50, 0, 50},
                                      {7, 7, 7, 0},   {INT_MIN, INT_MAX, 0, 50}};
  for (const auto [min, max, progress, percent] : cases) {
    const auto bar = Make<TSBProgressBar>();
    bar->SetMin(min);
    bar->SetMax(max);
    // Comes after the limits because the value is held to those in force.
    bar->SetProgress(progress);
    EXPECT_EQ(bar->Percent(), percent) << progress << " from " << min << " to " << max;
  }
}

TEST(ProgressRange, RangesNestAndLeaveTheEnclosingOneComplete) {
  const auto bar = Make<TSBProgressBar>();
  const auto percent_at = [&](int progress) {
    bar->SetProgress(progress);
    return bar->Percent();
  };
  bar->SetMin(10);
  bar->SetMax(30);
  // An empty range, a reversed one and a single pop leave the bar on its own limits, where 20 is
  // half way from 10 to 30.
  bar->PushRange(30, 30);
  bar->PushRange(60, 40);
  bar->PopRange();
  EXPECT_EQ(percent_at(20), 50);

  bar->PushRange(20, 60);
  // Half of the way from 20 to 60 percent is 40.
  EXPECT_EQ(percent_at(50), 40);
  // The limits are shares of the enclosing range: 52 percent of the way from 20 to 60 is about 40,
  // and 100 percent is 60. Half way between those is 50.
  bar->PushRange(52, 100);
  EXPECT_EQ(bar->Percent(), 40);
  EXPECT_EQ(percent_at(50), 50);
  bar->PopRange();
  EXPECT_EQ(bar->Percent(), 60);
  bar->PopRange();
  // Popping the outermost range leaves the bar at its maximum and not at the range's end of 60
  // percent.
  EXPECT_EQ(bar->Progress(), 30);

  bar->PushRange(-20, 50);
  // The start is held at 0, so this is half of 50. Counting from -20 would give 15.
  EXPECT_EQ(percent_at(50), 25);
  bar->PopRange();
  bar->PushRange(120, 150);
  EXPECT_EQ(percent_at(50), 110);
}

using ProgressBar = TControlFixture;

TEST_F(ProgressBar, TheTroughAndTheFillArePaintedBeforeTheSetterReturns) {
  auto& bar = Put<TSBProgressBar>(Bounds(0, 0, 13, 6));
  const TLegend legend = {{'#', 0x636563}, {'.', 0xE7E7E7}, {'h', 0xBDBEBD}, {'l', 0xFFFFFF},
                          {'F', 0xBD8A52}, {'H', 0xCEA684}, {'L', 0x7B4910}};
  const TSketch empty = {"?###########?", "#hhhhhhhhhhh#", "#h.........l#",
                         "#h.........l#", "#hllllllllll#", "?###########?"};
  EXPECT_TRUE(Paints(*form_, empty, legend));

  // Reads the form as it stands, so the checks after the setters see what was painted without
  // waiting for messages.
  TWindowCanvas canvas(*form_);
  // 59 percent of the 11 columns inside the outline is 6.49, and six are filled.
  bar.SetProgress(59);
  EXPECT_TRUE(Shows(
      canvas,
      {"?###########?", "#HHHHHHhhhhh#", "#HFFFFF....l#", "#HFFFFF....l#", "#HLLLLLlllll#", "?###########?"},
      legend));
  bar.SetProgress(100);
  EXPECT_TRUE(Shows(canvas, {"#HFFFFFFFFFF#"}, legend, {0, 2}));

  // A range that has not begun shows no fill, wherever it starts.
  bar.PushRange(50, 100);
  bar.Invalidate();
  EXPECT_TRUE(Paints(*form_, empty, legend));

  // One that lies beyond the end leaves the frame whole.
  bar.PushRange(200, 300);
  bar.SetProgress(1);
  EXPECT_TRUE(Shows(canvas, {"#HFFFFFFFFFF#"}, legend, {0, 2}));
}

TEST_F(ProgressBar, TheTextIsCenteredBetweenPrefixAndSuffix) {
  auto& bar = Put<TSBProgressBar>(Bounds(0, 0, 200, 24));
  // Hides the fill, so that the text is the only ink.
  bar.SetFillColor(bar.BackgroundColor());
  bar.SetMax(4000);
  bar.SetProgress(1000);
  bar.SetPosTextPrefix(L"已完成 ");
  bar.SetPosTextSuffix(L" 了");
  // Draws the same text centred on a plain control of the bar's size and compares the ink, which
  // spares the test fixed numbers for a font.
  const auto expect_text = [&](std::wstring_view text) {
    auto& model = Put<TCustomControl>(Bounds(0, 50, 200, 24));
    model.SetColor(bar.BackgroundColor());
    // Lets the model paint its background first, which would otherwise wipe out the text.
    Application().ProcessMessages();
    const TSize size = bar.Font().TextExtent(text);
    model.Canvas().Brush().SetStyle(bsClear);
    model.Canvas().TextOut((200 - size.cx) / 2, (24 - size.cy) / 2, text);
    // Leaves out the bar's outline and bevel, two pixels on each side, which the model does not
    // have.
    const TRect inside(2, 2, 198, 22);
    EXPECT_EQ(InkBounds(*form_, inside, bar.BackgroundColor()),
              InkBounds(model, inside, bar.BackgroundColor()));
    model.Free();
  };
  expect_text(L"");
  bar.SetShowPosText(true);
  expect_text(L"已完成 1000 了");
  bar.SetPercentage(true);
  expect_text(L"已完成 25% 了");
}

}  // namespace
}  // namespace keelhall

#include <chrono>

#include "controls/ControlFixture.h"
#include "controls/FlatScrollBars.h"
#include "controls/trovScrollPanel.h"
#include "gui/FormReader.h"
#include "gui/Shape.h"

namespace keelhall {
namespace {

class ScrollPanel : public TControlFixture {
 protected:
  int Scroll(WORD code, WORD position = 0) {
    SendMessageW(panel_.Handle(), WM_VSCROLL, MAKEWPARAM(code, position), 0);
    return vertical_.Position();
  }

  TTrovScrollPanel& panel_ = Put<TTrovScrollPanel>(Bounds(0, 0, 200, 200));
  TTrovScrollBar& horizontal_ = panel_.HorzScrollBar();
  TTrovScrollBar& vertical_ = panel_.VertScrollBar();
};

TEST_F(ScrollPanel, BarsComeAndGoWithTheContent) {
  auto& child = Put<TShape>(Bounds(0, 100, 50, 100), &panel_);
  EXPECT_EQ(panel_.ClientRect(), TRect(0, 0, 200, 200));
  child.SetHeight(200);
  EXPECT_TRUE(vertical_.IsBarShown() && !horizontal_.IsBarShown());
  EXPECT_EQ(vertical_.Range(), 300);
  EXPECT_EQ(vertical_.ScrollLimit(), 100);

  child.SetWidth(300);
  EXPECT_EQ(vertical_.ScrollLimit(), 300 - panel_.ClientHeight());
  EXPECT_EQ(horizontal_.ScrollLimit(), 300 - panel_.ClientWidth());
  vertical_.SetPosition(60);
  horizontal_.SetPosition(40);
  EXPECT_EQ(child.BoundsRect(), Bounds(-40, 40, 300, 200));

  panel_.SetSize(300, 300);
  EXPECT_EQ(panel_.ClientRect(), TRect(0, 0, 300, 300));
  EXPECT_EQ(child.BoundsRect(), Bounds(0, 100, 300, 200));
}

// Content that needs one bar only because the other bar takes room from it.
TEST_F(ScrollPanel, TheEndOfTheContentComesOutFromUnderTheOtherBar) {
  for (const bool vertical : {true, false}) {
    auto& panel = Put<TTrovScrollPanel>(Bounds(200, 0, 200, 200));
    auto& content = Put<TShape>(vertical ? Bounds(0, 0, 300, 190) : Bounds(0, 0, 190, 300), &panel);
    content.Brush().SetColor(clRed);
    EXPECT_TRUE(panel.HorzScrollBar().IsBarShown() && panel.VertScrollBar().IsBarShown()) << vertical;

    SendMessageW(panel.Handle(), vertical ? WM_VSCROLL : WM_HSCROLL, SB_BOTTOM, 0);
    const TTrovScrollBar& bar = vertical ? panel.VertScrollBar() : panel.HorzScrollBar();
    const int extent = vertical ? panel.ClientHeight() : panel.ClientWidth();
    EXPECT_EQ(bar.Position(), 190 - extent) << vertical;
    // The content's outline is its last row or column.
    const TPoint last = vertical ? TPoint(10, extent - 1) : TPoint(extent - 1, 10);
    const TPoint before = vertical ? TPoint(10, extent - 2) : TPoint(extent - 2, 10);
    EXPECT_EQ(PixelOf(panel, last.x, last.y), clBlack) << vertical;
    EXPECT_EQ(PixelOf(panel, before.x, before.y), clRed) << vertical;
    panel.Free();
  }
}

TEST_F(ScrollPanel, TheFrameSurroundsTheBarsAndTheSquareBetweenThem) {
  panel_.SetColor(clLime);
  panel_.SetBorderColor(clRed);
  panel_.SetBorderSides({sdBottom});
  panel_.SetBorderWidth(2);
  Put<TShape>(Bounds(0, 0, 300, 300), &panel_);
  const TLegend legend = {{'.', clBtnFace}, {'c', clLime}, {'r', clRed}};
  EXPECT_TRUE(Paints(panel_, {"..cc", "..cc", "rrrr"}, legend, {196, 196}));
  EXPECT_TRUE(Paints(panel_, {"..", ".."}, legend, {3 + panel_.ClientWidth(), 3 + panel_.ClientHeight()}));
}

TEST_F(ScrollPanel, TheRangeCountsChildrenByHowTheyAreHeld) {
  Put<TShape>(Bounds(10, 0, 90, 10), &panel_);
  Put<TShape>(Bounds(0, 0, 30, 10), &panel_).SetAlign(alRight);
  Put<TShape>(Bounds(0, 0, 900, 10), &panel_).SetVisible(false);
  Put<TShape>(Bounds(0, 0, 150, 10), &panel_).SetAnchors({akLeft, akTop, akRight});
  horizontal_.Margin = 5;
  panel_.Realign();
  EXPECT_EQ(horizontal_.Range(), 135);

  horizontal_.SetRange(150);
  EXPECT_EQ(horizontal_.Range(), 150);
  EXPECT_FALSE(horizontal_.AutoScroll());
  panel_.Realign();
  EXPECT_EQ(horizontal_.Range(), 135);
}

TEST_F(ScrollPanel, TheLastOfAStackOfRowsCanBeReached) {
  TControl* last = nullptr;
  for (int i = 0; i < 6; ++i) {
    last = &form_->Add<TTrovPanel>();
    last->SetHeight(50);
    last->SetAlign(alTop);
    last->SetParent(&panel_);
  }
  EXPECT_EQ(Scroll(SB_BOTTOM), 100);
  EXPECT_EQ(last->BoundsRect(), TRect(0, 150, panel_.ClientWidth(), 200));
  last->Free();
  EXPECT_EQ(vertical_.Position(), 50);
  EXPECT_EQ(panel_.Controls().front()->Top(), -50);
}

TEST_F(ScrollPanel, ScrollCodesMoveTheChildrenWithinTheLimit) {
  auto& child = Put<TTrovPanel>(Bounds(0, 0, 50, 700), &panel_);
  const std::array<int, 3> steps[] = {
      {SB_LINEDOWN, 0, 8},      {SB_PAGEDOWN, 0, 208},        {SB_LINEUP, 0, 200},
      {SB_THUMBTRACK, 50, 200}, {SB_THUMBPOSITION, 450, 450}, {SB_PAGEDOWN, 0, 500},
      {SB_PAGEUP, 0, 300},      {SB_ENDSCROLL, 0, 300},       {SB_TOP, 0, 0},
      {SB_LINEUP, 0, 0},        {SB_BOTTOM, 0, 500},
  };
  for (const auto [code, reported, position] : steps) {
    EXPECT_EQ(Scroll(code, reported), position) << code;
    EXPECT_EQ(child.Top(), -position);
    EXPECT_EQ(flat_bars::Position(panel_.Handle(), SB_VERT), position);
  }
  vertical_.Tracking = true;
  EXPECT_EQ(Scroll(SB_THUMBTRACK, 50), 50);
  vertical_.SetVisible(false);
  EXPECT_EQ(Scroll(SB_BOTTOM), 0);
  EXPECT_EQ(child.Top(), 0);
}

TEST_F(ScrollPanel, SmoothScrollingShowsEveryStep) {
  vertical_.Smooth = true;
  panel_.SetHeight(89);
  Put<TShape>(Bounds(0, 0, 50, 700), &panel_);
  Application().ProcessMessages();
  std::vector<int> shown;
  panel_.OnPaint = [&](TObject*) { shown.push_back(vertical_.Position()); };

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Scroll(SB_PAGEDOWN), 80);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_THAT(shown, testing::ElementsAre(6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72));
  shown.clear();
  EXPECT_EQ(Scroll(SB_LINEUP), 72);
  EXPECT_THAT(shown, testing::ElementsAre(78, 76, 74, 72));
}

TEST_F(ScrollPanel, ScrollIntoViewMovesNoFurtherThanNeeded) {
  auto& small = Put<TShape>(Bounds(10, 300, 20, 20), &panel_);
  auto& tall = Put<TShape>(Bounds(10, 400, 20, 600), &panel_);
  vertical_.Margin = 4;
  panel_.ScrollIntoView(small);
  EXPECT_EQ(small.BoundsRect(), Bounds(10, 176, 20, 20));
  panel_.ScrollIntoView(tall);
  EXPECT_EQ(tall.Top(), 4);
  panel_.ScrollIntoView(small);
  EXPECT_EQ(small.Top(), 4);
}

TEST_F(ScrollPanel, RightToLeftStartsAtTheRightAndMirrorsOverTheWholeRange) {
  auto& first = Put<TShape>(Bounds(0, 0, 30, 20), &panel_);
  auto& last = Put<TShape>(Bounds(450, 0, 50, 20), &panel_);
  panel_.SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(horizontal_.Position(), 300);
  panel_.SetBiDiMode(bdLeftToRight);
  EXPECT_EQ(horizontal_.Position(), 0);

  panel_.SetBiDiMode(bdRightToLeft);
  panel_.FlipChildren(false);
  EXPECT_EQ(last.Left() + horizontal_.Position(), 0);
  EXPECT_EQ(first.Left() + horizontal_.Position(), 470);
}

TEST_F(ScrollPanel, BarSettingsAreReadCopiedAndReset) {
  const auto loaded = Make<TTrovScrollPanel>();
  ReadFormDefinition(*loaded,
                     "p { VertScrollBar.Position = 70 VertScrollBar.Increment = 3 VertScrollBar.Style = "
                     "ssHotTrack VertScrollBar.Color = clRed }");
  EXPECT_EQ(loaded->VertScrollBar().Position(), 70);

  Put<TShape>(Bounds(0, 0, 10, 250), &panel_);
  panel_.SetVertScrollBar(loaded->VertScrollBar());
  EXPECT_EQ(vertical_.Position(), 50);
  EXPECT_EQ(vertical_.Increment, 3);
  EXPECT_EQ(vertical_.Style(), ssRegular);

  vertical_.SetSize(30);
  vertical_.SetSize(0);
  EXPECT_EQ(vertical_.Size(), 0);
  vertical_.SetColor(clRed);
  vertical_.SetParentColor(true);
  EXPECT_EQ(vertical_.Color(), TTrovScrollBar::kInitialColor);
  EXPECT_FALSE(vertical_.ParentColor());
}

}  // namespace
}  // namespace keelhall

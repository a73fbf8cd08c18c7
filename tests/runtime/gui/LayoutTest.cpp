/*
 * Checks where controls end up after alignment, anchoring, size limits, automatic sizing and
 * mirroring. The tests start from the fixture's borderless 400 by 300 form, put probe controls on
 * it through Place, change sizes or visibility, and compare the resulting bounds with numbers
 * worked out by hand. The boolean parameter decides whether handles are created early, so both
 * runs must reach the same figures.
 */
#include "Probe.h"

namespace keelhall {
namespace {

// The layout is the same with and without windows.
class LayoutTest : public TGuiTest, public testing::WithParamInterface<bool> {
 protected:
  template <class T = TBox>
  T& Place(TWinControl& parent, const TRect& bounds, TAlign align = alNone) {
    T& control = Put<T>(parent, bounds);
    control.SetAlign(align);
    // A TSpot has no window, so the cast yields null and the control is left alone. Asking for the
    // handle here creates the window before the test resizes anything.
    if (auto* windowed = dynamic_cast<TWinControl*>(&control); windowed && GetParam()) windowed->Handle();
    return control;
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest, testing::Bool());

TEST_P(LayoutTest, AlignedControlsShareTheClientArea) {
  TBox& client = Place(*form_, Bounds(0, 0, 1, 1), alClient);
  TSpot& left = Place<TSpot>(*form_, Bounds(0, 0, 30, 1), alLeft);
  TBox& right = Place(*form_, Bounds(0, 0, 50, 1), alRight);
  TBox& top = Place(*form_, Bounds(0, 0, 1, 40), alTop);
  TBox& bottom = Place(*form_, Bounds(0, 0, 1, 20), alBottom);
  TBox& inner = Place(client, Bounds(0, 0, 1, 1), alClient);
  client.SetBorderWidth(5);

  // Top and bottom take the full width first, leaving 200 - 40 - 20 = 140 rows for left and right.
  // The client box gets 500 - 30 - 50 = 420 columns although it was placed first, and its border
  // of 5 leaves inner 410 by 130.
  form_->SetSize(500, 200);
  EXPECT_EQ(top.BoundsRect(), Bounds(0, 0, 500, 40));
  EXPECT_EQ(bottom.BoundsRect(), Bounds(0, 180, 500, 20));
  EXPECT_EQ(left.BoundsRect(), Bounds(0, 40, 30, 140));
  EXPECT_EQ(right.BoundsRect(), Bounds(450, 40, 50, 140));
  EXPECT_EQ(client.BoundsRect(), Bounds(30, 40, 420, 140));
  EXPECT_EQ(inner.BoundsRect(), Bounds(0, 0, 410, 130));

  top.Hide();
  right.Free();
  bottom.SetHeight(60);
  // Alignment overrules this width: the box returns to 500 - 30 = 470.
  client.SetWidth(10);
  EXPECT_EQ(bottom.BoundsRect(), Bounds(0, 140, 500, 60));
  EXPECT_EQ(client.BoundsRect(), Bounds(30, 0, 470, 140));
}

TEST_P(LayoutTest, SiblingsAtOneEdgeKeepTheirOrder) {
  std::vector<TBox*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(&Place(*form_, Bounds(0, 0, 1, 55), alTop));
  const auto tops = [&] { return std::vector{rows[0]->Top(), rows[1]->Top(), rows[2]->Top()}; };
  EXPECT_THAT(tops(), testing::ElementsAre(0, 55, 110));

  rows[1]->Hide();
  EXPECT_EQ(rows[2]->Top(), 55);
  rows[1]->Show();
  EXPECT_THAT(tops(), testing::ElementsAre(0, 55, 110));

  // Order at an edge follows position, so a top above row 0 moves this row to the front and pushes
  // the others to 55 and 110.
  rows[2]->SetTop(-1);
  EXPECT_THAT(tops(), testing::ElementsAre(55, 110, 0));
}

TEST_P(LayoutTest, AnchorsSurviveAParentThatShrinksToNothing) {
  const struct {
    TAnchors anchors;
    TRect grown;
  } cases[] = {
      {{akLeft, akTop}, Bounds(100, 50, 200, 100)},
      {{akRight, akBottom}, Bounds(500, 350, 200, 100)},
      {{akLeft, akTop, akRight, akBottom}, Bounds(100, 50, 600, 400)},
      {{}, Bounds(300, 150, 200, 100)},
  };
  for (const auto& [anchors, grown] : cases) {
    form_->SetSize(400, 300);
    TBox& box = Place(*form_, Bounds(100, 50, 200, 100));
    box.SetAnchors(anchors);
    // The distances must come from the original layout, not from this 1 by 1 form. With right and
    // bottom anchors, the margins 100 and 150 give 800 - 100 - 200 = 500 and 600 - 150 - 100 =
    // 350. Without anchors the centre keeps its proportion: 100 of 300 becomes 200 of 600, so the
    // top is 150.
    form_->SetSize(1, 1);
    form_->SetSize(800, 600);
    EXPECT_EQ(box.BoundsRect(), grown) << anchors.Bits();
  }
}

TEST_P(LayoutTest, ConstraintsAndHandlersLimitTheSize) {
  TBox& box = Place(*form_, Bounds(0, 0, 100, 100));
  box.OnResize = Note("resize");
  box.Constraints().SetMaxWidth(80);
  box.Constraints().SetMinHeight(50);
  box.SetSize(200, 10);
  // A move alone reports no resize. The two notes come from the maximum width, 100 to 80, and from
  // SetSize, which ends at 80 by 50.
  box.SetLeft(7);
  EXPECT_EQ(box.BoundsRect(), Bounds(7, 0, 80, 50));
  EXPECT_THAT(TakeTrace(), testing::SizeIs(2));

  box.OnConstrainedResize = [](TObject*, int& min_width, int&, int&, int&) { min_width = 60; };
  box.OnCanResize = [](TObject*, int&, int& height, bool& resize) { resize = height != 99; };
  box.SetSize(10, 70);
  box.SetHeight(99);
  EXPECT_EQ(box.BoundsRect(), Bounds(7, 0, 60, 70));
}

TEST_P(LayoutTest, AnAutoSizedParentFollowsItsChildrenAndMovesItsSiblings) {
  TBox& header = Place(*form_, Bounds(0, 0, 1, 100), alTop);
  TBox& body = Place(*form_, Bounds(0, 0, 1, 1), alClient);
  TSpot& spot = Place<TSpot>(header, Bounds(5, 5, 20, 20));
  header.SetBorderWidth(2);
  header.SetAutoSize(true);
  // The spot ends at 5 + 20 = 25, and a border of 2 on both sides makes 29. The width stays 400
  // because of alTop.
  EXPECT_EQ(header.BoundsRect(), Bounds(0, 0, 400, 29));
  spot.SetHeight(50);
  EXPECT_EQ(body.BoundsRect(), Bounds(0, 59, 400, 241));
}

TEST_P(LayoutTest, FlippingMirrorsPlacesAlignmentAndAnchors) {
  TBox& side = Place(*form_, Bounds(0, 0, 50, 1), alLeft);
  TSpot& spot = Place<TSpot>(*form_, Bounds(60, 0, 10, 10));
  form_->FlipChildren(true);
  // Mirrored in 400 columns, the spot lies at 400 - 60 - 10 = 330. It now holds to the right edge,
  // so 100 more columns move it to 430.
  form_->SetWidth(500);
  EXPECT_EQ(side.Left(), 450);
  EXPECT_EQ(spot.Left(), 430);
}

TEST_P(LayoutTest, AFormsClientSizeIsTheSameOnceItHasAWindow) {
  for (const TBorderStyle style : {bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin}) {
    const Owned<TForm> form = Make<TForm>();
    if (GetParam()) form->Handle();
    form->SetBorderStyle(style);
    form->SetBorderWidth(3);
    form->SetHeight(1);
    form->SetClientSize(366, 278);
    TRect client;
    // Without the parameter, the window is first created by this call, after the size has been
    // set.
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client, Bounds(0, 0, 366, 278)) << style;
  }
}

}  // namespace
}  // namespace keelhall

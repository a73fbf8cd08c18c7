#include "InputFixture.h"
#include "controls/NVACheckBox.h"
#include "gui/Panel.h"

namespace keelhall {
namespace {

class CheckBox : public TInputFixture {
 protected:
  CheckBox() {
    panel_.SetColor(clWhite);
    box_.SetThumbWidth(18);
    box_.OnClick = [this](TObject*) { ++clicks_; };
  }

  TPanel& panel_ = Put<TPanel>(Bounds(10, 10, 200, 60));
  TNVACheckBox& box_ = Put<TNVACheckBox>(Bounds(10, 10, 120, 22), &panel_);
  int clicks_ = 0;
};

TEST_F(CheckBox, ShowsTheFrameOfItsState) {
  FillStrip(box_.Glyph(), {18, 18}, {1, 2, 3, 4, 5});
  FillStrip(box_.CheckedGlyph(), {18, 18}, {11, 12, 13, 14, 15});
  const auto frame = [&] { return static_cast<int>(PixelOf(box_, 9, 11)); };
  EXPECT_EQ(InkBounds(box_, box_.ClientRect(), clWhite), Bounds(0, 2, 18, 18));
  Drive([&](TUser& user) {
    EXPECT_EQ(frame(), 1);
    user.Press(VK_TAB);
    EXPECT_EQ(frame(), 3);
    user.MoveMouse(box_);
    user.MoveMouse(kAway);
    EXPECT_EQ(frame(), 2);
    user.MoveMouse(box_);
    user.MouseDown();
    EXPECT_EQ(frame(), 4);
    user.MouseUp();
    EXPECT_EQ(frame(), 12);
  });
  box_.SetState(cbGrayed);
  elsewhere_.SetFocus();
  EXPECT_EQ(frame(), 1);
  box_.SetCaption(L"■");
  panel_.SetEnabled(false);
  EXPECT_EQ(frame(), 5);
  EXPECT_EQ(PixelOf(box_, 30, 11), clGray);
}

TEST_F(CheckBox, TogglesOnceForEachPressAndLeavesOnEnter) {
  Drive([&](TUser& user) {
    user.Click(box_);
    EXPECT_TRUE(box_.Checked());
    user.KeyDown(VK_SPACE);
    user.KeyDown(VK_SPACE);
    user.KeyUp(VK_SPACE);
    EXPECT_FALSE(box_.Checked());
    user.Press(VK_SPACE);
    user.DoubleClick(box_);
    user.Press(VK_RETURN);
    user.WaitUntil([&] { return elsewhere_.Focused(); });
    EXPECT_TRUE(box_.Checked());
    EXPECT_EQ(clicks_, 5);
  });
}

TEST_F(CheckBox, DrawsASquareWithoutGlyphs) {
  box_.Glyph().Clear();
  box_.CheckedGlyph().Clear();
  // The border, the fill, and the tip of the tick.
  const auto colors = [&] {
    return std::vector<TColor>{PixelOf(box_, 0, 11), PixelOf(box_, 5, 6), PixelOf(box_, 9, 16)};
  };
  EXPECT_EQ(colors(), (std::vector<TColor>{clNavy, clWhite, clWhite}));
  box_.SetState(cbGrayed);
  EXPECT_EQ(colors(), (std::vector<TColor>{ColorToRGB(clBtnShadow), clSilver, clGray}));
  box_.SetChecked(true);
  Drive([&](TUser& user) {
    user.MoveMouse(box_);
    EXPECT_EQ(colors(), (std::vector<TColor>{clGreen, ColorToRGB(clActiveBorder), clNavy}));
    user.MouseDown();
    EXPECT_EQ(colors(), (std::vector<TColor>{ColorToRGB(clActiveBorder), clSilver, clNavy}));
    user.MoveMouse(kAway);
    user.MouseUp();
  });
  box_.SetHookStyle(HS_Rectangle);
  box_.SetEnabled(false);
  EXPECT_EQ(colors(), (std::vector<TColor>{clGray, clNavy, clNavy}));
}

TEST_F(CheckBox, PlacesItsCaptionAndShowsItsParent) {
  box_.SetCaption(L"■");
  const TRect after_box(20, 0, 120, 22);
  const TRect left = InkBounds(box_, after_box, clWhite);
  box_.SetAlignment(taRightJustify);
  EXPECT_EQ(InkBounds(box_, after_box, clWhite), left.Moved(118 - box_.Font().TextExtent(L"■").cx - 26, 0));

  box_.SetDrawFocusRect(true);
  EXPECT_EQ(InkBounds(box_, after_box, clWhite).Height(), left.Height());
  box_.SetFocus();
  EXPECT_EQ(InkBounds(box_, after_box, clWhite).Height(), box_.Font().TextExtent(L"■").cy + 2);

  box_.SetColor(clYellow);
  panel_.SetColor(clTeal);
  EXPECT_EQ(PixelOf(box_, 50, 11), clYellow);
  box_.SetTransparent(true);
  EXPECT_EQ(PixelOf(box_, 50, 11), clTeal);
  panel_.SetColor(clOlive);
  EXPECT_EQ(PixelOf(box_, 50, 11), clOlive);
}

}  // namespace
}  // namespace keelhall

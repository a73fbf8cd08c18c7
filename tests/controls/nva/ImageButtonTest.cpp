/*
 * Checks a picture button by what it paints and by the events it raises. FillStrip loads flat
 * coloured pictures, so the colour of a pixel tells which picture, or which part of one, was
 * drawn. Simulated mouse input or property changes then alter the button, and its pixels are read
 * back from the white form around it. Assigning a picture also resizes the button, so a test that
 * wants another size sets it afterwards.
 */
#include "InputFixture.h"
#include "controls/f_TrovImageButton.h"
#include "gui/Action.h"
#include "gui/Menus.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// '.' is the form's own white, so a sketch also shows where the button's painting ends.
const TLegend kColors = {{'R', clRed}, {'G', clLime}, {'B', clBlue}, {'.', clWhite}};

class ImageButton : public TInputFixture {
 protected:
  TColor Shown(TControl& button) { return PixelOf(*form_, button.Left() + 2, button.Top() + 2); }
  // The sketch starts at the button's top left corner, (20, 20) on the form.
  testing::AssertionResult Looks(const TSketch& sketch) { return Paints(*form_, sketch, kColors, {20, 20}); }

  TPNGImageButtonEx& button_ = Put<TPNGImageButtonEx>(Bounds(20, 20, 50, 50));
};

TEST_F(ImageButton, FollowsTheMouseWhileEnabled) {
  std::string events;
  button_.OnMouseEnter = [&](TObject*) { events += '('; };
  button_.OnMouseLeave = [&](TObject*) { events += ')'; };
  button_.OnMouseDown = [&](auto...) { events += 'v'; };
  button_.OnMouseUp = [&](auto...) { events += '^'; };
  button_.OnClick = [&](TObject*) { events += '!'; };
  FillStrip(button_.PngImg(), {16, 16}, {clBlack});
  FillStrip(button_.PngOver(), {16, 16}, {clRed});
  FillStrip(button_.PngDown(), {16, 16}, {clLime});
  FillStrip(button_.PngUp(), {16, 16}, {clBlue});
  Drive([&](TUser& user) {
    EXPECT_EQ(Shown(button_), clBlack);
    // The right click brings the pointer over the button, hence red, but adds no 'v', '^' or '!'
    // to the events.
    user.Click(button_, mbRight);
    EXPECT_EQ(Shown(button_), clRed);
    user.MouseDown();
    EXPECT_EQ(Shown(button_), clLime);
    user.MouseUp();
    EXPECT_EQ(Shown(button_), clBlue);
    user.MoveMouse(kAway);
    EXPECT_EQ(Shown(button_), clBlack);

    button_.SetEnabled(false);
    user.Click(button_);
    button_.Click();
    // The click comes before the mouse-up event. Once disabled, the button reports neither the
    // user's click nor a direct Click().
    EXPECT_EQ(events, "(v!^)");
  });
  EXPECT_EQ(Shown(button_), 0xAAAAAAu);
  FillStrip(button_.PngImg(), {16, 16}, {clRed});
  button_.SetEnabled(true);
  button_.SetEnabled(false);
  // A red picture gives the same disabled grey as the black one did.
  EXPECT_EQ(Shown(button_), 0xAAAAAAu);
}

TEST_F(ImageButton, TakesTheSizeOfItsPictures) {
  int changes = 0;
  button_.OnPictureChange = [&](TObject*) { ++changes; };
  FillStrip(button_.PngImg(), {16, 16}, {clRed});
  FillStrip(button_.PngOver(), {20, 10}, {clRed});
  // Width and height are the largest of either picture, taken separately: 20 from the second, 16
  // from the first.
  EXPECT_EQ(button_.BoundsRect().Size(), TSize(20, 16));
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(form_->DoubleBuffered());
}

TEST_F(ImageButton, CentresSqueezesStretchesAndTiles) {
  FillStrip(button_.PngImg(), {1, 1}, {clRed, clLime, clBlue});
  button_.SetSize(6, 2);
  // Centring rounds up: (6 - 3) / 2 gives column 2 and (2 - 1) / 2 gives row 1. The seventh column
  // is form.
  EXPECT_TRUE(Looks({".......", "..RGB.."}));
  button_.SetStretch(true);
  EXPECT_TRUE(Looks({"RRGGBB.", "RRGGBB."}));
  button_.SetFixedWidth(1);
  // One column at either end keeps its width, and green fills the 6 - 2 = 4 between.
  EXPECT_TRUE(Looks({"RGGGGB.", "RGGGGB."}));
  // Two bands of 3 do not fit a picture 3 wide, so the plain stretch is expected again.
  button_.SetFixedWidth(3);
  EXPECT_TRUE(Looks({"RRGGBB."}));
  button_.SetTile(true);
  button_.SetWidth(40);
  // Tiling wins over stretching: 13 copies make 39 pixels, and a cut one fills the 40th.
  EXPECT_TRUE(Looks({"RGBRGBRGBRGBRGBRGBRGBRGBRGBRGBRGBRGBRGBR.", "RGB", "..."}));

  button_.SetTile(false);
  button_.SetStretch(false);
  FillStrip(button_.PngImg(), {4, 4}, {clRed, clBlue});
  button_.SetSize(4, 1);
  // Without stretching, a picture that is too big still shrinks to fit, here from 8x4 to 4x1.
  EXPECT_TRUE(Looks({"RRBB.", "....."}));
}

TEST_F(ImageButton, KeepsItsTopAndBottomBands) {
  TBitmap rows(TSize(1, 3));
  for (const auto& [y, color] : {std::pair(0, clRed), {1, clLime}, {2, clBlue}})
    rows.Canvas().SetPixel(0, y, color);
  button_.PngImg().Assign(rows);
  button_.SetStretch(true);
  button_.SetFixedHeight(1);
  button_.SetSize(2, 6);
  // The red and blue rows stay 1 high, green takes the other 6 - 2 = 4, and the width stretches
  // from 1 to 2.
  EXPECT_TRUE(Looks({"RR", "GG", "GG", "GG", "GG", "BB", ".."}));
}

TEST_F(ImageButton, LaysIconArrowAndCaptionOverItsPicture) {
  const auto ink = [&] { return InkBounds(*form_, button_.BoundsRect(), clWhite).Moved(-20, -20); };
  EXPECT_EQ(ink(), Bounds(0, 0, 50, 50)) << "the dashed outline";
  // White on white: the button becomes 60x30 and leaves no ink of its own, so what is found later
  // was laid over it.
  FillStrip(button_.PngImg(), {60, 30}, {clWhite});
  FillStrip(button_.PopupArrow(), {4, 4}, {clBlue});
  button_.SetPopupArrowOffsetY(2);
  EXPECT_TRUE(ink().Empty());
  button_.SetPopupMenu(&form_->Add<TPopupMenu>());
  // The arrow needs a menu to show. It ends 5 pixels before the right edge, 60 - 5 - 4 = 51, and
  // sits at (30 - 4) / 2 + 2 = 15.
  EXPECT_EQ(ink(), Bounds(51, 15, 4, 4));

  button_.SetEnabled(false);
  FillStrip(button_.Icon(), {6, 6}, {clRed});
  button_.SetIconOffsetX(-3);
  // Disabling hides the arrow, so this is the icon alone: (60 - 6) / 2 - 3 = 24 and (30 - 6) / 2 =
  // 12.
  EXPECT_EQ(ink(), Bounds(24, 12, 6, 6));

  button_.Icon().Clear();
  button_.SetCaption(ToGbk(L"■"));
  button_.SetAlignment(taLeftJustify);
  const TRect left = ink();
  button_.SetAlignment(taRightJustify);
  button_.SetCaptionOffsetY(3);
  // From left to right the caption travels the button's 60 pixels less its own width and 4 that
  // stay free.
  EXPECT_EQ(ink(), left.Moved(56 - button_.Font().TextExtent(L"■").cx, 3));
  EXPECT_EQ(PixelOf(*form_, 20 + ink().Center().x, 20 + ink().Center().y), ColorToRGB(clGrayText));
}

TEST_F(ImageButton, ShowsNeitherItsTextNorItsActionsCaption) {
  // Covers the dashed outline, so any ink must be text.
  FillStrip(button_.PngImg(), {50, 50}, {clWhite});
  auto& action = form_->Add<TAction>();
  action.SetCaption(L"■");
  button_.SetAction(&action);
  EXPECT_TRUE(InkBounds(*form_, button_.BoundsRect(), clWhite).Empty());
  button_.SetText(L"■■");
  EXPECT_TRUE(InkBounds(*form_, button_.BoundsRect(), clWhite).Empty());
  EXPECT_EQ(button_.Text(), L"■■");

  button_.SetCaption(ToGbk(L"■"));
  const TRect ink = InkBounds(*form_, button_.BoundsRect(), clWhite).Moved(-20, -20);
  EXPECT_FALSE(ink.Empty());
  EXPECT_NEAR(ink.Center().x, 25, 1);
}

TEST_F(ImageButton, OneOfAGroupStaysDown) {
  auto& second = Put<TPNGImageButtonEx>(Bounds(100, 20, 16, 16));
  for (TPNGImageButtonEx* button : {&button_, &second}) {
    button->GroupIndex = 1;
    FillStrip(button->PngImg(), {16, 16}, {clBlack});
    FillStrip(button->PngDown(), {16, 16}, {clLime});
  }
  Drive([&](TUser& user) {
    user.Click(button_);
    user.MoveMouse(second);
    // The pointer is on the other button by now, so lime comes from the group's state and not from
    // a press.
    EXPECT_EQ(Shown(button_), clLime);
    user.Click(second);
  });
  EXPECT_EQ(std::pair(button_.Down(), second.Down()), std::pair(false, true));
  EXPECT_EQ(std::pair(Shown(button_), Shown(second)), std::pair(clBlack, clLime));
}

TEST(DisabledPng, LeavesAPalettePictureOpaque) {
  TPNGObject disabled;
  MakeDisabledPng(TPNGObject(TPngColorType::Palette, {2, 2}), disabled);
  // The source has no transparency set, so its disabled copy must be fully opaque.
  EXPECT_EQ(disabled.Pixels(1)[1].alpha, 255);
}

}  // namespace
}  // namespace keelhall

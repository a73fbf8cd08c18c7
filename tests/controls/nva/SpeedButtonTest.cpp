/*
 * Checks the rounded speed button, and at the end its modal relative, by pixels, click counts and
 * button state. The fixture's button is 60x32, so (30, 16) is its centre, where a caption or glyph
 * lands. The user's mouse and keys drive it inside Drive, while properties are set directly.
 * Colours are written with blue in the high byte: 0xDB7435 is blue 0xDB, green 0x74 and red 0x35.
 */
#include "InputFixture.h"
#include "controls/ModalSpeedButton.h"
#include "controls/NVASpeedButton.h"
#include "gui/Menus.h"

namespace keelhall {
namespace {

class SpeedButton : public TInputFixture {
 protected:
  SpeedButton() {
    button_.OnClick = [this](TObject*) { ++clicks_; };
  }

  TNVASpeedButton& button_ = Put<TNVASpeedButton>(Bounds(20, 20, 60, 32));
  int clicks_ = 0;
};

TEST_F(SpeedButton, TakesItsColoursFromKindAndState) {
  // The top edge, the line below it, the face, and the caption.
  using TColors = std::vector<TColor>;
  const auto colors = [&] {
    return TColors{PixelOf(button_, 30, 0), PixelOf(button_, 30, 1), PixelOf(button_, 8, 16),
                   PixelOf(button_, 30, 16)};
  };
  // The order counts: the last kind, mbkNext, is still set when cases[3] is used again at the end.
  const struct {
    TModalButtonKind kind;
    TColors normal, hot;
  } cases[] = {
      {mbGray, {0xDB7435, 0xDB7435, 0xDB7435, clWhite}, {0xDB7435, 0xDB7435, 0xDB7435, clWhite}},
      {mbkCancel, {0xF9F8F8, 0xF48542, clWhite, 0xF48542}, {0xFBD3BB, 0xF48542, 0xFFF4EA, 0xF48542}},
      {mbkClose, {0xF9F8F8, 0xD9D9D9, clWhite, 0x333333}, {0xFBD3BB, 0xD8D3D1, 0xF9F6F4, 0x333333}},
      {mbkNext, {0xF9F8F8, 0x086BFF, clWhite, 0x086BFF}, {0xFBD3BB, 0x086BFF, 0xE6F0FF, 0x086BFF}},
  };
  // A solid block, so that the centre pixel has the caption's colour.
  button_.SetCaption(L"■");
  // The kind set in the loop must override this: no red is expected below.
  button_.SetColorStyle(lcsRed);
  Drive([&](TUser& user) {
    for (const auto& c : cases) {
      button_.SetButtonKind(c.kind);
      user.MoveMouse(kAway);
      EXPECT_EQ(colors(), c.normal) << c.kind;
      user.MoveMouse(button_);
      EXPECT_EQ(colors(), c.hot) << c.kind;
    }
    button_.SetEnabled(false);
    // The pointer is still over the button, but the disabled colours win over the hot ones.
    EXPECT_EQ(colors(), (TColors{0xE8E4E3, 0xF5F2F0, 0xF5F2F0, 0x999999}));
    // The pointer leaves while the button is disabled, and enabling it again must not show it hot.
    user.MoveMouse(kAway);
    button_.SetEnabled(true);
    EXPECT_EQ(colors(), cases[3].normal);
  });
}

TEST_F(SpeedButton, IsRoundedAlikeAtAllFourCorners) {
  // Each corner from its outermost pixel: that one, the next along the top or bottom edge and the next along
  // the side.
  using TCorner = std::array<TColor, 3>;
  using TCorners = std::array<TCorner, 4>;
  // The last column of a 60x32 button is 59 and its last row 31.
  const TPoint corners[] = {{0, 0}, {59, 0}, {0, 31}, {59, 31}};
  const auto corner = [&](TPoint at) {
    // One step towards the inside: from (59, 31) it is (-1, -1), so the corner is read at (59,
    // 31), (58, 31) and (59, 30).
    const TPoint in(at.x == 0 ? 1 : -1, at.y == 0 ? 1 : -1);
    return TCorner{PixelOf(button_, at.x, at.y), PixelOf(button_, at.x + in.x, at.y),
                   PixelOf(button_, at.x, at.y + in.y)};
  };
  // The middle of each edge, and of the line inside it.
  const std::pair<TPoint, TPoint> edges[] = {
      {{0, 16}, {1, 16}}, {{59, 16}, {58, 16}}, {{30, 0}, {30, 1}}, {{30, 31}, {30, 30}}};

  // In the order of the corners above: top left, top right, bottom left, bottom right. The
  // outermost pixel is the white form, and the blended ones beside it get darker towards the
  // bottom right.
  const TCorners kBlue = {{{clWhite, 0xFCF2EC, 0xFCF2EC},
                           {clWhite, 0xF9E9DF, 0xF9E9DF},
                           {clWhite, 0xF5D8C6, 0xF6DCCC},
                           {clWhite, 0xF1CCB5, 0xF2D0BC}}};
  const TCorners kGrey = {{{clWhite, 0xFBF9F9, 0xFBF9F9},
                           {clWhite, 0xF8F8F6, 0xF8F8F6},
                           {clWhite, 0xF3F1F1, 0xF5F3F3},
                           {clWhite, 0xF2EEEE, 0xF3F0F0}}};
  const TCorner kWhite = {clWhite, clWhite, clWhite};
  // For the kinds with a pale ring, all three pixels of a corner are white.
  const TCorners kRing = {kWhite, kWhite, kWhite, kWhite};
  // Corners are held by reference, so the tables above must outlive the cases. When disabled, even
  // mbkNext, which has a pale ring otherwise, takes the grey corners.
  const struct {
    TModalButtonKind kind;
    bool enabled, hot;
    const TCorners& corners;
    TColor edge, inside;
  } cases[] = {
      {mbkNormal, true, false, kBlue, 0xDB7435, 0xDB7435},
      {mbGray, true, true, kBlue, 0xDB7435, 0xDB7435},
      {mbkCancel, true, false, kRing, 0xF9F8F8, 0xF48542},
      {mbkCancel, true, true, kRing, 0xFBD3BB, 0xF48542},
      {mbkClose, true, false, kRing, 0xF9F8F8, 0xD9D9D9},
      {mbkClose, true, true, kRing, 0xFBD3BB, 0xD8D3D1},
      {mbkNext, true, false, kRing, 0xF9F8F8, 0x086BFF},
      {mbkNext, false, false, kGrey, 0xE8E4E3, 0xF5F2F0},
      {mbkNormal, false, false, kGrey, 0xE8E4E3, 0xF5F2F0},
  };
  Drive([&](TUser& user) {
    for (const auto& c : cases) {
      button_.SetButtonKind(c.kind);
      button_.SetEnabled(c.enabled);
      // Both choices are wrapped as a TScreenArea because the two branches need one common type.
      user.MoveMouse(c.hot ? TScreenArea(button_) : TScreenArea(kAway));
      const std::string style =
          testing::PrintToString(c.kind) + (c.enabled ? "" : " disabled") + (c.hot ? " hot" : "");
      for (int i = 0; i < 4; ++i) EXPECT_EQ(corner(corners[i]), c.corners[i]) << style << ", corner " << i;
      for (int i = 0; i < 4; ++i) {
        const auto [edge, inside] = edges[i];
        EXPECT_EQ(PixelOf(button_, edge.x, edge.y), c.edge) << style << ", edge " << i;
        EXPECT_EQ(PixelOf(button_, inside.x, inside.y), c.inside) << style << ", edge " << i;
      }
    }
  });
}

TEST_F(SpeedButton, ShowsTheGlyphFrameOfItsState) {
  // The frames stand for normal, disabled, pressed and hot, in this order, and the checks below
  // pick them out by colour.
  FillStrip(button_.GlyphNew(), {16, 16}, {clRed, clGray, clLime, clYellow});
  button_.SetNumGlyphs(4);
  Drive([&](TUser& user) {
    // The row starts one pixel before the glyph: (60 - 16) / 2 = 22, so it covers columns 22 to 37
    // with bare face on both sides.
    EXPECT_TRUE(Paints(button_, {"_RRRRRRRRRRRRRRRR_"}, {{'R', clRed}, {'_', 0xDB7435}}, {21, 16}));
    user.MoveMouse(button_);
    EXPECT_EQ(PixelOf(button_, 30, 16), clYellow);
    user.MouseDown();
    EXPECT_EQ(PixelOf(button_, 30, 16), clLime);
    user.MouseUp();
  });
  button_.SetEnabled(false);
  // The pointer has not left the button, yet the disabled frame is drawn.
  EXPECT_EQ(PixelOf(button_, 30, 16), clGray);
}

TEST_F(SpeedButton, CountsABitmapsFramesAndDrawsItTransparent) {
  TBitmap strip(TSize(32, 16));
  // An 8x8 square inside the first of two 16x16 frames; the rest of the bitmap must not show.
  strip.Canvas().FillRect({4, 4, 12, 12}, clRed);
  button_.SetGlyph(&strip);
  // Counted from the shape: 32 / 16 = 2 square frames.
  EXPECT_EQ(button_.NumGlyphs(), 2);
  // The frame is centred at (22, 8), so the square in it starts at (26, 12). The searched area
  // keeps clear of the rounded corners.
  EXPECT_EQ(InkBounds(button_, {10, 4, 50, 28}, 0xDB7435), Bounds(26, 12, 8, 8));
  button_.SetGlyph(nullptr);
  EXPECT_EQ(button_.NumGlyphs(), 0);
  EXPECT_EQ(PixelOf(button_, 30, 16), 0xDB7435u);
}

TEST_F(SpeedButton, ClicksByMouseKeyAndAccelerator) {
  std::string events;
  button_.OnMouseEnter = [&](TObject*) { events += '+'; };
  button_.OnMouseExit = [&](TObject*) { events += '-'; };
  button_.SetCaption(L"&Save");
  Drive([&](TUser& user) {
    // The focus starts in the edit, which is first in the tab order, so Tab brings it to the
    // button.
    user.Press(VK_TAB);
    user.Press(VK_RETURN);
    user.KeyDown(VK_SPACE);
    user.KeyDown(VK_SPACE);
    EXPECT_TRUE(button_.Down());
    user.KeyUp(VK_SPACE);
    // Return, and space with two key-downs and one key-up, together make 3 clicks.
    EXPECT_EQ(clicks_, 3);
    user.Press(VK_TAB);
    // The pointer has been away all the time: gaining and losing the focus raise these two events.
    EXPECT_EQ(events, "+-");

    // Alt+S reaches the button through the '&' in its caption, although the focus has moved on.
    user.Press({VK_MENU, 'S'});
    EXPECT_EQ(clicks_, 4);
    elsewhere_.SetFocus();
    // Pressed on the button but released outside it, which is no click.
    user.Drag(button_, kAway);
    EXPECT_EQ(clicks_, 4);
    user.Click(button_);
    EXPECT_EQ(clicks_, 5);
    EXPECT_TRUE(button_.Focused());
    EXPECT_FALSE(button_.Down());
  });
}

TEST_F(SpeedButton, KeepsOneOfAGroupDown) {
  auto& second = Put<TNVASpeedButton>(Bounds(100, 20, 60, 32));
  button_.SetGroupIndex(1);
  second.SetGroupIndex(1);
  const auto down = [&] { return std::pair(button_.Down(), second.Down()); };
  Drive([&](TUser& user) {
    user.Click(button_);
    user.Click(second);
    // A second click on the button that is down leaves it down, until AllowAllUp lets it come up.
    user.Click(second);
    EXPECT_EQ(down(), std::pair(false, true));
    second.AllowAllUp = true;
    user.Click(second);
    EXPECT_EQ(down(), std::pair(false, false));

    // A key presses a button without asking its group.
    button_.SetDown(true);
    user.KeyDown(VK_SPACE);
    // Done while space is held, and the button must go up and leave the group with none down.
    button_.SetDown(false);
    EXPECT_EQ(down(), std::pair(false, false));
    // Releases the key so that it does not stay down after the test.
    user.KeyUp(VK_SPACE);
  });
}

TEST_F(SpeedButton, OpensItsMenuBeforeItClicks) {
  auto& menu = form_->Add<TPopupMenu>();
  auto& item = form_->Add<TMenuItem>();
  item.Caption = L"导出";
  // Shows the order: the menu first gives 10 + 1 = 11, the button first would give 1 + 100 = 101.
  item.OnClick = [&](TObject*) { clicks_ += clicks_ == 0 ? 10 : 100; };
  menu.AddItem(item);
  FillStrip(button_.GlyphArrow(), {4, 4}, {clRed});
  EXPECT_NE(PixelOf(button_, 51, 14), clRed);
  button_.SetPopupMenu(&menu);
  // 5 pixels stay free at the right, 60 - 5 - 4 = 51, and (32 - 4) / 2 = 14.
  EXPECT_EQ(InkBounds(button_, {10, 4, 56, 28}, 0xDB7435), Bounds(51, 14, 4, 4));
  // Click() waits for the menu, so the user has to choose the item, 10 pixels below the button's
  // bottom edge.
  Drive([&] { button_.Click(); }, [&](TUser& user) { user.Click(At(button_, 20, 42)); });
  EXPECT_EQ(clicks_, 11);
}

TEST_F(SpeedButton, PresetsSetItsProperties) {
  button_.SetSkinIndex(3);
  EXPECT_EQ(button_.Color(), 0x475BD2u);
  EXPECT_EQ(button_.Style(), bsNormal);
  // Disabling switches to a matching preset, 3 to 6 and 9 to 16, and enabling must find the way
  // back.
  for (const auto& [skin, disabled] : {std::pair(3, 6), {9, 16}}) {
    button_.SetSkinIndex(skin);
    button_.SetEnabled(false);
    EXPECT_EQ(button_.SkinIndex(), disabled);
    button_.SetEnabled(true);
    EXPECT_EQ(button_.SkinIndex(), skin);
  }
  button_.SetLightColor(clRed);
  // One colour set by hand no longer matches a preset, which reads as -1.
  EXPECT_EQ(button_.SkinIndex(), -1);

  button_.SetAlignment(taLeftJustify);
  button_.SetColorStyle(lcsRed);
  EXPECT_EQ(button_.Color(), clRed);
  // The colour style also resets the alignment set above.
  EXPECT_EQ(button_.Alignment(), taCenter);

  button_.SetButtonSize(bsMedium);
  EXPECT_EQ(button_.Width(), 88);
  button_.SetWidth(144);
  // Both 88 and 144 pass as medium widths, while 89 makes the size custom.
  EXPECT_EQ(button_.ButtonSize(), bsMedium);
  button_.SetWidth(89);
  EXPECT_EQ(button_.ButtonSize(), bsCustom);
}

TEST_F(SpeedButton, TheModalOneIsPaintedInItsOwnColours) {
  auto& modal = Put<TModalSpeedButton>(Bounds(100, 20, 60, 32));
  modal.SetCaption(L"■");
  modal.SetColorStyle(lcsGold);
  modal.SetHasBorder(false);
  modal.SetColorWhenDown(clTeal);
  modal.SetBorderFocusColor(clFuchsia);
  // 'L' and 'S' are the light and dark sides of the bevel, 'n', 'h' and 'd' the face at rest, hot
  // and pressed, and 'F' the focus border.
  const TLegend legend = {{'L', 0x00FFFF}, {'S', 0x008080}, {'n', 0x00C0C0},
                          {'h', 0x00DFDF}, {'d', clTeal},   {'F', clFuchsia}};
  Drive([&](TUser& user) {
    // The sketches cover the last two columns of the top two rows, where the light top edge meets
    // the dark right edge.
    EXPECT_TRUE(Paints(modal, {"LS", "nS"}, legend, {58, 0}));
    modal.SetFlat(true);
    // A flat button shows no bevel until the pointer is over it.
    EXPECT_TRUE(Paints(modal, {"nn", "nn"}, legend, {58, 0}));
    user.MoveMouse(modal);
    EXPECT_TRUE(Paints(modal, {"LS", "hS"}, legend, {58, 0}));
    user.MouseDown();
    // Pressing swaps the light and dark sides.
    EXPECT_TRUE(Paints(modal, {"SL", "dL"}, legend, {58, 0}));
    user.MouseUp();
    // The press gave it the focus, so the focus colour replaces the bevel.
    EXPECT_TRUE(Paints(modal, {"FF", "hF"}, legend, {58, 0}));
  });
  modal.SetEnabled(false);
  EXPECT_EQ(PixelOf(modal, 30, 16), 0x878787u);
}

}  // namespace
}  // namespace keelhall

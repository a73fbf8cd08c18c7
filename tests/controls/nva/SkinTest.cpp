/*
 * Writes small skin files, applies them to the form and checks which colours and pictures the
 * controls take over. Apply replaces the whole file and then colours the form, so the tests put
 * their controls there first. Most skins use small numbers as colours, so that an expected value
 * tells which key it came from.
 */
#include "InputFixture.h"
#include "controls/ModalSpeedButton.h"
#include "controls/NVASpeedButton.h"
#include "controls/XPCheckBox.h"
#include "controls/XPComboBox.h"
#include "controls/f_SysSkin.h"
#include "rtl/Files.h"

namespace keelhall {
namespace {

class Skin : public TInputFixture {
 protected:
  // Removes the file so that the next test does not start with this one's skin.
  ~Skin() override { DeleteFileW(GetSkinFileName().c_str()); }

  // Keys from an earlier call are gone unless they are given again. Each pair needs its own line
  // ending.
  void Apply(const std::string& keys) {
    WriteFileBytes(GetSkinFileName(), "[SysSkin]\r\n" + keys);
    ApplySkinColors(*form_);
  }
};

TEST_F(Skin, ReadsTheFileAnewAndTakesWhatItCannotReadForBlack) {
  EXPECT_EQ(GetSysFontColor(), clBlack);
  // Blue is the high byte, so $FF0000 is blue and decimal 255 is red. The key in capitals is found
  // too, and the word "blue" is not a number, which gives black.
  Apply("gclSysFontColor=$FF0000\r\nGCLMODULEBACKCOLOR=255\r\ngclFormTitleFontColor=blue\r\n");
  EXPECT_EQ(GetSysFontColor(), clBlue);
  EXPECT_EQ(GetModuleBackColor(), clRed);
  EXPECT_EQ(GetFormTitleFontColor(), clBlack);
  Apply("gclFormTitleFontColor=$FF000005\r\n");
  EXPECT_EQ(GetSysFontColor(), clBlack);
  // $FF000005 is not a plain colour but the system colour with index 5, clWindow.
  EXPECT_EQ(GetFormTitleFontColor(), clWindow);

  auto& button = Put<TModalSpeedButton>(Bounds(10, 10, 60, 32));
  // The number does not fit into 32 bits and must read as black.
  std::string garbage = "gclMButtonColor=99999999999\r\ngclcheckBoxNormalImg=";
  // 70000 bytes, zeros among them, stand where a picture's name belongs. The unsigned product
  // wraps round from i = 65536 on, which is well defined.
  for (unsigned i = 0; i < 70000; ++i) garbage += static_cast<char>(i * i >> 3);
  Put<TXPCheckBox>(Bounds(10, 50, 60, 32));
  Apply(garbage);
  EXPECT_EQ(PixelOf(button, 8, 8), clBlack);
}

TEST_F(Skin, ColoursNormalAndCancelButtonsOnly) {
  auto& normal = Put<TModalSpeedButton>(Bounds(10, 10, 60, 32));
  auto& cancel = Put<TModalSpeedButton>(Bounds(80, 10, 60, 32));
  cancel.SetButtonKind(mbkCancel);
  auto& other = Put<TModalSpeedButton>(Bounds(150, 10, 60, 32));
  other.SetButtonKind(mbkClose);
  auto& rounded = Put<TNVASpeedButton>(Bounds(220, 10, 60, 32));
  Apply(
      "gclMButtonColor=1\r\ngclMButtonColorWhenDown=2\r\ngclMButtonHotTrackColor=3\r\ngclMButtonShadowColor="
      "4\r\n"
      "gclMbuttonCancelColor=5\r\ngclMButtonCancelColorWhenDown=6\r\ngclMButtonCancelHotTrackColor=7\r\n"
      "gclMButtonCancelShadowColor=8\r\ngclMButtonDisableFontColor=9\r\ngclMButtonFontColor=10\r\n");
  const auto colors = [](TModalSpeedButton& b) {
    return std::vector<TColor>{b.Color(),      b.ColorWhenDown(),    b.HotTrackColor(),    b.ShadowColor(),
                               b.LightColor(), b.BorderFocusColor(), b.DisableFontColor(), b.Font().Color()};
  };
  // Two colours have no key of their own here: LightColor takes the 1 of the button colour and
  // BorderFocusColor the 3 of the hot track colour.
  EXPECT_THAT(colors(normal), testing::ElementsAre(1, 2, 3, 4, 1, 3, 9, 10));
  // The cancel button has its own first four colours and shares the rest, even the 1 and the 3.
  EXPECT_THAT(colors(cancel), testing::ElementsAre(5, 6, 7, 8, 1, 3, 9, 10));
  EXPECT_EQ(PixelOf(cancel, 0, 0), 5u) << "flat, and without a border";
  // A close button and a TNVASpeedButton are on the same form but keep their colour.
  EXPECT_EQ(other.Color(), 0xF48542u);
  EXPECT_EQ(rounded.Color(), 0xF48542u);
}

TEST_F(Skin, ColoursComboBoxes) {
  auto& plain = Put<TXPComboBox>(Bounds(10, 10, 150, 28));
  auto& extended = Put<TXPComboBoxEx>(Bounds(10, 50, 150, 28));
  plain.SetItems({L"甲", L"乙"});
  plain.SetUnSelectButtonColor(clRed);
  EXPECT_EQ(PixelOf(plain, 140, 6), clRed);
  Apply(
      "gclXpCmbDisableColor=1\r\ngclXpCmbSelectBorderColor=2\r\ngclXpCmbUnSelectBorderColor=3\r\n"
      "gclXpCmbDisableBackGroundColor=4\r\ngclXpCmbFocusBorderColor=5\r\n");
  // Applying a skin also replaces the red set above, though no key here names that colour.
  EXPECT_EQ(PixelOf(plain, 140, 6), clWhite);
  const auto borders = [&] { return std::vector<TColor>{PixelOf(plain, 50, 0), PixelOf(extended, 50, 0)}; };
  Drive([&](TUser& user) {
    EXPECT_THAT(borders(), testing::ElementsAre(3, 3));
    user.MoveMouse(At(extended, 140, 14));
    EXPECT_THAT(borders(), testing::ElementsAre(3, 2));
    user.Click(At(plain, 140, 14));
    user.WaitUntil([&] { return plain.DroppedDown(); });
    // With nothing selected, Down goes to the first item.
    user.Press(VK_DOWN);
    user.Press(VK_RETURN);
    EXPECT_EQ(plain.Text(), L"甲");
    // The pointer still rests on the plain box, and the other one has lost its highlight.
    EXPECT_THAT(borders(), testing::ElementsAre(2, 3));
    user.MoveMouse(kAway);
    user.Press(VK_TAB);
    // With the pointer away, the focused box shows its border in 5.
    EXPECT_THAT(borders(), testing::ElementsAre(3, 5));
    extended.SetEnabled(false);
    EXPECT_EQ(PixelOf(extended, 50, 0), 1u);
    user.WaitForPixel(At(extended, 50, 14), 4);
  });
}

TEST_F(Skin, GivesCheckBoxesThePicturesThatLoad) {
  auto& box = Put<TXPCheckBox>(Bounds(10, 10, 100, 21));
  WriteFileBytes(L"broken.png", "\x89PNG, or so it says");
  Apply("gclcheckBoxNormalImg=missing.png\r\ngclcheckBoxCheckImg=broken.png\r\n");
  // Neither file gives a picture, so the space stays at 8 and the box below is drawn without one.
  EXPECT_EQ(box.IconSpace(), 8);
  Drive([&](TUser& user) { user.MoveMouse(box); });
  EXPECT_TRUE(Paints(box, {"HW"}, {{'H', 0x60DFFB}, {'W', clWhite}}, {0, 10}));

  TPNGObject picture;
  FillStrip(picture, {13, 13}, {clRed});
  WriteFileBytes(L"single.png", picture.EncodePng());
  // Five frames side by side, 65x13, with the first one in a colour of its own.
  FillStrip(picture, {13, 13}, {clLime, clBlue, clBlue, clBlue, clBlue});
  WriteFileBytes(L"strip.png", picture.EncodePng());
  Apply("gclcheckBoxNormalImg=single.png\r\ngclcheckBoxCheckImg=strip.png\r\n");
  EXPECT_EQ(box.IconSpace(), 1);
  // The picture starts after the 1 pixel of icon space and is centred vertically: (21 - 13) / 2 =
  // 4.
  EXPECT_EQ(InkBounds(box, box.ClientRect(), clWhite), Bounds(1, 4, 13, 13));
  box.SetChecked(true);
  // The middle of the picture, 1 + 6 and 4 + 6. Lime shows that the first frame is drawn, not the
  // whole strip.
  EXPECT_EQ(PixelOf(box, 7, 10), clLime);
}

}  // namespace
}  // namespace keelhall

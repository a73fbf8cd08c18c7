/*
 * Checks the colour arithmetic behind the frames and then, pixel by pixel, the frames themselves.
 * ExpectFrame gives a frame pair fixed colours, draws it on a teal bitmap as large as a text
 * sketch, compares the pixels through the letters of kLegend and hands back the rectangle left
 * inside. A test therefore states a frame as rows of letters and can check the room it takes from
 * the return value.
 */
#include "controls/ControlFixture.h"
#include "controls/trovCommon.h"

namespace keelhall {
namespace {

TEST(Lightness, ColorsComeApartAndTogether) {
  // The parts are hue, saturation and lightness, in that order, on scales of 240. For RGB(51, 102,
  // 153) the lightness is (51 + 153) * 240 / 510 = 96 and the saturation 102 * 240 / 204 = 120.
  // Rounding to that scale loses detail, so the way back may miss by a few units, and the third
  // column pins what comes out.
  const std::tuple<TColor, THLSColor, TColor> cases[] = {
      {clWhite, {0, 0, 240}, clWhite},
      {clBlack, {0, 0, 0}, clBlack},
      {clRed, {0, 240, 120}, clRed},
      {clYellow, {40, 240, 120}, RGB(254, 255, 0)},
      {clLime, {80, 240, 120}, RGB(0, 255, 2)},
      {clAqua, {120, 240, 120}, RGB(0, 252, 255)},
      {clBlue, {160, 240, 120}, RGB(4, 0, 255)},
      {clFuchsia, {200, 240, 120}, RGB(255, 0, 250)},
      {RGB(255, 0, 1), {240, 240, 120}, RGB(255, 6, 0)},
      {RGB(51, 102, 153), {140, 120, 96}, RGB(51, 101, 153)},
      // Saturations of exactly 22.5 and 52.5.
      {RGB(35, 29, 29), {0, 22, 30}, RGB(35, 29, 29)},
      {RGB(39, 25, 25), {0, 52, 30}, RGB(39, 25, 25)},
  };
  for (const auto& [color, parts, rebuilt] : cases) {
    EXPECT_EQ(ColorToHLS240(color), parts) << std::hex << color;
    EXPECT_EQ(HLS240ToColor(parts), rebuilt) << std::hex << color;
  }
}

TEST(Lightness, ShiftsStopAtBlackAndWhite) {
  // clGray has lightness 120, so 30 more gives 150, and 150 * 255 / 240 is 159, or 0x9F. An
  // adjustment counts by its remainder after division by 256: 286 acts as 30, and INT_MIN as 0. A
  // remainder of 200 passes the end of the scale and stops at white.
  const std::pair<int, TColor> cases[] = {{30, 0x9F9F9F}, {-30, 0x606060}, {286, 0x9F9F9F},  {-286, 0x606060},
                                          {200, clWhite}, {-200, clBlack}, {INT_MIN, clGray}};
  for (const auto& [adjustment, result] : cases)
    EXPECT_EQ(ShiftLightness(clGray, adjustment), result) << adjustment;
  // A shift of zero hands back the system colour itself, while a shift of 9 works on its resolved
  // RGB value.
  EXPECT_EQ(ShiftLightness(clBtnShadow, 0), clBtnShadow);
  EXPECT_EQ(ShiftLightness(clBtnShadow, 9), RaiseLightness(ColorToRGB(clBtnShadow), 9));
}

const TLegend kLegend = {{'.', clTeal},         {'F', 0x9F9F9F},     {'B', clBlue},    {'H', clYellow},
                         {'S', clMaroon},       {'C', clLime},       {'P', clRed},     {'s', clBtnShadow},
                         {'h', clBtnHighlight}, {'d', cl3DDkShadow}, {'l', cl3DLight}, {'t', clBtnText}};

// Draws the frame on a bitmap of the sketch's size, and returns what it left inside.
TRect ExpectFrame(TFramePair frame, const TSketch& sketch) {
  // The caller's colours are overwritten, so that a letter has the same role in every sketch. 'F'
  // is clGray raised by 30.
  frame.BorderColor = clBlue;
  frame.BorderHighlight = clYellow;
  frame.BorderShadow = clMaroon;
  frame.FlatColor = clGray;
  frame.FlatColorAdjustment = 30;
  frame.Color = clLime;
  frame.ParentColor = clRed;
  // The first row sets the width, so a sketch needs at least one row, and rows of equal length.
  const TRect bounds(0, 0, sketch[0].size(), sketch.size());
  TBitmap bitmap(bounds.Size());
  // Teal is none of the colours set above, so a '.' shows that the frame left the pixel alone.
  bitmap.Canvas().FillRect(bounds, clTeal);
  const TRect inner = DrawFramePair(bitmap.Canvas(), bounds, frame);
  EXPECT_TRUE(Shows(bitmap.Canvas(), sketch, kLegend)) << testing::PrintToString(sketch);
  return inner;
}

TEST(Frames, EachStyleDrawsItsPixelsInTheRoomThatItClaims) {
  const std::pair<TFrameStyleEx, TSketch> cases[] = {
      {fsNone, {".....", ".....", ".....", ".....", "....."}},
      {fsFlat, {"FFFFF", "F...F", "F...F", "F...F", "FFFFF"}},
      {fsGroove, {"ssssh", "shhsh", "sh.sh", "ssssh", "hhhhh"}},
      {fsBump, {"hhhhs", "hsshs", "hs.hs", "hhhhs", "sssss"}},
      {fsLowered, {"ssssh", "sddlh", "sd.lh", "slllh", "hhhhh"}},
      {fsButtonDown, {"ttttt", "tssst", "ts.st", "tssst", "ttttt"}},
      {fsRaised, {"lllld", "lhhsd", "lh.sd", "lsssd", "ddddd"}},
      {fsButtonUp, {"hhhhd", "hllsd", "hl.sd", "hsssd", "ddddd"}},
      {fsStatus, {"SSSSH", "S...H", "S...H", "S...H", "HHHHH"}},
      {fsPopup, {"HHHHS", "H...S", "H...S", "H...S", "SSSSS"}},
      {fsFlatBold, {"FFFFF", "FFFFF", "FF.FF", "FFFFF", "FFFFF"}},
      {fsFlatRounded, {"PPFPP", "PFCFP", "FC.CF", "PFCFP", "PPFPP"}},
  };
  for (const auto& [style, sketch] : cases) {
    const int thickness = FrameThickness(style, 1);
    EXPECT_EQ(ExpectFrame({.BorderOuter = style}, sketch),
              TRect(0, 0, 5, 5).Inflated(-thickness, -thickness));
  }
}

TEST(Frames, OnlyTheChosenSidesAreDrawnAndTakeRoom) {
  // From the bottom up, the flat band takes one row, the border one and the status band two, as
  // BevelWidth widens the status band but not the flat one. That leaves 5 - 4 = 1 row.
  EXPECT_EQ(ExpectFrame({.BorderOuter = fsFlat,
                         .BorderInner = fsStatus,
                         .BorderWidth = 1,
                         .Sides = {sdBottom},
                         .BevelWidth = 2},
                        {"...", "HHH", "HHH", "BBB", "FFF"}),
            TRect(0, 0, 3, 1));
  ExpectFrame({.BorderOuter = fsGroove, .Sides = {sdTop, sdBottom}},
              {"ssss", "hhhh", "....", "ssss", "hhhh"});
  ExpectFrame({.BorderOuter = fsGroove, .Sides = {sdLeft, sdRight}}, {"sh.sh", "sh.sh", "sh.sh"});
  ExpectFrame({.BorderOuter = fsFlatRounded, .Sides = {sdLeft, sdTop}}, {"PPFF", "PFCC", "FC..", "FC.."});

  TBitmap bitmap(TSize(3, 3));
  // clNone draws no line, yet its sides still take their pixel of room.
  EXPECT_EQ(DrawSideLines(bitmap.Canvas(), {0, 0, 3, 3}, clNone, clRed, kAllSides), TRect(1, 1, 2, 2));
  EXPECT_TRUE(Shows(bitmap.Canvas(), {"..P", "..P", "PPP"}, {{'.', clWhite}, {'P', clRed}}));
}

TEST(Frames, RoundedCornersShowWhatLiesOnEitherSide) {
  ExpectFrame({.BorderOuter = fsFlatRounded, .BorderWidth = 1},
              {"PPFPP", "PFBFP", "FBBBF", "PFBFP", "PPFPP"});
  // SeeThrough leaves out the parent's and the panel's own colour at the corners. The border
  // colour is still painted, as the next sketch shows.
  ExpectFrame({.BorderOuter = fsFlatRounded, .SeeThrough = true},
              {"..F..", ".F.F.", "F...F", ".F.F.", "..F.."});
  ExpectFrame({.BorderOuter = fsFlatRounded, .BorderWidth = 1, .SeeThrough = true},
              {"..F..", ".FBF.", "FBBBF", ".FBF.", "..F.."});
  ExpectFrame({.BorderInner = fsFlatRounded}, {"BBFBB", "BFCFB", "FC.CF", "BFCFB", "BBFBB"});
  ExpectFrame({.BorderInner = fsFlatRounded, .SeeThrough = true},
              {"BBFBB", "BF.FB", "F...F", "BF.FB", "BBFBB"});
}

}  // namespace
}  // namespace keelhall

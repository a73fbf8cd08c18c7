/*
 * Paints gradients into bitmaps and checks their colours, coverage and clipping. TPainted fills
 * itself on construction, so a test can make one and read it at once, by pixel through At or by
 * tally through Count. The two colours tie the tests together: on the way from kStart to kStop red
 * and green add up to 200 and blue stays 40, so a pixel that was missed gives itself away.
 */
#include "controls/ControlFixture.h"
#include "controls/trovGrafx.h"

namespace keelhall {
namespace {

constexpr TColor kStart = RGB(200, 0, 40);
constexpr TColor kStop = RGB(0, 200, 40);

std::vector<TGradientDirection> AllDirections() {
  std::vector<TGradientDirection> all;
  // Relies on the enumerators from gdDiagonalUp to gdBigSquareBox being consecutive.
  for (int i = gdDiagonalUp; i <= gdBigSquareBox; ++i) all.push_back(static_cast<TGradientDirection>(i));
  return all;
}

// A gradient on a black bitmap of its own size.
struct TPainted : TBitmap {
  TPainted(TSize size, TGradientDirection direction, TColor start = kStart, TColor stop = kStop,
           uint8_t color_steps = 1)
      : TBitmap(size, pf32bit) {
    PaintGradient(Canvas(), {{}, size}, direction, start, stop, color_steps);
  }

  TColor At(int x, int y) { return Canvas().Pixel(x, y); }
  int Count(const std::function<bool(TPixel)>& wanted) {
    int count = 0;
    for (int y = 0; y < Height(); ++y) count += std::ranges::count_if(Pixels(y), wanted);
    return count;
  }
};

TEST(Gradient, EachDirectionHasItsColorsInItsPlaces) {
  // Samples on a grid of five by five: 'a' is near the start colour, 'z' near the stop colour, 'm' half way.
  const std::pair<TGradientDirection, TSketch> cases[] = {
      {gdDiagonalUp, {"m...z", ".m...", "..m..", "...m.", "a...m"}},
      {gdDiagonalDown, {"a...m", "...m.", "..m..", ".m...", "m...z"}},
      {gdHorizontalEnd, {"aaaaa", ".....", "mmmmm", ".....", "zzzzz"}},
      {gdHorizontalCenter, {"aaaaa", "mmmmm", "zzzzz", "mmmmm", "aaaaa"}},
      {gdHorizontalBox, {"aaaaa", "ammma", "azzza", "ammma", "aaaaa"}},
      {gdVerticalEnd, {"a.m.z", "a.m.z", "a.m.z", "a.m.z", "a.m.z"}},
      {gdVerticalCenter, {"amzma", "amzma", "amzma", "amzma", "amzma"}},
      {gdVerticalBox, {"aaaaa", "amzma", "amzma", "amzma", "aaaaa"}},
      {gdSquareBox, {"aaaaa", "ammma", "amzma", "ammma", "aaaaa"}},
      {gdBigSquareBox, {"aaaaa", "azzza", "azzza", "azzza", "aaaaa"}},
  };
  // Green alone tells how far along a pixel is, as it climbs from 0 to 200 while blue stands
  // still.
  const std::map<char, int> greens = {{'a', 0}, {'m', 100}, {'z', 200}};
  for (const auto& [direction, sketch] : cases) {
    // Steps of 100 and 75 pixels put the last sample at (400, 300), the far corner of 401 by 301.
    TPainted painted({401, 301}, direction);
    for (int i = 0; i < 25; ++i) {
      const auto green = greens.find(sketch[i / 5][i % 5]);
      if (green == greens.end()) continue;
      EXPECT_NEAR(GetGValue(painted.At(i % 5 * 100, i / 5 * 75)), green->second, 6)
          << direction << " at " << i;
    }
  }
}

TEST(Gradient, LinearBandsHaveExactColors) {
  TPainted rows({100, 50}, gdHorizontalEnd);
  for (int y = 0; y < 50; ++y) {
    // Row y is (y + 1) / 50 of the way: the first already lies one step past kStart, with green 4,
    // and the last, with 4 * 49 + 4 = 200, is exactly kStop.
    const TPixel color{
        .blue = 40, .green = static_cast<uint8_t>(4 * y + 4), .red = static_cast<uint8_t>(196 - 4 * y)};
    EXPECT_EQ(rows.At(0, y), RGB(color.red, color.green, color.blue));
    EXPECT_THAT(rows.Pixels(y), testing::Each(rows.Pixels(y)[0]));
  }

  TPainted columns({101, 20}, gdVerticalCenter, clBtnShadow, kStop);
  EXPECT_EQ(columns.At(50, 19), kStop);
  EXPECT_EQ(columns.At(100, 19), ColorToRGB(clBtnShadow));

  // 5 is a width, and 60 a number of bands that comes to the same width.
  for (const uint8_t color_steps : {5, 60}) {
    // Ten columns in bands of five make two bands, at 1/2 and 2/2 of the way.
    TPainted coarse({10, 1}, gdVerticalEnd, kStart, kStop, color_steps);
    EXPECT_TRUE(Shows(coarse.Canvas(), {"mmmmmzzzzz"}, {{'m', RGB(100, 100, 40)}, {'z', kStop}}));
  }
}

TEST(Gradient, NoPixelIsLeftOutAtAnySize) {
  // Colours that are close make wide bands, the last of which must still reach the edge.
  for (const TColor stop : {kStop, TColor{RGB(197, 3, 40)}}) {
    for (const TGradientDirection direction : AllDirections()) {
      for (const int width : {0, 1, 2, 3, 4, 6, 7, 61}) {
        for (const int height : {0, 1, 2, 3, 4, 5, 40}) {
          TPainted painted({width, height}, direction, kStart, stop);
          // Untouched pixels are still black and fail on blue. The sum may be off by one, which
          // leaves room for rounding.
          EXPECT_EQ(
              painted.Count([](TPixel p) { return p.blue != 40 || std::abs(p.red + p.green - 200) > 1; }), 0)
              << direction << " at " << width << " by " << height;
        }
      }
    }
  }
  // A box only four rows high and a centred gradient only one column wide still show the start
  // colour in their middle.
  EXPECT_EQ(TPainted({40, 4}, gdVerticalBox).At(20, 2), kStart);
  EXPECT_EQ(TPainted({1, 9}, gdVerticalCenter).At(0, 4), kStart);
}

TEST(Gradient, EqualColorsMakeAPlainFill) {
  for (const TGradientDirection direction : AllDirections()) {
    const bool diagonal = direction <= gdDiagonalDown;
    // The bitmap starts out black, so this counts the painted pixels. With equal colours a
    // diagonal fill covers one row and one column less, 29 * 19 = 551 pixels, where the other
    // directions cover all 600.
    EXPECT_EQ(TPainted({30, 20}, direction, kStart, kStart).Count([](TPixel p) {
      return p.green == 0 && p.red == 200;
    }),
              diagonal ? 29 * 19 : 30 * 20)
        << direction;
  }
}

TEST(Gradient, AClippedPartMatchesTheWhole) {
  const TRect part(37, 21, 90, 26);
  for (const TGradientDirection direction : AllDirections()) {
    TPainted whole({120, 70}, direction);
    TBitmap clipped(TSize(140, 90));
    const TSavedDC saved(clipped.Canvas().Handle());
    saved.Clip(part);
    // The gradient is offset by (10, 5), so pixel (37, 21) here must equal (27, 16) of the whole.
    // Bands have to be placed from the full bounds and not from the clipped part, or the colours
    // would shift.
    PaintGradient(clipped.Canvas(), Bounds(10, 5, 120, 70), direction, kStart, kStop, 1);
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) {
        ASSERT_EQ(clipped.Canvas().Pixel(x, y), whole.At(x - 10, y - 5))
            << direction << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace keelhall

/*
 * Draws on small bitmaps and checks the pixels, mostly by turning a whole bitmap into text with
 * Sketch and comparing it with the expected picture. New bitmaps are expected to start white, so
 * untouched pixels appear as dots. Other tests watch device context state, handle counts and
 * change events, where a mistake would not show in the pixels.
 */
#include "gui/Canvas.h"

#include <gtest/gtest.h>

#include "gui/Bitmap.h"

namespace keelhall {
namespace {

// A row after each "/": "." is white, "#" black, and R, G and B the pure colours.
std::string Sketch(TBitmap& bitmap) {
  std::string sketch;
  for (int y = 0; y < bitmap.Height(); ++y) {
    sketch += '/';
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.Canvas().Pixel(x, y);
      sketch += c == clWhite   ? '.'
                : c == clBlack ? '#'
                : c == clRed   ? 'R'
                : c == clLime  ? 'G'
                : c == clBlue  ? 'B'
                               : '?';
    }
  }
  return sketch;
}

TEST(Canvas, DrawsWithThePenAndBrushOfTheMoment) {
  TBitmap bitmap({6, 4});
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().SetColor(clRed);
  canvas.Brush().SetColor(clLime);
  canvas.Rectangle({0, 0, 4, 3});
  canvas.Pen().SetColor(clBlue);
  // A line leaves out its end point: this one covers rows 0 to 2, and the next starts at (5, 3) to
  // fill the corner and stops at x = 2.
  canvas.Line({5, 0}, {5, 3});
  canvas.Line({5, 3}, {1, 3});
  EXPECT_EQ(Sketch(bitmap), "/RRRR.B/RGGR.B/RRRR.B/..BBBB");

  canvas.Brush().SetStyle(bsClear);
  // With a clear brush this fills nothing, and the rectangle below gets only its outline, so its
  // centre stays green. The last fill names its own colour and therefore works despite the clear
  // style.
  canvas.FillRect({0, 0, 6, 4});
  canvas.Rectangle({0, 0, 3, 3});
  canvas.FillRect({4, 0, 6, 1}, clBlack);
  EXPECT_EQ(Sketch(bitmap), "/BBBR##/BGBR.B/BBBR.B/..BBBB");
}

TEST(Canvas, TextLiesOnTheBrushUnlessThatIsClear) {
  TBitmap bitmap({40, 20});
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clRed);
  canvas.TextOut(0, 0, L"  ");
  // Spaces have no ink, so red here can only be the text background. It ends with the measured
  // width: one pixel beyond is still white.
  EXPECT_EQ(canvas.Pixel(canvas.TextWidth(L"  ") - 1, 1), clRed);
  EXPECT_EQ(canvas.Pixel(canvas.TextWidth(L"  ") + 1, 1), clWhite);

  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(clBlue);
  canvas.Font().SetHeight(-20);
  // The right edge of the clipping rectangle is exclusive: x = 25 may be painted, x = 29 may not.
  canvas.TextRect({20, 0, 28, 20}, 20, 0, L"██");
  EXPECT_EQ(canvas.Pixel(25, 10), clBlue);
  EXPECT_EQ(canvas.Pixel(29, 10), clWhite);
}

TEST(Canvas, LeavesABorrowedDeviceContextAsItWasAndKeepsNoHandles) {
  TBitmap bitmap({20, 20});
  const HDC dc = bitmap.Canvas().Handle();
  const auto state = [&] {
    return std::tuple(GetCurrentObject(dc, OBJ_PEN), GetCurrentObject(dc, OBJ_BRUSH),
                      GetCurrentObject(dc, OBJ_FONT), GetTextColor(dc), GetBkColor(dc), GetBkMode(dc));
  };
  const auto before = state();
  const long handles = LiveHandleCount();
  {
    TCanvas canvas(dc);
    canvas.Font().SetColor(clRed);
    canvas.Brush().SetColor(clBlue);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle({0, 0, 9, 9});
    canvas.DrawText(L"税", {0, 0, 20, 20}, DT_CENTER);
    // Compared while the canvas still exists, so the context must be restored after drawing and
    // not just by the destructor. The handle count is taken after the block, when the canvas has
    // to have released its pen, brush and font.
    EXPECT_EQ(state(), before);
  }
  EXPECT_EQ(LiveHandleCount(), handles);
  EXPECT_THROW(TCanvas().SetPixel(0, 0, clRed), EInvalidOperation);
}

TEST(Font, ReportsRealChangesOnceAndMeasuresWithThem) {
  TFont font;
  int changes = 0;
  font.OnChange = [&](TObject*) { ++changes; };
  const int small = font.TextExtent(L"申报").cx;

  TFont large;
  large.SetSize(18);
  large.SetStyle({fsBold});
  font.Assign(large);
  font.Assign(large);
  // At 96 dots per inch, 18 points are 18 * 96 / 72 = 24 pixels, so this height is already set and
  // must not count as a change. Neither must the second Assign.
  font.SetHeight(-24);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(font.Size(), 18);
  EXPECT_GT(font.TextExtent(L"申报").cx, 2 * small - 1);
  EXPECT_THROW(font.Assign(TPen()), EConvertError);
}

TEST(Bitmap, KeepsItsPixelsWhenResizedAndCountsRowsFromTheTop) {
  TBitmap bitmap({3, 2});
  // A row holds three bytes per pixel, blue first. Clearing bytes 3 and 4 removes blue and green
  // from the pixel at x = 1, which turns white into red.
  bitmap.ScanLine(1)[3] = 0;
  bitmap.ScanLine(1)[4] = 0;
  bitmap.SetSize({2, 3});
  bitmap.Canvas().SetPixel(0, 2, clBlue);
  EXPECT_EQ(Sketch(bitmap), "/../.R/B.");
  // Two pixels give 2 * 3 = 6 bytes; the padding that Windows adds to a row is not part of the
  // span.
  EXPECT_EQ(bitmap.ScanLine(2).size(), 6u);
  EXPECT_THROW(bitmap.ScanLine(3), ERangeError);
  EXPECT_THROW(bitmap.SetSize({100000, 100000}), EInvalidGraphic);
}

TEST(Bitmap, DrawsStretchedTiledAndWithoutItsTransparentColour) {
  TBitmap glyph({2, 1});
  glyph.Canvas().SetPixel(0, 0, clLime);
  glyph.Canvas().SetPixel(1, 0, clRed);
  TBitmap target({6, 3});
  target.Canvas().StretchDraw({0, 0, 4, 1}, glyph);
  // The last tile is cut off: columns 1 to 3 receive green, red, green.
  target.Canvas().TileDraw({1, 1, 4, 2}, glyph);
  glyph.SetTransparent(true);
  // Green counts as transparent here, so only the red pixel arrives, at x = 3.
  target.Canvas().Draw(2, 2, glyph);
  target.Canvas().Draw(0, 0, TBitmap());
  EXPECT_EQ(Sketch(target), "/GGRR../.GRG../...R..");
}

}  // namespace
}  // namespace keelhall

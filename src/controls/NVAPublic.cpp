/*
 * Draws rounded frames and corners pixel by pixel and sets up the common font. DrawRoundFrame
 * works its corners out from two colours, while DrawRoundCorners either calls it or copies a ready
 * table, depending on the button's kind, state and frame colour. The corners go over what is
 * already on the canvas, so anything filled in later would cover them.
 */
#include "controls/NVAPublic.h"

namespace keelhall {
namespace {

// The four corners side by side, as they lie on the button, blended into a white surround.
constexpr TColor kBlueCorners[8][8] = {
    {0xFFFFFF, 0xFCF2EC, 0xE69C70, 0xDE7F44, 0xDE7F44, 0xE59868, 0xF9E9DF, 0xFFFFFF},
    {0xFCF2EC, 0xDE7E43, 0xDA7435, 0xDB7435, 0xDB7435, 0xDA7435, 0xDE7F46, 0xF9E9DF},
    {0xE69C70, 0xDA7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xE18A54},
    {0xDC793C, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435},
    {0xDB7638, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435},
    {0xE28E5B, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDE7F44},
    {0xF6DCCC, 0xDD7D41, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDD7D41, 0xF2D0BC},
    {0xFFFFFF, 0xF5D8C6, 0xDD7C40, 0xDB7435, 0xDB7435, 0xDC793C, 0xF1CCB5, 0xFFFFFF},
};

constexpr TColor kGreyCorners[6][6] = {
    {0xFFFFFF, 0xFBF9F9, 0xEBE8E7, 0xEBE7E6, 0xF8F8F6, 0xFFFFFF},
    {0xFBF9F9, 0xE9E6E4, 0xF0ECEB, 0xF1EDEC, 0xEBE6E4, 0xF8F8F6},
    {0xEBE8E7, 0xF0ECEB, 0xF5F2F0, 0xF5F2F0, 0xF2EFED, 0xE9E6E4},
    {0xEAE6E5, 0xF2EEED, 0xF5F2F0, 0xF5F2F0, 0xF3F1EE, 0xE9E5E4},
    {0xF5F3F3, 0xEAE7E5, 0xF4F0EE, 0xF5F1EF, 0xECE8E6, 0xF3F0F0},
    {0xFFFFFF, 0xF3F1F1, 0xE8E5E4, 0xE9E5E4, 0xF2EEEE, 0xFFFFFF},
};

// The table is split in half both ways. With 8 columns and a rectangle from 0 to 100, columns 0 to
// 3 land on 0 to 3, and columns 4 to 7 on 96 to 99.
template <int Side>
void DrawCornerTable(TCanvas& canvas, const TRect& rect, const TColor (&table)[Side][Side]) {
  for (int row = 0; row < Side; ++row) {
    const int y = row < Side / 2 ? rect.top + row : rect.bottom - Side + row;
    for (int column = 0; column < Side; ++column) {
      const int x = column < Side / 2 ? rect.left + column : rect.right - Side + column;
      canvas.SetPixel(x, y, table[row][column]);
    }
  }
}

}  // namespace

void DrawRoundFrame(TCanvas& canvas, const TRect& rect, TColor inner_color, TColor outer_color) {
  if (rect.Empty()) return;
  canvas.FrameRect(rect, outer_color);
  canvas.FrameRect(rect.Inflated(-1, -1), inner_color);

  // A corner is made of diagonals, counted from its outermost pixel.
  const TColor diagonals[] = {clWhite, clWhite, clWhite, outer_color, inner_color, outer_color};
  const auto draw_corner = [&](int x, int y, int step_x, int step_y) {
    for (int row = 0; row < 4; ++row) {
      // Row and column add up to the diagonal: 0 to 2 are white, 3 and 5 take the outer colour and
      // 4 the inner. The pixel at row 3, column 3 would be diagonal 6 and is left as it was.
      for (int column = 0; column < 4 && row + column < std::ssize(diagonals); ++column) {
        canvas.SetPixel(x + column * step_x, y + row * step_y, diagonals[row + column]);
      }
    }
  };
  // The steps lead inwards from each corner. A rectangle's right and bottom lie just outside it,
  // hence the - 1. The frames come first, since they would overwrite the corners.
  draw_corner(rect.left, rect.top, 1, 1);
  draw_corner(rect.left, rect.bottom - 1, 1, -1);
  draw_corner(rect.right - 1, rect.bottom - 1, -1, -1);
  draw_corner(rect.right - 1, rect.top, -1, 1);
}

// On purpose: the corners are rounded at the rectangle's own edges, so no square edge shows beside them.
void DrawRoundCorners(TCanvas& canvas, const TRect& rect, TColor frame_color, TColor ring_color,
                      TModalButtonKind kind, bool enabled) {
  // A disabled button of these kinds goes by its frame colour, like the other kinds. With neither
  // of the two colours below, nothing is drawn.
  if (enabled && (kind == mbkCancel || kind == mbkClose || kind == mbkNext)) {
    DrawRoundFrame(canvas, rect, frame_color, ring_color);
  } else if (frame_color == kAccentColor) {
    DrawCornerTable(canvas, rect, kBlueCorners);
  } else if (frame_color == kDisabledFrameColor) {
    DrawCornerTable(canvas, rect, kGreyCorners);
  }
}

void SetDefaultFont(TFont& font) {
  font.SetName(L"微软雅黑");
  // A negative height asks for characters 14 pixels high, without the font's internal leading.
  font.SetHeight(-14);
  font.SetColor(kTextColor);
  font.SetCharset(GB2312_CHARSET);
}

}  // namespace keelhall

#include "controls/trovGrafx.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "frame/f_Logging.h"
#include "gui/Bitmap.h"
#include "gui/CustomControl.h"

namespace keelhall {
namespace {

// Colours and positions advance in 16.16 fixed point.
constexpr int64_t kOne = 65536;
// A linear gradient is painted this wide and then copied.
constexpr int kStripWidth = 8;

// On purpose: a value that goes from one whole number to another in equal steps, and stops there, so that
// rounding never carries a colour channel past its end, where it would wrap round.
class TRamp {
 public:
  TRamp(int from, int to, int steps)
      : from_(from), to_(to), step_(steps > 0 ? (to - from) * kOne / steps : 0) {}

  int At(int step) const {
    const int64_t value = (from_ * kOne + step * step_) / kOne;
    return static_cast<int>(std::clamp<int64_t>(value, std::min(from_, to_), std::max(from_, to_)));
  }

 private:
  int from_;
  int to_;
  int64_t step_;
};

// The steps from one colour to another, joined into bands that take one fill each.
class TColorRamp {
 public:
  TColorRamp(COLORREF from, COLORREF to, int steps, int min_band)
      : red_(GetRValue(from), GetRValue(to), steps),
        green_(GetGValue(from), GetGValue(to), steps),
        blue_(GetBValue(from), GetBValue(to), steps),
        min_band_(min_band) {}

  // Calls `paint(color, begin, end)` for the bands of the next `steps` steps, which it counts from 0.
  template <class Paint>
  void Advance(int steps, Paint paint) {
    for (int begin = 0, end = 0; begin < steps; begin = end) {
      const COLORREF color = At(begin);
      end = std::min(begin + min_band_, steps);
      while (end < steps && At(end) == color) ++end;
      paint(color, begin, end);
    }
    done_ += steps;
  }

 private:
  COLORREF At(int step) const {
    step += done_;
    return RGB(red_.At(step), green_.At(step), blue_.At(step));
  }

  TRamp red_;
  TRamp green_;
  TRamp blue_;
  int min_band_;
  int done_ = 0;
};

struct TGradient {
  TSize size;
  COLORREF start;
  COLORREF stop;
  uint8_t color_steps;

  int MinBand(int scale = 255) const {
    return color_steps > 8 ? scale / color_steps + 1 : std::max<int>(color_steps, 1);
  }
};

void FillWithStartColor(TCanvas& canvas, const TGradient& gradient) {
  canvas.FillRect({{}, gradient.size}, gradient.start);
}

// Paints the strip along the top edge or, for rows, along the left one.
void PaintLinearBands(TCanvas& canvas, const TGradient& gradient, bool rows, bool centered) {
  const auto paint_run = [&](int low, int high, COLORREF high_color, COLORREF low_color) {
    TColorRamp colors(high_color, low_color, high - low, gradient.MinBand());
    colors.Advance(high - low, [&](COLORREF color, int begin, int end) {
      const int from = high - end, to = high - begin;
      canvas.FillRect(rows ? TRect(0, from, kStripWidth, to) : TRect(from, 0, to, kStripWidth), color);
    });
  };
  const int length = rows ? gradient.size.cy : gradient.size.cx;
  if (centered && length < 2) return paint_run(0, length, gradient.start, gradient.start);
  const int turn = centered ? length / 2 + 1 : length;
  paint_run(0, turn, gradient.stop, gradient.start);
  paint_run(turn, length, gradient.start, gradient.stop);
}

// Repeats the block at the top left over the whole size.
void GrowByDoubling(HDC dc, TSize total, TSize filled) {
  for (; filled.cy < total.cy; filled.cy *= 2) {
    BitBlt(dc, 0, filled.cy, filled.cx, std::min(filled.cy, total.cy - filled.cy), dc, 0, 0, SRCCOPY);
  }
  for (; filled.cx < total.cx; filled.cx *= 2) {
    BitBlt(dc, filled.cx, 0, std::min(filled.cx, total.cx - filled.cx), total.cy, dc, 0, 0, SRCCOPY);
  }
}

void MirrorQuadrant(HDC dc, TSize size) {
  const int half_width = size.cx / 2, half_height = size.cy / 2, odd = half_width % 2;
  StretchBlt(dc, 0, size.cy - 1, half_width + 1, -half_height, dc, 0, 0, half_width, half_height, SRCCOPY);
  StretchBlt(dc, size.cx - 1, 0, -(half_width + odd), size.cy, dc, 0, 0, std::max(half_width - odd, 1),
             size.cy, SRCCOPY);
}

// Paints L-shaped bands from the middle outward into the top left quadrant, and mirrors that. The inset is
// how far the stop colour reaches from the middle.
void PaintBoxBands(TCanvas& canvas, const TGradient& gradient, TSize inset) {
  const TPoint middle((gradient.size.cx + 1) / 2, (gradient.size.cy + 1) / 2);
  const TPoint first(middle.x - 1 - inset.cx, middle.y - 1 - inset.cy);
  if (first.x < 1 || first.y < 1) return FillWithStartColor(canvas, gradient);

  const int steps = std::max(first.x, first.y) + 1;
  const TRamp x(first.x, 0, steps), y(first.y, 0, steps);
  TPoint previous = middle;
  TColorRamp colors(gradient.stop, gradient.start, steps, gradient.MinBand(256));
  colors.Advance(steps, [&](COLORREF color, int, int end) {
    const TPoint corner(x.At(end), y.At(end));
    canvas.FillRect({corner.x, corner.y, middle.x, previous.y}, color);
    canvas.FillRect({corner.x, previous.y, previous.x, middle.y}, color);
    previous = corner;
  });
  MirrorQuadrant(canvas.Handle(), gradient.size);
}

// A cut line sweeps from a bottom corner to the opposite top one, and each band is what it has crossed.
void PaintDiagonalBands(TCanvas& canvas, const TGradient& gradient, bool up) {
  const int width = gradient.size.cx, height = gradient.size.cy;
  canvas.Pen().SetStyle(psClear);
  if (gradient.start == gradient.stop) {
    canvas.Brush().SetColor(gradient.start);
    return canvas.Rectangle({0, 0, width, height});
  }

  const int steps = static_cast<int>(std::hypot(width, height)) + 1, half = steps / 2;
  const int near_side = up ? 0 : width, far_side = width - near_side;
  const TRamp x(near_side, far_side, half), y(height, 0, half);
  TColorRamp colors(up ? gradient.start : gradient.stop, up ? gradient.stop : gradient.start, steps,
                    gradient.MinBand());
  // One end of the line runs up a side, the other along the bottom or the top edge.
  const auto sweep = [&](int side, int edge) {
    colors.Advance(half + 1, [&](COLORREF color, int begin, int end) {
      const TPoint corners[] = {
          {side, y.At(begin)}, {side, y.At(end)}, {x.At(end), edge}, {x.At(begin), edge}};
      canvas.Brush().SetColor(color);
      canvas.Polygon(corners);
    });
  };
  sweep(near_side, height);
  sweep(far_side, 0);
}

// Nothing for a gradient that is no box.
std::optional<TSize> BoxInset(TGradientDirection direction, TSize size) {
  switch (direction) {
    case gdHorizontalBox:
      return TSize(size.cx / 4, 0);
    case gdVerticalBox:
      return TSize(0, size.cy / 4);
    case gdSquareBox:
      return TSize();
    case gdBigSquareBox:
      return TSize(size.cx / 4, size.cy / 4);
    default:
      return std::nullopt;
  }
}

// The bitmap is the part of the gradient that starts at `origin`.
void PaintSweptPart(TBitmap& bitmap, TPoint origin, const TGradient& gradient, TGradientDirection direction) {
  TCanvas& canvas = bitmap.Canvas();
  const bool rows = direction == gdHorizontalEnd || direction == gdHorizontalCenter;
  const bool columns = direction == gdVerticalEnd || direction == gdVerticalCenter;
  {
    const TSavedDC saved(canvas.Handle());
    saved.MoveOrigin(rows ? 0 : -origin.x, columns ? 0 : -origin.y);
    if (!rows && !columns) return PaintDiagonalBands(canvas, gradient, direction == gdDiagonalUp);
    PaintLinearBands(canvas, gradient, rows,
                     direction == gdHorizontalCenter || direction == gdVerticalCenter);
  }
  GrowByDoubling(canvas.Handle(), bitmap.Size(),
                 rows ? TSize(kStripWidth, bitmap.Height()) : TSize(bitmap.Width(), kStripWidth));
}

// The part of the rectangle that painting can change.
TRect VisiblePart(HDC dc, const TRect& rect) {
  TRect clip, visible;
  if (GetClipBox(dc, &clip) == ERROR) return rect;
  IntersectRect(&visible, &rect, &clip);
  return visible;
}

// Null when the memory for it cannot be had.
std::unique_ptr<TBitmap> TryCreateBitmap(TSize size) {
  try {
    return std::make_unique<TBitmap>(size, pf32bit);
  } catch (const Exception&) {
    DebugLogAndGoOn(L"TryCreateBitmap");
    return nullptr;
  }
}

// Through a bitmap, so that the parent's erasing does not show before its painting.
void PaintParentWithoutFlicker(TWinControl& control, HDC dc) {
  const TRect area = VisiblePart(dc, control.ClientRect());
  const std::unique_ptr<TBitmap> image = TryCreateBitmap(area.Size());
  if (!image) return control.PaintParentTo(dc);
  {
    const TSavedDC saved(image->Canvas().Handle());
    saved.MoveOrigin(-area.left, -area.top);
    control.PaintParentTo(image->Canvas().Handle());
  }
  TCanvas(dc).Draw(area.left, area.top, *image);
}

}  // namespace

void PaintGradient(TCanvas& canvas, const TRect& rect, TGradientDirection direction, TColor start_color,
                   TColor stop_color, uint8_t color_steps) {
  const TSize size(std::abs(rect.Width()), std::abs(rect.Height()));
  const TGradient gradient{size, ColorToRGB(start_color), ColorToRGB(stop_color), color_steps};
  // A transparent child has the whole gradient painted for the sake of its own small part.
  const TRect visible = VisiblePart(canvas.Handle(), {rect.TopLeft(), size});
  if (visible.Empty()) return;
  // One colour needs no bitmap, which is most of the cost of a small repaint.
  if (gradient.start == gradient.stop && direction != gdDiagonalUp && direction != gdDiagonalDown)
    return canvas.FillRect(visible, gradient.start);

  if (const std::optional<TSize> inset = BoxInset(direction, size)) {
    TBitmap whole(size);
    PaintBoxBands(whole.Canvas(), gradient, *inset);
    canvas.Draw(rect.left, rect.top, whole);
  } else {
    TBitmap part(visible.Size());
    PaintSweptPart(part, visible.TopLeft() - rect.TopLeft(), gradient, direction);
    canvas.Draw(visible.left, visible.top, part);
  }
}

void DrawPictureOnDC(TWinControl& control, const TGraphic& graphic, HDC dc, bool stretch, bool transparent) {
  if (!control.Parent()) return;
  TCanvas canvas(dc);
  if (stretch) return canvas.StretchDraw(control.ClientRect(), graphic);
  if (!transparent) canvas.FillRect(control.ClientRect(), clWhite);
  canvas.Draw(0, 0, graphic);
}

void PaintParentBackground(TWinControl& control, HDC dc, bool invalidate_parent) {
  if (!control.Parent()) return;
  if (control.IsDesigning()) {
    try {
      control.PaintParentTo(dc);
    } catch (...) {
      // A half-built parent must not stop the form from being edited.
      DebugLogAndGoOn(L"PaintParentBackground");
    }
    return;
  }

  if (GetObjectType(dc) == OBJ_MEMDC) {
    control.PaintParentTo(dc);
  } else {
    PaintParentWithoutFlicker(control, dc);
  }
  TWinControl* parent = control.Parent();
  if (invalidate_parent && parent && !dynamic_cast<TCustomControl*>(parent)) parent->Invalidate();
}

}  // namespace keelhall

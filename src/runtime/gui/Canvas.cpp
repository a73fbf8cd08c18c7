#include "gui/Canvas.h"

#include "gui/Graphic.h"
#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

// Gives text, and the gaps in a dashed line, the brush's colour.
class TBackground {
 public:
  TBackground(HDC dc, const TBrush& brush)
      : dc_(dc),
        color_(SetBkColor(dc, ColorToRGB(brush.Color()))),
        mode_(SetBkMode(dc, brush.Style() == bsClear ? TRANSPARENT : OPAQUE)) {}
  ~TBackground() {
    SetBkColor(dc_, color_);
    SetBkMode(dc_, mode_);
  }

 private:
  HDC dc_;
  COLORREF color_;
  int mode_;
};

// The system's own brush of the device context, which saves creating one for every fill.
void PaintWithColor(int(WINAPI* paint)(HDC, const RECT*, HBRUSH), HDC dc, const TRect& rect, TColor color) {
  const COLORREF previous = SetDCBrushColor(dc, ColorToRGB(color));
  paint(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, previous);
}

}  // namespace

class TCanvas::TShapeTools {
 public:
  explicit TShapeTools(TCanvas& canvas)
      : dc(canvas.Handle()),
        pen_(dc, canvas.pen_.Handle()),
        brush_(dc, canvas.brush_.Handle()),
        background_(dc, canvas.brush_) {}

  const HDC dc;

 private:
  TSelectedObject pen_;
  TSelectedObject brush_;
  TBackground background_;
};

class TCanvas::TTextTools {
 public:
  explicit TTextTools(TCanvas& canvas)
      : dc(canvas.Handle()),
        font_(dc, canvas.font_.Handle()),
        background_(dc, canvas.brush_),
        color_(SetTextColor(dc, ColorToRGB(canvas.font_.Color()))) {}
  ~TTextTools() { SetTextColor(dc, color_); }

  const HDC dc;

 private:
  TSelectedObject font_;
  TBackground background_;
  COLORREF color_;
};

HDC TCanvas::Handle() {
  if (!dc_) CreateHandle();
  if (!dc_) throw EInvalidOperation(L"Canvas does not allow drawing");
  return dc_;
}

void TCanvas::Line(TPoint from, TPoint to) {
  const TPoint ends[] = {from, to};
  Polyline(ends);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  ::Polyline(TShapeTools(*this).dc, points.data(), std::ssize(points));
}

void TCanvas::Rectangle(const TRect& rect) {
  ::Rectangle(TShapeTools(*this).dc, rect.left, rect.top, rect.right, rect.bottom);
}

void TCanvas::RoundRect(const TRect& rect, int corner_width, int corner_height) {
  ::RoundRect(TShapeTools(*this).dc, rect.left, rect.top, rect.right, rect.bottom, corner_width,
              corner_height);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  ::Polygon(TShapeTools(*this).dc, points.data(), std::ssize(points));
}

void TCanvas::FillRect(const TRect& rect) {
  if (brush_.Style() != bsClear) FillRect(rect, brush_.Color());
}

void TCanvas::FillRect(const TRect& rect, TColor color) { PaintWithColor(::FillRect, Handle(), rect, color); }

void TCanvas::FrameRect(const TRect& rect, TColor color) {
  PaintWithColor(::FrameRect, Handle(), rect, color);
}

void TCanvas::DrawFocusRect(const TRect& rect) { ::DrawFocusRect(Handle(), &rect); }

TColor TCanvas::Pixel(int x, int y) { return GetPixel(Handle(), x, y); }

void TCanvas::SetPixel(int x, int y, TColor color) { SetPixelV(Handle(), x, y, ColorToRGB(color)); }

void TCanvas::TextOut(int x, int y, std::wstring_view text) {
  ExtTextOutW(TTextTools(*this).dc, x, y, 0, nullptr, text.data(), text.size(), nullptr);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::wstring_view text) {
  const UINT options = ETO_CLIPPED | (brush_.Style() == bsClear ? 0 : ETO_OPAQUE);
  ExtTextOutW(TTextTools(*this).dc, x, y, options, &rect, text.data(), text.size(), nullptr);
}

void TCanvas::DrawText(std::wstring_view text, TRect rect, UINT flags) {
  if (!text.empty()) DrawTextW(TTextTools(*this).dc, text.data(), std::ssize(text), &rect, flags);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) { StretchDraw({{x, y}, graphic.Size()}, graphic); }

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
  if (!graphic.Empty() && !rect.Empty()) graphic.Draw(Handle(), rect);
}

void TCanvas::TileDraw(const TRect& rect, const TGraphic& graphic) {
  if (graphic.Empty()) return;
  const TSavedDC saved(Handle());
  saved.Clip(rect);
  for (int y = rect.top; y < rect.bottom; y += graphic.Height()) {
    for (int x = rect.left; x < rect.right; x += graphic.Width()) Draw(x, y, graphic);
  }
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& source_rect) {
  CopyPixels(Handle(), dest, source.Handle(), source_rect);
}

}  // namespace keelhall

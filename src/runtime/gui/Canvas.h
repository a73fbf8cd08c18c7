// A drawing surface: a device context with a pen, a brush and a font.
#pragma once

#include <span>
#include <string_view>

#include "gui/Brush.h"
#include "gui/Font.h"
#include "gui/Gdi.h"
#include "gui/Geometry.h"
#include "gui/Pen.h"

namespace keelhall {

class TGraphic;

// The tools are selected only while an operation runs, so any number of canvases can share a device context.
class TCanvas : public TObject {
 public:
  // The device context stays the caller's.
  explicit TCanvas(HDC dc = nullptr) : dc_(dc) {}

  HDC Handle();
  void SetHandle(HDC dc) { dc_ = dc; }
  bool HandleAllocated() const { return dc_ != nullptr; }

  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  TFont& Font() { return font_; }

  // A line does not include its end point.
  void Line(TPoint from, TPoint to);
  void Polyline(std::span<const TPoint> points);

  // Outlined with the pen and filled with the brush.
  void Rectangle(const TRect& rect);
  void RoundRect(const TRect& rect, int corner_width, int corner_height);
  void Polygon(std::span<const TPoint> points);

  void FillRect(const TRect& rect);
  // These two leave the pen and the brush alone. The frame is one pixel wide.
  void FillRect(const TRect& rect, TColor color);
  void FrameRect(const TRect& rect, TColor color);
  void DrawFocusRect(const TRect& rect);

  TColor Pixel(int x, int y);
  void SetPixel(int x, int y, TColor color);

  // Text lies on the brush's colour unless the brush is clear. TextRect clips it to the rectangle, which it
  // fills; DrawText takes DT_ flags.
  void TextOut(int x, int y, std::wstring_view text);
  void TextRect(const TRect& rect, int x, int y, std::wstring_view text);
  void DrawText(std::wstring_view text, TRect rect, UINT flags);

  // Measuring needs no device context.
  TSize TextExtent(std::wstring_view text) const { return font_.TextExtent(text); }
  int TextWidth(std::wstring_view text) const { return TextExtent(text).cx; }
  int TextHeight(std::wstring_view text) const { return TextExtent(text).cy; }

  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const TRect& rect, const TGraphic& graphic);
  // Repeats the graphic from the rectangle's top left corner.
  void TileDraw(const TRect& rect, const TGraphic& graphic);
  // Scales when the sizes differ.
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& source_rect);

 protected:
  // Runs when drawing needs a device context and there is none. A canvas that can get one calls SetHandle.
  virtual void CreateHandle() {}

 private:
  class TShapeTools;
  class TTextTools;

  HDC dc_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
};

}  // namespace keelhall

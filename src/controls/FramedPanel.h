// The base of the panels: a container with a frame outside its client area, which shows a colour, a gradient
// or its parent, and on request a grid. While it is disabled, so are its children.
#pragma once

#include <type_traits>
#include <vector>

#include "controls/trovCommon.h"
#include "controls/trovGrafx.h"
#include "gui/CustomControl.h"

namespace keelhall {

KEELHALL_ENUM(TTrovGridStyle, gsDots, gsDottedLines, gsSolidLines)

class TFramedPanel : public TCustomControl {
  KEELHALL_CLASS()

 public:
  int BevelWidth() const { return bevel_width_; }
  virtual void SetBevelWidth(int value);
  TSides BorderSides() const { return border_sides_; }
  virtual void SetBorderSides(TSides value) { ChangeLook(border_sides_, value); }
  // Of the band between the two frames, which is BorderWidth wide.
  TColor BorderColor() const { return border_color_; }
  virtual void SetBorderColor(TColor value) { ChangeLook(border_color_, value); }
  TColor BorderHighlight() const { return border_highlight_; }
  virtual void SetBorderHighlight(TColor value) { ChangeLook(border_highlight_, value); }
  TColor BorderShadow() const { return border_shadow_; }
  virtual void SetBorderShadow(TColor value) { ChangeLook(border_shadow_, value); }
  // A flat frame has this colour, shifted in lightness by the adjustment.
  TColor FlatColor() const { return flat_color_; }
  virtual void SetFlatColor(TColor value) { ChangeLook(flat_color_, value); }
  int FlatColorAdjustment() const { return flat_color_adjustment_; }
  virtual void SetFlatColorAdjustment(int value) { ChangeLook(flat_color_adjustment_, value); }

  TColor GradientColorStart() const { return gradient_start_; }
  virtual void SetGradientColorStart(TColor value) { ChangeLook(gradient_start_, value); }
  TColor GradientColorStop() const { return gradient_stop_; }
  virtual void SetGradientColorStop(TColor value) { ChangeLook(gradient_stop_, value); }
  TGradientDirection GradientDirection() const { return gradient_direction_; }
  virtual void SetGradientDirection(TGradientDirection value) { ChangeLook(gradient_direction_, value); }
  // Under a visual theme, the gradient has two system colours in place of its own.
  bool ThemeAware() const { return theme_aware_; }
  virtual void SetThemeAware(bool value) { ChangeAndInvalidate(theme_aware_, value); }
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value);

  bool ShowGrid() const { return show_grid_; }
  virtual void SetShowGrid(bool value) { ChangeLook(show_grid_, value); }
  TColor GridColor() const { return grid_color_; }
  virtual void SetGridColor(TColor value) { ChangeLook(grid_color_, value); }
  TTrovGridStyle GridStyle() const { return grid_style_; }
  virtual void SetGridStyle(TTrovGridStyle value) { ChangeLook(grid_style_, value); }
  uint16_t GridXSize() const { return grid_x_size_; }
  virtual void SetGridXSize(uint16_t value) { ChangeLook(grid_x_size_, value); }
  uint16_t GridYSize() const { return grid_y_size_; }
  virtual void SetGridYSize(uint16_t value) { ChangeLook(grid_y_size_, value); }

  // Aligned to the bottom or the right, the panel grows away from that edge.
  void SetBounds(int left, int top, int width, int height) override;
  void SetParentBackground(bool value) override;

  // After everything else has been painted.
  TNotifyEvent OnPaint;

 protected:
  TFramedPanel();

  // For setters: stores a value that differs, aligns the children and repaints at once.
  template <class T>
  void ChangeLook(T& field, const std::type_identity_t<T>& value) {
    if (std::exchange(field, value) != value) UpdateFrame();
  }
  void UpdateFrame();
  // After SeeThrough may have changed; the panel is repainted with its frame.
  void UpdateOpaque();

  // What the two frames take on each of BorderSides, without the band between them.
  // Not abstract, since the layout already runs while this class is constructed.
  virtual int FramesThickness() const { return 0; }
  // Whether erasing, rather than painting, gives the panel its background.
  virtual bool SeeThrough() const { return transparent_; }
  // Takes the frames off a rectangle and, on request, BorderWidth off all four of its sides.
  virtual TRect AdjustFrameRect(const TRect& rect, bool with_border_width) const;
  // The settings above, without any frame style.
  TFramePair FrameSettings() const;
  // In client coordinates.
  virtual TPoint GetMousePosition();
  // The whole panel, at (0, 0).
  virtual TRect GetBoundsRect() const { return {0, 0, Width(), Height()}; }
  virtual void DrawGrid(TCanvas& canvas, const TRect& rect);
  virtual void DrawCaption(const TRect& /*rect*/) {}

  void Paint() override;
  void EraseBackground(HDC dc) override;
  void CalcClientRect(TRect& rect) const override;
  void AdjustClientRect(TRect& rect) override;
  void AlignControls(TRect& rect) override;
  void EnabledChanged() override;
  void TextChanged() override { Invalidate(); }
  void MouseEnter() override;

  // Each panel publishes it under a name of its own.
  bool use_gradient_ = false;

 private:
  void PaintBackground(TCanvas& canvas, const TRect& rect);

  int bevel_width_ = 1;
  TSides border_sides_ = kAllSides;
  TColor border_color_ = 0x8E8E8E;
  TColor border_highlight_ = clBtnHighlight;
  TColor border_shadow_ = clBtnShadow;
  TColor flat_color_ = clBtnShadow;
  int flat_color_adjustment_ = 30;
  TColor gradient_start_ = clWhite;
  TColor gradient_stop_ = clBtnFace;
  TGradientDirection gradient_direction_ = gdHorizontalEnd;
  TColor grid_color_ = clBtnShadow;
  TTrovGridStyle grid_style_ = gsDots;
  uint16_t grid_x_size_ = 8;
  uint16_t grid_y_size_ = 8;
  bool show_grid_ = false;
  bool theme_aware_ = true;
  bool transparent_ = false;
  // Those that were disabled already when the panel was disabled last.
  std::vector<Weak<TControl>> disabled_children_;
};

}  // namespace keelhall

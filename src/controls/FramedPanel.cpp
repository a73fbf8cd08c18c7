#include "controls/FramedPanel.h"

#include <algorithm>

#include "gui/Screen.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// No window is wider, and sums of such widths cannot overflow.
constexpr int kMaxBevelWidth = 32767;

}  // namespace

const TClassInfo& TFramedPanel::Class() {
  using Self = TFramedPanel;
  static const TClassInfo info = Describe<Self, TCustomControl>(
      L"TFramedPanel",
      {
          Property(L"BevelWidth", &Self::BevelWidth, &Self::SetBevelWidth).Default(1).Range(1, INT_MAX),
          Property(L"BorderSides", &Self::BorderSides, &Self::SetBorderSides).Default(kAllSides),
          Property(L"BorderColor", &Self::BorderColor, &Self::SetBorderColor).Default(0x8E8E8E),
          Property(L"BorderHighlight", &Self::BorderHighlight, &Self::SetBorderHighlight)
              .Default(clBtnHighlight),
          Property(L"BorderShadow", &Self::BorderShadow, &Self::SetBorderShadow).Default(clBtnShadow),
          Property(L"Color", &Self::Color, &Self::SetColor).Default(clBtnFace),
          Property(L"FlatColor", &Self::FlatColor, &Self::SetFlatColor).Default(clBtnShadow),
          Property(L"FlatColorAdjustment", &Self::FlatColorAdjustment, &Self::SetFlatColorAdjustment)
              .Default(30),
          Property(L"GradientColorStart", &Self::GradientColorStart, &Self::SetGradientColorStart)
              .Default(clWhite),
          Property(L"GradientColorStop", &Self::GradientColorStop, &Self::SetGradientColorStop)
              .Default(clBtnFace),
          Property(L"GradientDirection", &Self::GradientDirection, &Self::SetGradientDirection)
              .Default(gdHorizontalEnd),
          Property(L"GridColor", &Self::GridColor, &Self::SetGridColor).Default(clBtnShadow),
          Property(L"GridStyle", &Self::GridStyle, &Self::SetGridStyle).Default(gsDots),
          Property(L"GridXSize", &Self::GridXSize, &Self::SetGridXSize).Default(8),
          Property(L"GridYSize", &Self::GridYSize, &Self::SetGridYSize).Default(8),
          Property(L"ShowGrid", &Self::ShowGrid, &Self::SetShowGrid).Default(false),
          Property(L"ThemeAware", &Self::ThemeAware, &Self::SetThemeAware).Default(true),
          Property(L"Transparent", &Self::Transparent, &Self::SetTransparent).Default(false),
          Property(L"UseDockManager", &Self::UseDockManager, &Self::SetUseDockManager).Default(true),
          Property(L"OnPaint", &Self::OnPaint),
      });
  return info;
}

TFramedPanel::TFramedPanel() {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
  SetDoubleBuffered(true);
  SetColor(clBtnFace);
  SetUseDockManager(true);
  SetParentCtl3D(false);
  SetCtl3D(false);
}

void TFramedPanel::SetBevelWidth(int value) {
  ChangeLook(bevel_width_, std::clamp(value, 1, kMaxBevelWidth));
}

void TFramedPanel::SetTransparent(bool value) {
  if (std::exchange(transparent_, value) == value) return;
  UpdateOpaque();
  for (TControl* child : Controls()) child->Invalidate();
}

void TFramedPanel::SetBounds(int left, int top, int width, int height) {
  // A form definition gives position and size one after the other, and means both.
  if (!IsLoading()) {
    if (Align() == alBottom && height != Height()) top = BoundsRect().bottom - height;
    if (Align() == alRight && width != Width()) left = BoundsRect().right - width;
  }
  TCustomControl::SetBounds(left, top, width, height);
}

void TFramedPanel::SetParentBackground(bool value) {
  SetControlStyle(csOpaque, !value);
  TCustomControl::SetParentBackground(value);
}

void TFramedPanel::UpdateFrame() {
  RecalcFrame();
  // Away from a form there can be no window yet.
  const HWND window = ParentForm() && !IsLoading() ? Handle() : WindowHandle();
  if (!window) return;
  Invalidate();
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

void TFramedPanel::UpdateOpaque() {
  SetControlStyle(csOpaque, !SeeThrough());
  if (HandleAllocated())
    RedrawWindow(WindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

TRect TFramedPanel::AdjustFrameRect(const TRect& rect, bool with_border_width) const {
  const int band = with_border_width ? BorderWidth() : 0;
  return InsetSides(rect.Inflated(-band, -band), border_sides_, FramesThickness());
}

TFramePair TFramedPanel::FrameSettings() const {
  return {
      .BorderWidth = BorderWidth(),
      .Sides = border_sides_,
      .BevelWidth = bevel_width_,
      .BorderColor = border_color_,
      .BorderHighlight = border_highlight_,
      .BorderShadow = border_shadow_,
      .FlatColor = flat_color_,
      .FlatColorAdjustment = flat_color_adjustment_,
      .Color = Color(),
      .ParentColor = Parent() ? Parent()->Color() : Color(),
      .SeeThrough = SeeThrough(),
  };
}

TPoint TFramedPanel::GetMousePosition() { return ScreenToClient(Screen().CursorPos()); }

void TFramedPanel::DrawGrid(TCanvas& canvas, const TRect& rect) {
  const auto lines_between = [](int from, int to, int spacing) {
    std::vector<int> lines;
    for (int at = from + spacing - 1; spacing > 0 && at < to; at += spacing) lines.push_back(at);
    return lines;
  };
  const std::vector<int> columns = lines_between(rect.left, rect.right, grid_x_size_);
  const std::vector<int> rows = lines_between(rect.top, rect.bottom, grid_y_size_);
  const auto draw_dots = [&](const std::vector<int>& xs, const std::vector<int>& ys) {
    for (int y : ys) {
      for (int x : xs) canvas.SetPixel(x, y, grid_color_);
    }
  };

  canvas.Pen().SetColor(grid_color_);
  switch (grid_style_) {
    case gsDots:
      draw_dots(columns, rows);
      break;
    case gsDottedLines:
      draw_dots(columns, lines_between(rect.top, rect.bottom, 2));
      draw_dots(lines_between(rect.left, rect.right, 2), rows);
      break;
    case gsSolidLines:
      for (int x : columns) canvas.Line({x, rect.top}, {x, rect.bottom});
      for (int y : rows) canvas.Line({rect.left, y}, {rect.right, y});
      break;
  }
}

void TFramedPanel::Paint() {
  const TRect rect = ClientRect();
  if (!transparent_) PaintBackground(Canvas(), rect);
  if (show_grid_) DrawGrid(Canvas(), rect);
  DrawCaption(rect);
  Fire(OnPaint);
}

void TFramedPanel::PaintBackground(TCanvas& canvas, const TRect& rect) {
  if (use_gradient_) {
    const bool themed = theme_aware_ && ThemesEnabled();
    PaintGradient(canvas, rect, gradient_direction_, themed ? clInactiveCaptionText : gradient_start_,
                  themed ? clInactiveCaption : gradient_stop_, 1);
  } else if (!SeeThrough()) {
    canvas.FillRect(rect, Color());
  }
}

void TFramedPanel::EraseBackground(HDC dc) {
  if (transparent_) {
    PaintParentBackground(*this, dc, true);
  } else {
    TCustomControl::EraseBackground(dc);
  }
}

void TFramedPanel::CalcClientRect(TRect& rect) const {
  rect = AdjustFrameRect(rect, false);
  TCustomControl::CalcClientRect(rect);
}

void TFramedPanel::AdjustClientRect(TRect& rect) {
  TCustomControl::AdjustClientRect(rect);
  if (DockSite()) rect = AdjustFrameRect(rect, false);
}

// The frames lie outside the client area, so this leaves as much again free inside it.
void TFramedPanel::AlignControls(TRect& rect) {
  rect = AdjustFrameRect(rect, false);
  TCustomControl::AlignControls(rect);
}

void TFramedPanel::EnabledChanged() {
  TCustomControl::EnabledChanged();
  Repaint();

  const bool enabled = Enabled();
  const std::vector<Weak<TControl>> children(Controls().begin(), Controls().end());
  if (!enabled) {
    disabled_children_ = children;
    std::erase_if(disabled_children_, [](TControl* child) { return child->Enabled(); });
  }
  for (const Weak<TControl>& child : children) {
    if (child && std::ranges::count(disabled_children_, child.get(), &Weak<TControl>::get) == 0) {
      child->SetEnabled(enabled);
    }
  }
}

void TFramedPanel::MouseEnter() {
  if (!IsDesigning()) TCustomControl::MouseEnter();
}

}  // namespace keelhall

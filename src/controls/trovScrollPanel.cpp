#include "controls/trovScrollPanel.h"

#include <algorithm>

#include "controls/FlatScrollBars.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

void ScrollSpanIntoView(TTrovScrollBar& bar, int start, int end, int extent) {
  if (start < 0) {
    bar.SetPosition(bar.Position() + start);
  } else if (end > extent) {
    bar.SetPosition(bar.Position() + std::min(end - extent, start));
  }
}

}  // namespace

const TClassInfo& TTrovScrollPanel::Class() {
  using Self = TTrovScrollPanel;
  static const TClassInfo info = Describe<Self, TTrovPanel>(
      L"TTrovScrollPanel", {
                               Property(L"HorzScrollBar", &Self::HorzScrollBar, &Self::SetHorzScrollBar),
                               Property(L"VertScrollBar", &Self::VertScrollBar, &Self::SetVertScrollBar),
                               Property(L"AutoScroll", &Self::AutoScroll, &Self::SetAutoScroll).Default(true),
                           });
  return info;
}

void TTrovScrollPanel::SetAutoScroll(bool value) {
  if (std::exchange(auto_scroll_, value) == value) return;
  if (value) return PanelAutoRange();
  horz_bar_.SetRange(0);
  vert_bar_.SetRange(0);
}

void TTrovScrollPanel::ScrollIntoView(TControl& control) {
  const TRect rect = TRect(ScreenToClient(control.ClientOrigin()), control.ClientRect().Size())
                         .Inflated(horz_bar_.Margin, vert_bar_.Margin);
  ScrollSpanIntoView(horz_bar_, rect.left, rect.right, ClientWidth());
  ScrollSpanIntoView(vert_bar_, rect.top, rect.bottom, ClientHeight());
}

void TTrovScrollPanel::CreateParams(TCreateParams& params) const {
  TTrovPanel::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL;
  params.ExStyle |= WS_EX_CONTROLPARENT;
}

void TTrovScrollPanel::CreateWnd() {
  TTrovPanel::CreateWnd();
  flat_bars::Initialize(WindowHandle());
  RefreshBars();
}

void TTrovScrollPanel::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      return HandleSize(message);
    case WM_HSCROLL:
      return HandleScroll(horz_bar_, message);
    case WM_VSCROLL:
      return HandleScroll(vert_bar_, message);
    case WM_NCHITTEST:
      return DefaultHandler(message);
    default:
      return TTrovPanel::WndProc(message);
  }
}

void TTrovScrollPanel::PaintNonClient(TCanvas& canvas, const TRect& bounds) {
  // The bars lie between the client area and the band, out of reach of the usual fill.
  DrawSideLinesTimes(canvas, bounds, Color(), Color(), BorderWidth(), kAllSides - BorderSides());
  // On purpose: the square between the bars is painted here; the system would paint it outside the frame.
  const TRect inside = AdjustFrameRect(bounds, true);
  TRect corner(inside.left, inside.top + ClientHeight(), inside.right, inside.bottom);
  if (UseRightToLeftScrollBar()) {
    corner.right -= ClientWidth();
  } else {
    corner.left += ClientWidth();
  }
  if (!corner.Empty()) canvas.FillRect(corner, clBtnFace);
  TTrovPanel::PaintNonClient(canvas, bounds);
}

void TTrovScrollPanel::HandleSize(TMessage& message) {
  {
    const ScopedValue hold(auto_range_hold_, auto_range_hold_ + 1);
    TTrovPanel::WndProc(message);
    const WPARAM type = message.WParam;
    WindowStateResized(type == SIZE_MINIMIZED   ? wsMinimized
                       : type == SIZE_MAXIMIZED ? wsMaximized
                                                : wsNormal);
  }
  {
    const ScopedValue updating(updating_bars_, true);
    PanelAutoRange();
  }
  if (horz_bar_.Visible() || vert_bar_.Visible()) RefreshBars();
}

void TTrovScrollPanel::HandleScroll(TTrovScrollBar& bar, TMessage& message) {
  const bool from_control = message.LParam != 0;
  if (from_control || !bar.Visible()) return TTrovPanel::WndProc(message);
  bar.HandleScrollMessage(LOWORD(message.WParam), static_cast<int16_t>(HIWORD(message.WParam)));
}

void TTrovScrollPanel::RefreshBars() {
  if (updating_bars_ || !HandleAllocated()) return;
  const ScopedValue updating(updating_bars_, true);
  horz_bar_.SetAutoScrollActive(auto_scroll_);
  vert_bar_.SetAutoScrollActive(auto_scroll_);
}

void TTrovScrollPanel::PanelAutoRange() {
  if (auto_range_hold_ > 0) return;
  horz_bar_.ComputeAutoRange();
  vert_bar_.ComputeAutoRange();
}

TRect TTrovScrollPanel::ScrolledRect() const {
  return Bounds(-horz_bar_.Position(), -vert_bar_.Position(), std::max(horz_bar_.Range(), ClientWidth()),
                std::max(vert_bar_.Range(), ClientHeight()));
}

void TTrovScrollPanel::AdjustClientRect(TRect& rect) {
  rect = ScrolledRect();
  TTrovPanel::AdjustClientRect(rect);
}

void TTrovScrollPanel::AlignControls(TRect& rect) {
  PanelAutoRange();
  const TRect before = ScrolledRect();
  TTrovPanel::AlignControls(rect);
  // On purpose: aligning moved the children that the range was taken from; the last would be out of reach.
  PanelAutoRange();
  if (ScrolledRect() != before) TTrovPanel::AlignControls(rect);
}

void TTrovScrollPanel::BiDiModeChanged() {
  TTrovPanel::BiDiModeChanged();
  if (!HandleAllocated()) return;
  horz_bar_.FollowReadingDirection();
  RefreshBars();
}

void TTrovScrollPanel::DoFlipChildren() {
  const bool scrolls = horz_bar_.IsBarShown() && ClientWidth() < horz_bar_.Range();
  const int width = scrolls ? horz_bar_.Range() : ClientWidth();
  if (scrolls) horz_bar_.SetPosition(0);
  {
    const TAlignLock lock(*this);
    for (TControl* child : Controls()) child->SetLeft(width - child->BoundsRect().right);
    for (TControl* child : Controls()) child->AllChildrenFlipped();
  }
  if (scrolls) horz_bar_.FollowReadingDirection();
}

}  // namespace keelhall

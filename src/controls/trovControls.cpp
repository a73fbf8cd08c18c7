/*
 * Funnels changes to a bar's range, look or visibility through UpdateBar, which works out the
 * scroll limit, writes the bar's figures to the window and runs the position through SetPosition
 * again. Scroll messages end in SetPosition directly, by way of ScrollBy for arrows and pages.
 * SetPosition clamps to the limit and shifts the children by the difference, so the limit must be
 * current first, and the children's bounds carry the scrolled offset.
 */
#include "controls/trovControls.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>

#include "controls/FlatScrollBars.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// The first step of ScrollBy goes out without a wait, so an arrow takes about 30 ms and a page
// about 110 ms.
constexpr std::chrono::milliseconds kStepDelay(10);
constexpr int kLineSteps = 4;
constexpr int kPageSteps = 12;

// All that differs between the two bars.
struct TAxis {
  int bar;
  DWORD window_style, other_window_style;
  int button_metric, size_metric, other_bar_metric;
  UINT style_property, button_property, thumb_property, size_property, color_property;
  TAlign near_edge, far_edge;
  TAnchorKind near_anchor, far_anchor;
  LONG TRect::*start;
  LONG TRect::*end;

  int Length(const TRect& rect) const { return rect.*end - rect.*start; }
};

constexpr TAxis kAxes[] = {
    {SB_HORZ, WS_HSCROLL, WS_VSCROLL, SM_CXHSCROLL, SM_CYHSCROLL, SM_CYVSCROLL, WSB_PROP_HSTYLE,
     WSB_PROP_CXHSCROLL, WSB_PROP_CXHTHUMB, WSB_PROP_CYHSCROLL, WSB_PROP_HBKGCOLOR, alLeft, alRight, akLeft,
     akRight, &TRect::left, &TRect::right},
    {SB_VERT, WS_VSCROLL, WS_HSCROLL, SM_CXVSCROLL, SM_CYVSCROLL, SM_CXHSCROLL, WSB_PROP_VSTYLE,
     WSB_PROP_CYVSCROLL, WSB_PROP_CYVTHUMB, WSB_PROP_CXVSCROLL, WSB_PROP_VBKGCOLOR, alTop, alBottom, akTop,
     akBottom, &TRect::top, &TRect::bottom},
};

// By TScrollBarStyle.
constexpr int kFlatModes[] = {FSB_REGULAR_MODE, FSB_ENCARTA_MODE, FSB_FLAT_MODE};

bool HasStyle(const TWinControl& control, DWORD style) {
  return control.HandleAllocated() && (GetWindowLongW(control.WindowHandle(), GWL_STYLE) & style);
}

}  // namespace

const TClassInfo& TTrovScrollBar::Class() {
  using Self = TTrovScrollBar;
  static const TClassInfo info = Describe<Self, TPersistent>(
      L"TTrovScrollBar",
      {
          Property(L"ButtonSize", &Self::ButtonSize, &Self::SetButtonSize).Default(0),
          Property(L"Color", &Self::Color, &Self::SetColor).Default(clBtnHighlight),
          Property(L"Increment", &Self::Increment).Default(8).Range(1, 32767),
          Property(L"Margin", &Self::Margin).Default(0),
          Property(L"ParentColor", &Self::ParentColor, &Self::SetParentColor).Default(false),
          Property(L"Position", &Self::Position, &Self::SetPosition).Default(0),
          Property(L"Smooth", &Self::Smooth).Default(false),
          Property(L"Size", &Self::Size, &Self::SetSize).Default(0),
          Property(L"Style", &Self::Style, &Self::SetStyle).Default(ssRegular),
          Property(L"ThumbSize", &Self::ThumbSize, &Self::SetThumbSize).Default(0),
          Property(L"Tracking", &Self::Tracking).Default(false),
          Property(L"Visible", &Self::Visible, &Self::SetVisible).Default(true),
          Property(L"Range", &Self::Range, &Self::SetRange).Default(0),
          Property(L"AutoScroll", &Self::AutoScroll, &Self::SetAutoScroll).Default(false),
      });
  return info;
}

void TTrovScrollBar::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TTrovScrollBar*>(&source);
  if (!other) return TPersistent::Assign(source);
  // Visible comes before Position: while it is false the limit is 0 and would clamp the position
  // to 0. The range is not copied, so this bar's own limit applies.
  SetVisible(other->visible_);
  SetPosition(other->position_);
  Increment = other->Increment;
}

void TTrovScrollBar::SetPosition(int value) {
  // A form definition has its children where this position put them.
  if (panel_.IsLoading()) {
    // Stored without clamping, as the range may not be known yet. The first UpdateBar after
    // loading brings it within the limit.
    position_ = value;
    return;
  }
  const int previous = std::exchange(position_, std::clamp(value, 0, scroll_limit_));
  if (position_ != previous) MoveChildren(previous - position_);

  const HWND window = panel_.WindowHandle();
  const int bar = kAxes[kind_].bar;
  if (window && flat_bars::Position(window, bar) != position_) flat_bars::SetPosition(window, bar, position_);
}

void TTrovScrollBar::SetRange(int value) {
  if (value == range_) return;
  auto_scroll_ = false;
  ApplyRange(value);
}

void TTrovScrollBar::SetAutoScroll(bool value) {
  if (value != auto_scroll_) SetAutoScrollActive(value);
}

void TTrovScrollBar::SetVisible(bool value) {
  visible_ = value;
  // With Visible off the limit becomes 0, so outside loading this also scrolls the children back
  // to position 0.
  RefreshBar();
}

void TTrovScrollBar::SetButtonSize(int value) { ChangeSize(button_size_, value, kAxes[kind_].button_metric); }

void TTrovScrollBar::SetSize(int value) { ChangeSize(size_, value, kAxes[kind_].size_metric); }

// The window keeps the last size that it was given, so going back to 0 must give it the system's once.
void TTrovScrollBar::ChangeSize(int& field, int value, int system_metric) {
  if (value == field) return;
  // Going from 20 to 0 with a system size of 17, ChangeLook stores 17 and its refresh writes that
  // to the window. The field then becomes 0, and later refreshes leave the size out.
  ChangeLook(field, value != 0 ? value : GetSystemMetrics(system_metric));
  field = value;
}

void TTrovScrollBar::SetColor(TColor value) {
  if (value != color_) parent_color_ = false;
  ChangeLook(color_, value);
}

void TTrovScrollBar::SetParentColor(bool value) {
  if (std::exchange(parent_color_, value) != value && value) SetColor(kInitialColor);
}

// On purpose: each bar reckons with the other, so the end of the content comes out from under it.
int TTrovScrollBar::VisibleExtent(bool need_bar, bool assume_bar) const {
  const TAxis& axis = kAxes[kind_];
  const int extent = axis.Length(panel_.ClientRect());
  // The client area already excludes a bar that is shown, so a correction is due only if the
  // assumption differs from the window's present style. In a borderless window with a client
  // length of 300 and 17 pixels for the other, shown bar, assuming none gives 317 and assuming one
  // gives 300.
  if (need_bar || assume_bar == HasStyle(panel_, axis.other_window_style)) return extent;
  const int other_bar = GetSystemMetrics(axis.other_bar_metric) - HasStyle(panel_, WS_BORDER | WS_THICKFRAME);
  return assume_bar ? extent - other_bar : extent + other_bar;
}

bool TTrovScrollBar::IsBarShown() const { return visible_ && HasStyle(panel_, kAxes[kind_].window_style); }

void TTrovScrollBar::UpdateBar(bool other_bar) {
  // Taking off the other bar can go below 0 in a tiny panel, and the page size below is unsigned.
  const int extent = std::max(VisibleExtent(false, other_bar), 0);
  scroll_limit_ = visible_ ? std::max(range_ - extent, 0) : 0;
  if (const HWND window = panel_.WindowHandle()) {
    // The flag is cleared only when there is a window, so a look set earlier still asks for a
    // redraw at the first update that has one.
    ApplyBarProperties(std::exchange(props_changed_, false));
    // Windows lets a bar scroll as far as its maximum minus the page plus 1. With a range of 500
    // and an extent of 200 the page is 201, and 500 - 201 + 1 = 300 matches the scroll limit.
    const UINT page = extent + 1;
    flat_bars::SetInfo(window, kAxes[kind_].bar,
                       {sizeof(SCROLLINFO), SIF_ALL, 0, range_, page, position_, position_});
  }
  // If the limit drops from 300 to 250, a position of 300 becomes 250 here and the children move
  // back by 50.
  SetPosition(position_);
  page_step_ = VisibleExtent(true, false) * 9 / 10;
  // Overwrites the Increment that was set. An extent of 200 gives a page step of 180 and an
  // increment of 18.
  if (Smooth) Increment = std::max(page_step_ / 10, 1);
}

void TTrovScrollBar::ApplyBarProperties(bool redraw) {
  const TAxis& axis = kAxes[kind_];
  const HWND window = panel_.WindowHandle();
  flat_bars::SetProperty(window, axis.style_property, kFlatModes[style_], redraw);
  if (button_size_ > 0) flat_bars::SetProperty(window, axis.button_property, button_size_, false);
  if (thumb_size_ > 0) flat_bars::SetProperty(window, axis.thumb_property, thumb_size_, false);
  if (size_ > 0) flat_bars::SetProperty(window, axis.size_property, size_, false);
  flat_bars::SetProperty(window, axis.color_property, ColorToRGB(color_), false);
}

void TTrovScrollBar::ComputeAutoRange() {
  const TAxis& axis = kAxes[kind_];
  int extent = 0;
  int at_far_edge = 0;
  for (const TControl* child : panel_.Controls()) {
    if (!child->Visible()) continue;
    const TAnchors anchors = child->Anchors();
    // A child anchored to both edges stretches with the panel; counting it would feed the panel's
    // own size back into the range.
    const bool stays =
        child->Align() == alNone && anchors.Has(axis.near_anchor) && !anchors.Has(axis.far_anchor);
    if (stays || child->Align() == axis.near_edge) {
      // Children sit shifted by the position, so it is added back: one that ends at 250 while
      // scrolled by 50 reaches 300.
      extent = std::max<int>(extent, position_ + child->BoundsRect().*axis.end);
    } else if (child->Align() == axis.far_edge) {
      at_far_edge += axis.Length(child->BoundsRect());
    }
  }
  // A reach of 300, a far-aligned child of 20 and a margin of 8 give 328. SetRange would turn
  // automatic ranging off, so it is bypassed.
  ApplyRange(extent + at_far_edge + Margin);
}

void TTrovScrollBar::ApplyRange(int value) {
  range_ = std::max(value, 0);
  RefreshBar();
}

void TTrovScrollBar::SetAutoScrollActive(bool value) {
  auto_scroll_ = value;
  if (value) ComputeAutoRange();
  RefreshBar();
}

void TTrovScrollBar::FollowReadingDirection() {
  // The range is never below the limit, so SetPosition clamps it to the far end.
  if (kind_ == sbHorizontal && IsBarShown()) SetPosition(panel_.UseRightToLeftScrollBar() ? range_ : 0);
}

void TTrovScrollBar::HandleScrollMessage(WORD code, int position) {
  const int page = Smooth ? page_step_ : VisibleExtent(true, false);
  switch (code) {
    case SB_LINEUP:
      return ScrollBy(-Increment, kLineSteps);
    case SB_LINEDOWN:
      return ScrollBy(Increment, kLineSteps);
    case SB_PAGEUP:
      return ScrollBy(-page, kPageSteps);
    case SB_PAGEDOWN:
      return ScrollBy(page, kPageSteps);
    case SB_THUMBTRACK:
      if (!Tracking) return;
      [[fallthrough]];
    case SB_THUMBPOSITION:
      return SetPosition(ThumbPosition(position));
    case SB_TOP:
      return SetPosition(0);
    case SB_BOTTOM:
      return SetPosition(scroll_limit_);
  }
}

void TTrovScrollBar::ScrollBy(int distance, int smooth_steps) {
  if (!Smooth) return SetPosition(position_ + distance);

  using Clock = std::chrono::steady_clock;
  Clock::time_point due = Clock::now();
  for (int i = 0; i < smooth_steps; ++i) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    if (wait.count() > 0) Sleep(static_cast<DWORD>(wait.count()));
    // Taken before the move, so the time spent moving and painting counts towards the delay.
    due = Clock::now() + kStepDelay;
    SetPosition(position_ + distance / smooth_steps);
    panel_.Update();
  }
  // Adds what the division dropped: 18 in 4 steps is 4 times 4, then 2. For -18 it is 4 times -4,
  // then -2.
  SetPosition(position_ + distance % smooth_steps);
}

// A scroll message has only 16 bits for the position.
int TTrovScrollBar::ThumbPosition(int reported) const {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  // Up to 32767 the reported position fits and no query is made. If the query fails, the reported
  // value still serves.
  const bool too_long = scroll_limit_ > INT16_MAX;
  return too_long && flat_bars::GetInfo(panel_.WindowHandle(), kAxes[kind_].bar, info) ? info.nTrackPos
                                                                                       : reported;
}

void TTrovScrollBar::MoveChildren(int distance) {
  const TPoint offset = kind_ == sbHorizontal ? TPoint(distance, 0) : TPoint(0, distance);
  const TAlignLock lock(panel_);
  // Moving a child can run code that removes or frees others, which would upset a walk over the
  // live list. Freed ones read as empty here.
  const std::vector<Weak<TControl>> children(panel_.Controls().begin(), panel_.Controls().end());
  for (const Weak<TControl>& child : children) {
    if (child) child->SetBoundsRect(child->BoundsRect().Moved(offset.x, offset.y));
  }
}

}  // namespace keelhall

// One scroll bar of a panel: it takes its range from the children, keeps the window's bar up to date, and
// scrolls by moving the children.
#pragma once

#include <cstdint>

#include "gui/WinControl.h"

namespace keelhall {

enum TScrollBarKind { sbHorizontal, sbVertical };
KEELHALL_ENUM(TScrollBarStyle, ssRegular, ssFlat, ssHotTrack)

class TTrovScrollBar : public TPersistent {
  KEELHALL_CLASS()

 public:
  static constexpr TColor kInitialColor = 0xE0C9A1;

  // The other bar of the panel takes room from this one.
  TTrovScrollBar(TWinControl& panel, TScrollBarKind kind, const TTrovScrollBar& other)
      : panel_(panel), kind_(kind), other_(other) {}

  // Copies Visible, Position and Increment.
  void Assign(const TPersistent& source) override;

  TScrollBarKind Kind() const { return kind_; }
  // In pixels, kept between 0 and ScrollLimit.
  int Position() const { return position_; }
  void SetPosition(int value);
  int ScrollLimit() const { return scroll_limit_; }
  int PageStep() const { return page_step_; }
  int Range() const { return range_; }
  // Holds until the panel next aligns its children.
  void SetRange(int value);
  bool AutoScroll() const { return auto_scroll_; }
  void SetAutoScroll(bool value);
  // Whether the bar may scroll.
  bool Visible() const { return visible_; }
  void SetVisible(bool value);

  // These three are the system's sizes while 0.
  int ButtonSize() const { return button_size_; }
  void SetButtonSize(int value);
  int Size() const { return size_; }
  void SetSize(int value);
  int ThumbSize() const { return thumb_size_; }
  void SetThumbSize(int value) { ChangeLook(thumb_size_, value); }
  TScrollBarStyle Style() const { return style_; }
  void SetStyle(TScrollBarStyle value) { ChangeLook(style_, value); }
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  // Setting it brings back the initial colour.
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool value);

  // The panel's client size along this bar. Unless `need_bar`, as it would be with (`assume_bar`) or without
  // the other bar.
  int VisibleExtent(bool need_bar, bool assume_bar) const;
  // With the other bar as it will be: one that is needed in any case takes room from this one.
  bool NeedsBar() const {
    return NeedsBarAlone() || (other_.NeedsBarAlone() && VisibleExtent(false, true) < range_);
  }
  bool IsBarShown() const;

  // What an arrow scrolls by.
  int Increment = 8;
  // Range beyond the children.
  uint16_t Margin = 0;
  // Scrolls in small timed steps, and takes Increment from the page.
  bool Smooth = false;
  // Follows the thumb while it is dragged.
  bool Tracking = false;

 private:
  friend class TTrovScrollPanel;

  template <class T>
  void ChangeLook(T& field, T value) {
    if (std::exchange(field, value) == value) return;
    props_changed_ = true;
    RefreshBar();
  }
  void ChangeSize(int& field, int value, int system_metric);

  bool NeedsBarAlone() const { return VisibleExtent(false, false) < range_; }
  // Scrolls over what the client area will show along this bar, with or without the other bar.
  void UpdateBar(bool other_bar);
  void RefreshBar() { UpdateBar(other_.NeedsBar()); }
  void ApplyBarProperties(bool redraw);
  void ComputeAutoRange();
  void ApplyRange(int value);
  void SetAutoScrollActive(bool value);
  void FollowReadingDirection();

  void HandleScrollMessage(WORD code, int position);
  void ScrollBy(int distance, int smooth_steps);
  int ThumbPosition(int reported) const;
  void MoveChildren(int distance);

  TWinControl& panel_;
  const TScrollBarKind kind_;
  const TTrovScrollBar& other_;
  int position_ = 0;
  int range_ = 0;
  int scroll_limit_ = 0;
  int page_step_ = 80;
  int button_size_ = 0;
  int size_ = 0;
  int thumb_size_ = 0;
  TScrollBarStyle style_ = ssRegular;
  TColor color_ = kInitialColor;
  bool parent_color_ = false;
  bool auto_scroll_ = false;
  bool visible_ = true;
  bool props_changed_ = true;
};

}  // namespace keelhall

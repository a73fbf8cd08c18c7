// A system check box that paints its whole face itself: a picture or a drawn square, then the caption.
#pragma once

#include "gui/CheckBox.h"
#include "gui/Picture.h"

namespace keelhall {

// Applies to the drawn square only: HS_Hook strokes a tick, HS_Rectangle fills the square up to 2
// pixels from its sides. A picture takes the place of both.
KEELHALL_ENUM(THookStyle, HS_Hook, HS_Rectangle)

// The box is always on the left; taRightJustify only pushes the caption to the right edge. Enter moves the
// focus on.
class TGlyphCheckBox : public TCustomCheckBox {
  KEELHALL_CLASS()

 public:
  // Strips of five frames: normal, focused, hot, pressed and disabled. Without one, the square is drawn.
  TPicture& Glyph() { return glyph_; }
  // Copies into the member instead of replacing it, so the OnChange handler set in the constructor
  // stays attached.
  void SetGlyph(const TPicture& value) { glyph_.Assign(value); }
  TPicture& CheckedGlyph() { return checked_glyph_; }
  void SetCheckedGlyph(const TPicture& value) { checked_glyph_.Assign(value); }

  // The side of the box; below 2 it is the system's.
  int ThumbWidth() const { return thumb_width_; }
  void SetThumbWidth(int value);
  // Between the box and the caption.
  int IconSpace() const { return icon_space_; }
  void SetIconSpace(int value) { ChangeAndInvalidate(icon_space_, value); }
  THookStyle HookStyle() const { return hook_style_; }
  void SetHookStyle(THookStyle value) { ChangeAndInvalidate(hook_style_, value); }
  bool DrawFocusRect() const { return draw_focus_rect_; }
  void SetDrawFocusRect(bool value) { ChangeAndInvalidate(draw_focus_rect_, value); }
  // Has no field of its own: it is the inherited ParentBackground, so a change to either shows in
  // both.
  bool Transparent() const { return ParentBackground(); }
  void SetTransparent(bool value) { SetParentBackground(value); }

  TColor DisabledColor() const { return disabled_color_; }
  void SetDisabledColor(TColor value) { ChangeAndInvalidate(disabled_color_, value); }
  TColor HookColor() const { return hook_color_; }
  void SetHookColor(TColor value) { ChangeAndInvalidate(hook_color_, value); }
  TColor FocusBorderColor() const { return focus_border_color_; }
  void SetFocusBorderColor(TColor value) { ChangeAndInvalidate(focus_border_color_, value); }
  TColor FocusInnerColor() const { return focus_inner_color_; }
  void SetFocusInnerColor(TColor value) { ChangeAndInvalidate(focus_inner_color_, value); }
  TColor UnFocusBorderColor() const { return unfocus_border_color_; }
  void SetUnFocusBorderColor(TColor value) { ChangeAndInvalidate(unfocus_border_color_, value); }
  TColor UnFocusInnerColor() const { return unfocus_inner_color_; }
  void SetUnFocusInnerColor(TColor value) { ChangeAndInvalidate(unfocus_inner_color_, value); }
  // For the hot look, which the box also takes on when it gains the focus, with the mouse
  // elsewhere.
  TColor MouseInBorderColor() const { return hot_border_color_; }
  void SetMouseInBorderColor(TColor value) { ChangeAndInvalidate(hot_border_color_, value); }
  TColor MouseInInnerColor() const { return hot_inner_color_; }
  void SetMouseInInnerColor(TColor value) { ChangeAndInvalidate(hot_inner_color_, value); }
  // For the square at rest, neither hot nor pressed.
  TColor MouseOutBorderColor() const { return border_color_; }
  void SetMouseOutBorderColor(TColor value) { ChangeAndInvalidate(border_color_, value); }
  TColor MouseOutInnerColor() const { return inner_color_; }
  void SetMouseOutInnerColor(TColor value) { ChangeAndInvalidate(inner_color_, value); }
  // Fills the square while it is held down by mouse or Space, whether it is checked or not.
  TColor CheckedAreaSelectColor() const { return pressed_inner_color_; }
  void SetCheckedAreaSelectColor(TColor value) { ChangeAndInvalidate(pressed_inner_color_, value); }
  TColor CheckedAreaSelectBorderColor() const { return pressed_border_color_; }
  void SetCheckedAreaSelectBorderColor(TColor value) { ChangeAndInvalidate(pressed_border_color_, value); }

  // At once, unless the check box is transparent.
  void RedrawCheckBox();

  // Published with the other properties, but nothing in this class reads it, and setting it causes
  // no redraw.
  std::wstring ExtraTag;

 protected:
  TGlyphCheckBox();

  static constexpr int kStripFrames = 5;

  // Override this for strips of another length. The result must be at least 1, since DrawGlyph
  // divides the picture's width by it.
  virtual int FrameCount(const TGraphic& /*glyph*/) const { return kStripFrames; }
  // The square without its tick.
  virtual void DrawSquare(TCanvas& canvas, const TRect& box, bool enabled);

  void WndProc(TMessage& message) override;
  void PaintWindow(HDC dc) override;
  // PaintWindow covers the whole client area, so erasing first would only add flicker.
  void EraseBackground(HDC) override {}
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  void FocusGained(HWND previous) override;
  void FocusLost(HWND next) override;
  void DoExit() override;
  void EnabledChanged() override;

 private:
  void DrawCheckBox(TCanvas& canvas);
  // Centres one frame on the box and returns the rectangle of that frame, which can differ in size
  // from the box.
  TRect DrawGlyph(TCanvas& canvas, const TRect& box, const TGraphic& glyph, bool enabled);
  void DrawMark(TCanvas& canvas, const TRect& box, bool enabled);
  // Takes the first x the caption may use; it draws nothing if no width is left there.
  void DrawCaption(TCanvas& canvas, int left, bool enabled);
  // The state must be one of the three flags at the end of this class; it is passed by reference
  // and changed in place.
  void ShowInput(bool& state, bool value);
  // The two sources are kept apart, so letting go of the mouse does not end a press by Space, or
  // the reverse.
  bool IsPressed() const { return mouse_pressed_ || space_held_; }

  TPicture glyph_;
  TPicture checked_glyph_;
  // Set by the constructor to the system's width, but to no less than 18.
  int thumb_width_;
  int icon_space_ = 8;
  THookStyle hook_style_ = HS_Hook;
  // Serves three parts of a disabled box: the border of the square, the hook and the caption.
  TColor disabled_color_ = clGray;
  TColor hook_color_ = clNavy;
  TColor focus_border_color_ = clActiveBorder;
  TColor focus_inner_color_ = clNavy;
  TColor unfocus_border_color_ = clGreen;
  TColor unfocus_inner_color_ = clActiveBorder;
  TColor hot_border_color_ = clGreen;
  TColor hot_inner_color_ = clActiveBorder;
  TColor border_color_ = clNavy;
  TColor inner_color_ = clWhite;
  TColor pressed_inner_color_ = clSilver;
  TColor pressed_border_color_ = clActiveBorder;
  bool draw_focus_rect_ = false;
  bool hot_ = false;
  // Follows the left button only; MouseUp, loss of the capture and a change of Enabled clear it.
  bool mouse_pressed_ = false;
  // Stands for the pressed look and also tells a first key press from its repeats.
  bool space_held_ = false;
};

}  // namespace keelhall

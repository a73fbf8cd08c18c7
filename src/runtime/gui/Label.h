// A text on its parent's window.
#pragma once

#include "gui/CustomControl.h"

namespace keelhall {

KEELHALL_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)

// AutoSize is on at first, so turn it off before giving a size. With WordWrap, it breaks the text at the
// width that the label was last given and then shrinks the label to the longest line.
class TLabel : public TGraphicControl {
  KEELHALL_CLASS()

 public:
  TLabel();

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { ChangeAndInvalidate(alignment_, value); }
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value) { ChangeAndInvalidate(layout_, value); }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  // Whether the caption keeps to one line, with its line breaks shown as blanks. It then doesn't wrap.
  bool SingleLine() const { return single_line_; }
  void SetSingleLine(bool value);
  // Whether "&" underlines the next character rather than being shown.
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool value);
  bool Transparent() const { return !ControlStyle().Has(csOpaque); }
  void SetTransparent(bool value);
  // Gets the focus when the caption's accelerator is pressed.
  TWinControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(TWinControl* control) { focus_control_ = control; }

  void SetBounds(int left, int top, int width, int height) override;
  // The size of a text as the label would lay it out in that width: wrapped, with WordWrap.
  TSize MeasureText(std::wstring_view text, int width) {
    return Font().MeasureText(text, TextFlags(), width);
  }

 protected:
  void Paint() override;
  bool CanAutoSize(int& width, int& height) override;
  bool DialogChar(wchar_t character) override;
  void TextChanged() override { Refit(); }
  void FontChanged() override;
  void Loaded() override;

 private:
  UINT TextFlags() const;
  std::wstring ShownText() const;
  void Refit();

  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  Weak<TWinControl> focus_control_;
  int wrap_width_ = 0;
  bool word_wrap_ = false;
  bool single_line_ = false;
  bool show_accel_char_ = true;
};

// The DT_ flag for an alignment.
constexpr UINT AlignmentFlag(TAlignment alignment) {
  return alignment == taCenter ? DT_CENTER : alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
}

}  // namespace keelhall

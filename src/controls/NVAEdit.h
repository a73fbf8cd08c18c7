// The edit of the dialogs: a rounded frame that shows its state, numeric input styles, and an error balloon.
#pragma once

#include "controls/NVAControlMsgHint.h"
#include "controls/NVAPublic.h"
#include "gui/Edit.h"

namespace keelhall {

// Only IsFloat takes a minus sign and checks what is pasted.
KEELHALL_ENUM(TInputStyle, ISText, ISPercent, ISNumber, IsCurrency, IsFloat)
KEELHALL_ENUM(TSideLine, SL_LEFT, SL_RIGHT, SL_TOP, SL_BUTTOM)
using TSideLines = TSet<TSideLine>;

inline constexpr TSideLines kAllSideLines = {SL_LEFT, SL_RIGHT, SL_TOP, SL_BUTTOM};

class TNVAEdit : public TCustomEdit {
  KEELHALL_CLASS()

 public:
  TNVAEdit();

  TInputStyle InputStyle() const { return input_style_; }
  void SetInputStyle(TInputStyle value);
  int DecimalLength() const { return decimal_length_; }
  void SetDecimalLength(int value);
  // Follows the text, and so is rounded with it; 0 while that is no number. ISText ignores it.
  long double Value() const { return value_; }
  void SetValue(long double value);
  // The value as it shows while the edit has no focus.
  std::wstring FormatEditValue() const;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { ChangeStyle(alignment_, value); }
  // The frame is rounded only with all four.
  TSideLines SideLines() const { return side_lines_; }
  void SetSideLines(TSideLines value) { ChangeAndInvalidate(side_lines_, value); }

  // With htErr, a text turns the frame red and shows in a balloon whenever the edit gets the focus.
  THintType CustomedHintType() const { return hint_type_; }
  void SetCustomedHintType(THintType value) { ChangeAndInvalidate(hint_type_, value); }
  const std::wstring& CustomedHintText() const { return hint_text_; }
  void SetCustomedHintText(const std::wstring& value);
  // Null while none shows.
  TControlMsgHint* Balloon() const { return balloon_; }

  void SetEnabled(bool value) override;
  void SetReadOnly(bool value) override;
  void SetParent(TWinControl* parent) override;
  void Invalidate() override;

  TArrowDirection FixHint = adDefault;
  bool TabOnEnter = true;
  // A text that equals it is shown pale. The edit never enters it by itself.
  std::wstring InputHintText;
  // Shows the text in the font's colour, rather than the family's.
  bool UseSetColor = false;
  std::wstring ExtraTag;
  // Kept: form definitions set these; the frame's colours follow from its state.
  TColor BorderColor = kPaleColor;
  TColor DisableColor = kPaleColor;
  TColor UnfocusedColor = kPaleColor;

  TNotifyEvent OnMouseMoveIn;
  TNotifyEvent OnMouseMoveOut;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void CalcClientRect(TRect& rect) const override;
  void PaintNonClient(TCanvas& canvas, const TRect& bounds) override;
  void AfterPaint() override;
  HBRUSH ControlColor(HDC dc) override;
  void FontChanged() override;
  void BiDiModeChanged() override;
  void Change() override;
  void KeyPress(wchar_t& key) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void FocusGained(HWND previous) override;
  void FocusLost(HWND next) override;
  void DoExit() override;

 private:
  static constexpr TColor kPaleColor = 0xCDC6C4;

  bool IsNumeric() const { return input_style_ != ISText; }
  bool HasError() const { return hint_type_ == htErr && !hint_text_.empty(); }
  std::wstring PlainValue() const;
  std::optional<long double> NumberInText() const;
  // As SetValue, keeping what is known of where the value came from.
  void ShowValue(long double value);
  void Reformat();
  bool AcceptsKey(wchar_t key);
  void AdjustTextRect();
  void DrawFrame(TCanvas& canvas, const TRect& rect) const;
  void ShowBalloon();

  long double value_ = 0;
  // Whether value_ was read from the text. Then it has digits of its own, where a value from the host
  // stands for the double that it equals.
  bool value_from_text_ = false;
  TInputStyle input_style_ = ISText;
  int decimal_length_ = 0;
  TAlignment alignment_ = taLeftJustify;
  TSideLines side_lines_ = kAllSideLines;
  THintType hint_type_ = htErr;
  std::wstring hint_text_;
  Weak<TControlMsgHint> balloon_;
  int password_inset_ = 0;
  bool hot_ = false;
  bool clicked_since_enter_ = false;
  bool shows_placeholder_ = false;
};

}  // namespace keelhall

#include "gui/Label.h"

#include <algorithm>

#include "rtl/Properties.h"
#include "rtl/Text.h"

namespace keelhall {

const TClassInfo& TLabel::Class() {
  static const TClassInfo info = Describe<TLabel, TGraphicControl>(
      L"TLabel",
      {
          Property(L"Alignment", &TLabel::Alignment, &TLabel::SetAlignment).Default(taLeftJustify),
          Property(L"AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true),
          Property(L"FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl),
          Property(L"Layout", &TLabel::Layout, &TLabel::SetLayout).Default(tlTop),
          Property(L"ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar).Default(true),
          Property(L"SingleLine", &TLabel::SingleLine, &TLabel::SetSingleLine).Default(false),
          Property(L"Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false),
          Property(L"WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap).Default(false),
      });
  return info;
}

TLabel::TLabel() {
  SetControlStyle(csOpaque, true);
  SetSize(65, 17);
  SetAutoSize(true);
}

void TLabel::SetWordWrap(bool value) {
  if (std::exchange(word_wrap_, value) != value) Refit();
}

void TLabel::SetShowAccelChar(bool value) {
  if (std::exchange(show_accel_char_, value) != value) Refit();
}

void TLabel::SetSingleLine(bool value) {
  if (std::exchange(single_line_, value) != value) Refit();
}

void TLabel::SetTransparent(bool value) {
  SetControlStyle(csOpaque, !value);
  Invalidate();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
  if (width != Width() || !AutoSize()) wrap_width_ = width;
  TGraphicControl::SetBounds(left, top, width, height);
}

UINT TLabel::TextFlags() const {
  // DT_EDITCONTROL also breaks a word that is longer than the line, such as a path.
  const UINT lines = single_line_ ? DT_SINGLELINE : word_wrap_ ? DT_WORDBREAK | DT_EDITCONTROL : 0;
  return DT_EXPANDTABS | AlignmentFlag(alignment_) | lines | (show_accel_char_ ? 0 : DT_NOPREFIX) |
         (UseRightToLeftReading() ? DT_RTLREADING : 0);
}

std::wstring TLabel::ShownText() const {
  if (!single_line_) return Caption();
  // As blanks, the breaks still keep the words of their lines apart.
  std::wstring text = WideReplace(Caption(), L"\r\n", L" ");
  std::ranges::replace(text, L'\r', L' ');
  std::ranges::replace(text, L'\n', L' ');
  return text;
}

bool TLabel::CanAutoSize(int& width, int& height) {
  if (IsLoading()) return false;
  const std::wstring text = ShownText();
  const TSize size = Font().MeasureText(text.empty() ? L" " : text, TextFlags(), wrap_width_);
  width = size.cx;
  height = size.cy;
  return true;
}

void TLabel::Refit() {
  AdjustSize();
  Invalidate();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  Refit();
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  Refit();
}

bool TLabel::DialogChar(wchar_t character) {
  if (!Enabled() || !show_accel_char_ || !IsAccel(character, Caption())) return false;
  if (!focus_control_ || !focus_control_->CanFocus()) return false;
  focus_control_->SetFocus();
  return true;
}

void TLabel::Paint() {
  TCanvas& canvas = Canvas();
  TRect rect = ClientRect();
  const std::wstring text = ShownText();
  if (!Transparent()) canvas.FillRect(rect, Color());
  if (layout_ != tlTop) {
    const int spare = rect.Height() - Font().MeasureText(text, TextFlags(), rect.Width()).cy;
    rect.top += layout_ == tlCenter ? spare / 2 : spare;
  }
  canvas.Brush().SetStyle(bsClear);
  if (!Enabled()) canvas.Font().SetColor(clGrayText);
  canvas.DrawText(text, rect, TextFlags());
}

}  // namespace keelhall

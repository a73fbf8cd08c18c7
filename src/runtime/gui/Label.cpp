#include "gui/Label.h"

#include "rtl/Properties.h"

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
  return DT_EXPANDTABS | AlignmentFlag(alignment_) | (word_wrap_ ? DT_WORDBREAK | DT_EDITCONTROL : 0) |
         (show_accel_char_ ? 0 : DT_NOPREFIX) | (UseRightToLeftReading() ? DT_RTLREADING : 0);
}

bool TLabel::CanAutoSize(int& width, int& height) {
  if (IsLoading()) return false;
  const std::wstring caption = Caption();
  const TSize size = Font().MeasureText(caption.empty() ? L" " : caption, TextFlags(), wrap_width_);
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
  if (!Transparent()) canvas.FillRect(rect, Color());
  if (layout_ != tlTop) {
    const int spare = rect.Height() - Font().MeasureText(Caption(), TextFlags(), rect.Width()).cy;
    rect.top += layout_ == tlCenter ? spare / 2 : spare;
  }
  canvas.Brush().SetStyle(bsClear);
  if (!Enabled()) canvas.Font().SetColor(clGrayText);
  canvas.DrawText(Caption(), rect, TextFlags());
}

}  // namespace keelhall

#include "controls/XPComboBox.h"

#include <algorithm>

#include "controls/NVAPublic.h"
#include "gui/Bitmap.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr int kArrowRows = 4;

bool IsDark(TColor color) {
  const COLORREF rgb = ColorToRGB(color);
  return 3 * GetRValue(rgb) + 6 * GetGValue(rgb) + GetBValue(rgb) < 10 * 128;
}

}  // namespace

const TClassInfo& TXPComboBox::Class() {
  using T = TXPComboBox;
  static const TClassInfo info = Describe<T, TComboBox>(
      L"TXPComboBox",
      {
          Property(L"SelectBorderColor", &T::SelectBorderColor, &T::SetSelectBorderColor)
              .Default(clHighlight),
          Property(L"SelectButtonColor", &T::SelectButtonColor, &T::SetSelectButtonColor).Default(clWhite),
          Property(L"UnSelectBorderColor", &T::UnSelectBorderColor, &T::SetUnSelectBorderColor)
              .Default(clGray),
          Property(L"UnSelectButtonColor", &T::UnSelectButtonColor, &T::SetUnSelectButtonColor)
              .Default(clWhite),
          Property(L"ButtonEdgeColor", &T::ButtonEdgeColor, &T::SetButtonEdgeColor).Default(clWhite),
          Property(L"OutBackGroudColor", &T::OutBackGroudColor, &T::SetOutBackGroudColor).Default(clWhite),
          Property(L"DisableColor", &T::DisableColor, &T::SetDisableColor).Default(clSilver),
      });
  return info;
}

TXPComboBox::TXPComboBox() { SetControlStyle(csCustomPaint, true); }

void TXPComboBox::CreateParams(TCreateParams& params) const {
  TComboBox::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
}

void TXPComboBox::WndProc(TMessage& message) {
  TComboBox::WndProc(message);
  if (message.Msg == WM_SIZE || message.Msg == CB_SETITEMHEIGHT) CenterTextField();
}

// The system makes the field as high as the box, with the text at its top.
void TXPComboBox::CenterTextField() {
  TRect field;
  if (!GetWindowRect(EditHandle(), &field)) return;
  const int height = std::min<int>(Font().Metrics().tmHeight, field.Height());
  MoveWindow(EditHandle(), ScreenToClient(field.TopLeft()).x, (ClientHeight() - height) / 2, field.Width(),
             height, TRUE);
}

void TXPComboBox::Invalidate() {
  TComboBox::Invalidate();
  if (EditHandle()) InvalidateRect(EditHandle(), nullptr, TRUE);
}

TColor TXPComboBox::CurrentBorderColor() const {
  if (!Enabled()) return disabled_color_;
  return IsSelected() ? selected_border_color_ : border_color_;
}

void TXPComboBox::PaintWindow(HDC dc) {
  const TRect client = ClientRect();
  TBitmap buffer(client.Size());
  TCanvas& canvas = buffer.Canvas();
  canvas.FillRect(client, CurrentFieldColor());

  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  GetComboBoxInfo(WindowHandle(), &parts);
  DrawButton(canvas, parts.rcButton);
  canvas.FrameRect(client.Inflated(-1, -1), outer_color_);
  canvas.FrameRect(client, CurrentBorderColor());
  TCanvas(dc).Draw(0, 0, buffer);
}

void TXPComboBox::DrawButton(TCanvas& canvas, const TRect& rect) const {
  TColor arrow = disabled_color_;
  if (Enabled()) {
    const TColor face = IsSelected() ? selected_button_color_ : button_color_;
    canvas.FillRect(rect, face);
    canvas.FrameRect(rect, button_edge_color_);
    arrow = IsDark(face) ? clWhite : kTextColor;
  }
  const TPoint tip = rect.Center() + TPoint(0, kArrowRows / 2 - 1);
  for (int row = 0; row < kArrowRows; ++row) {
    canvas.FillRect(Bounds(tip.x - row, tip.y - row, 2 * row + 1, 1), arrow);
  }
}

HBRUSH TXPComboBox::ControlColor(HDC dc) {
  TComboBox::ControlColor(dc);
  field_brush_.SetColor(CurrentFieldColor());
  SetBkColor(dc, ColorToRGB(field_brush_.Color()));
  return field_brush_.Handle();
}

void TXPComboBox::MouseEnter() {
  ChangeAndInvalidate(hot_, true);
  TComboBox::MouseEnter();
}

void TXPComboBox::MouseLeave() {
  ChangeAndInvalidate(hot_, false);
  TComboBox::MouseLeave();
}

const TClassInfo& TXPComboBoxEx::Class() {
  using T = TXPComboBoxEx;
  static const TClassInfo info = Describe<T, TXPComboBox>(
      L"TXPComboBoxEx",
      {
          Property(L"ShowFocus", &T::ShowFocus, &T::SetShowFocus).Default(false),
          Property(L"FocusColor", &T::FocusColor, &T::SetFocusColor).Default(clWindow),
          Property(L"FocusBorderColor", &T::FocusBorderColor, &T::SetFocusBorderColor).Default(clHighlight),
          Property(L"DisableBackGroundColor", &T::DisableBackGroundColor, &T::SetDisableBackGroundColor)
              .Default(clBtnFace),
      });
  return info;
}

TColor TXPComboBoxEx::CurrentBorderColor() const {
  return show_focus_ && Focused() ? focus_border_color_ : TXPComboBox::CurrentBorderColor();
}

TColor TXPComboBoxEx::CurrentFieldColor() const {
  if (!Enabled()) return disabled_field_color_;
  return show_focus_ && Focused() ? focus_color_ : Color();
}

}  // namespace keelhall

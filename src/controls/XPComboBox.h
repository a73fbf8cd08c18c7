// Flat combo boxes whose frame and button are painted in their own colours, and so can be skinned.
#pragma once

#include "gui/ComboBox.h"

namespace keelhall {

// The box is "selected" while it has the focus or the mouse is over it.
class TXPComboBox : public TComboBox {
  KEELHALL_CLASS()

 public:
  TXPComboBox();

  TColor SelectBorderColor() const { return selected_border_color_; }
  void SetSelectBorderColor(TColor value) { ChangeAndInvalidate(selected_border_color_, value); }
  TColor SelectButtonColor() const { return selected_button_color_; }
  void SetSelectButtonColor(TColor value) { ChangeAndInvalidate(selected_button_color_, value); }
  TColor UnSelectBorderColor() const { return border_color_; }
  void SetUnSelectBorderColor(TColor value) { ChangeAndInvalidate(border_color_, value); }
  TColor UnSelectButtonColor() const { return button_color_; }
  void SetUnSelectButtonColor(TColor value) { ChangeAndInvalidate(button_color_, value); }
  // The line around the button.
  TColor ButtonEdgeColor() const { return button_edge_color_; }
  void SetButtonEdgeColor(TColor value) { ChangeAndInvalidate(button_edge_color_, value); }
  // The line just inside the border.
  TColor OutBackGroudColor() const { return outer_color_; }
  void SetOutBackGroudColor(TColor value) { ChangeAndInvalidate(outer_color_, value); }
  // Of the border and the arrow while disabled.
  TColor DisableColor() const { return disabled_color_; }
  void SetDisableColor(TColor value) { ChangeAndInvalidate(disabled_color_, value); }

  // The text field too, which is a window of its own.
  void Invalidate() override;

 protected:
  virtual TColor CurrentBorderColor() const;
  virtual TColor CurrentFieldColor() const { return Color(); }

  void CreateParams(TCreateParams& params) const override;
  void WndProc(TMessage& message) override;
  void PaintWindow(HDC dc) override;
  void EraseBackground(HDC) override {}
  HBRUSH ControlColor(HDC dc) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void BoxFocusChanged(bool /*focused*/) override { Invalidate(); }

 private:
  bool IsSelected() const { return hot_ || Focused(); }
  void CenterTextField();
  void DrawButton(TCanvas& canvas, const TRect& rect) const;

  TBrush field_brush_;
  TColor selected_border_color_ = clHighlight;
  TColor selected_button_color_ = clWhite;
  TColor border_color_ = clGray;
  TColor button_color_ = clWhite;
  TColor button_edge_color_ = clWhite;
  TColor outer_color_ = clWhite;
  TColor disabled_color_ = clSilver;
  bool hot_ = false;
};

// Adds colours for having the focus and for being disabled.
class TXPComboBoxEx : public TXPComboBox {
  KEELHALL_CLASS()

 public:
  // Whether the two focus colours are used.
  bool ShowFocus() const { return show_focus_; }
  void SetShowFocus(bool value) { ChangeAndInvalidate(show_focus_, value); }
  TColor FocusColor() const { return focus_color_; }
  void SetFocusColor(TColor value) { ChangeAndInvalidate(focus_color_, value); }
  TColor FocusBorderColor() const { return focus_border_color_; }
  void SetFocusBorderColor(TColor value) { ChangeAndInvalidate(focus_border_color_, value); }
  TColor DisableBackGroundColor() const { return disabled_field_color_; }
  void SetDisableBackGroundColor(TColor value) { ChangeAndInvalidate(disabled_field_color_, value); }

 protected:
  TColor CurrentBorderColor() const override;
  TColor CurrentFieldColor() const override;

 private:
  TColor focus_color_ = clWindow;
  TColor focus_border_color_ = clHighlight;
  TColor disabled_field_color_ = clBtnFace;
  bool show_focus_ = false;
};

}  // namespace keelhall

// An owner-drawn push button that can take the focus: all of it but the drawing of its face.
#pragma once

#include "controls/NVAButtons.h"
#include "gui/Bitmap.h"
#include "gui/CustomControl.h"
#include "gui/Picture.h"

namespace keelhall {

KEELHALL_ENUM(TNVASpeedButtonSize, bsCustom, bsSmall, bsMedium, bsLarge)

// A row of ButtonSkins.
using TButtonSkinIndex = int8_t;
inline constexpr TButtonSkinIndex kNoButtonSkin = -1;

class TCustomSpeedButton : public TCustomControl {
  KEELHALL_CLASS()

 public:
  TModalButtonKind ButtonKind() const { return kind_; }
  void SetButtonKind(TModalButtonKind value) { ChangeAndRedraw(kind_, value); }
  // A standard width; any other width turns it back to bsCustom.
  TNVASpeedButtonSize ButtonSize() const { return size_; }
  void SetButtonSize(TNVASpeedButtonSize value);
  TNVASpeedButtonStyle Style() const { return style_; }
  void SetStyle(TNVASpeedButtonStyle value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { ChangeAndRedraw(alignment_, value); }
  TNVASpeedButtonLayout Layout() const { return layout_; }
  void SetLayout(TNVASpeedButtonLayout value) { ChangeAndRedraw(layout_, value); }

  // Of the siblings with one GroupIndex other than 0, at most one is down.
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int value) { ChangeAndRedraw(group_index_, value); }
  bool Down() const { return down_; }
  void SetDown(bool value);

  // Strips of NumGlyphs frames; GlyphNew is used first. SetGlyph takes null too, and counts square frames.
  TBitmap& Glyph() { return glyph_; }
  void SetGlyph(const TBitmap* value);
  TPicture& GlyphNew() { return glyph_new_; }
  void SetGlyphNew(const TPicture& value) { glyph_new_.Assign(value); }
  int NumGlyphs() const { return num_glyphs_; }
  void SetNumGlyphs(int value) { ChangeAndRedraw(num_glyphs_, value); }
  // Shown while there is a popup menu.
  TPicture& GlyphArrow() { return glyph_arrow_; }
  void SetGlyphArrow(const TPicture& value) { glyph_arrow_.Assign(value); }

  // Two ways to set the colours below at once. The colour style is not remembered.
  TModalColorStyle ColorStyle() const { return lcsCustom; }
  void SetColorStyle(TModalColorStyle value);
  TButtonSkinIndex SkinIndex() const { return skin_index_; }
  void SetSkinIndex(TButtonSkinIndex value);

  TColor ColorWhenDown() const { return down_color_; }
  void SetColorWhenDown(TColor value) { LeaveSkin(down_color_, value); }
  TColor HotTrackColor() const { return hot_color_; }
  void SetHotTrackColor(TColor value) { LeaveSkin(hot_color_, value); }
  TColor LightColor() const { return light_color_; }
  void SetLightColor(TColor value) { LeaveSkin(light_color_, value); }
  TColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(TColor value) { LeaveSkin(shadow_color_, value); }
  TColor BorderFocusColor() const { return focus_color_; }
  void SetBorderFocusColor(TColor value) { LeaveSkin(focus_color_, value); }
  TColor DisableFontColor() const { return disabled_font_color_; }
  void SetDisableFontColor(TColor value) { ChangeAndRedraw(disabled_font_color_, value); }
  bool Flat() const { return flat_; }
  void SetFlat(bool value) { LeaveSkin(flat_, value); }
  bool HasBorder() const { return has_border_; }
  void SetHasBorder(bool value) { LeaveSkin(has_border_, value); }
  bool BoldFocusBorder() const { return bold_focus_border_; }
  void SetBoldFocusBorder(bool value) { ChangeAndRedraw(bold_focus_border_, value); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { LeaveSkin(transparent_, value); }

  // At once, unless the button is transparent.
  void RedrawButton();
  void SetPopupMenu(TPopupMenu* menu) override;
  // Takes the focus and shows the popup menu first.
  void Click() override;

  // Whether a click releases a button of a group.
  bool AllowAllUp = false;
  std::wstring ExtraTag;

  // Like OnMouseEnter it fires for the focus too, which makes the button look as if the mouse were over it.
  TNotifyEvent OnMouseExit;

 protected:
  TCustomSpeedButton();

  // The canvas has the parent's colour and the button's font.
  virtual void DrawButton(TCanvas& canvas, const TButtonImage& image) = 0;

  void Paint() override;
  void EraseBackground(HDC) override {}
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  bool DialogChar(wchar_t character) override;
  void FocusGained(HWND previous) override;
  void FocusLost(HWND next) override;
  void EnabledChanged() override;
  void TextChanged() override { RedrawButton(); }
  void Resize() override;

 private:
  template <class T>
  void ChangeAndRedraw(T& field, T value) {
    if (std::exchange(field, value) != value) RedrawButton();
  }
  template <class T>
  void LeaveSkin(T& field, T value) {
    if (field != value) skin_index_ = kNoButtonSkin;
    ChangeAndRedraw(field, value);
  }

  void ApplyButtonSkin();
  void GlyphChanged(TGraphic* glyph);

  TModalButtonKind kind_ = mbkNormal;
  TNVASpeedButtonSize size_ = bsCustom;
  TNVASpeedButtonStyle style_ = bsModern;
  TAlignment alignment_ = taCenter;
  TNVASpeedButtonLayout layout_ = blGlyphLeft;
  TBitmap glyph_;
  TPicture glyph_new_;
  TPicture glyph_arrow_;
  int num_glyphs_ = 0;
  int group_index_ = 0;
  TColor down_color_ = kAccentColor;
  TColor hot_color_ = 0xF48542;
  TColor light_color_ = clWhite;
  TColor shadow_color_ = 0xBC8263;
  TColor focus_color_ = 0xEEC477;
  TColor disabled_font_color_ = 0x878787;
  TButtonSkinIndex skin_index_ = kNoButtonSkin;
  TButtonSkinIndex enabled_skin_index_ = kNoButtonSkin;
  bool flat_ = false;
  bool has_border_ = true;
  bool bold_focus_border_ = false;
  bool transparent_ = false;
  bool down_ = false;
  bool hot_ = false;
};

}  // namespace keelhall

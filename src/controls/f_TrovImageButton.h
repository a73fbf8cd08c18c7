// Windowless buttons made of PNG pictures, one for each state.
#pragma once

#include <algorithm>
#include <string>

#include "gui/CustomControl.h"
#include "gui/PNGObject.h"
#include "gui/Picture.h"

namespace keelhall {

// Makes the target a copy at a third of the opacity. A palette picture stays as it is.
void MakeDisabledPng(const TPNGObject& source, TPNGObject& target);

// With AutoSize it takes the size of PngImg when that changes, and grows to fit the other pictures. It turns
// its parent's double buffering on.
class TPNGImageButton : public TGraphicControl {
  KEELHALL_CLASS()

 public:
  TPNGImageButton();

  TPNGObject& PngImg() { return normal_; }
  void SetPngImg(const TPNGObject& value) { normal_.Assign(value); }
  TPNGObject& PngOver() { return over_; }
  void SetPngOver(const TPNGObject& value) { over_.Assign(value); }
  TPNGObject& PngDown() { return down_; }
  void SetPngDown(const TPNGObject& value) { down_.Assign(value); }
  // After the mouse button has been let go.
  TPNGObject& PngUp() { return up_; }
  void SetPngUp(const TPNGObject& value) { up_.Assign(value); }
  // Made from PngImg when it is first needed and still empty.
  TPNGObject& PngDisabled() { return disabled_; }
  void SetPngDisabled(const TPNGObject& value) { disabled_.Assign(value); }

  // Laid over the middle.
  TPicture& Icon() { return icon_; }
  void SetIcon(const TPicture& value) { icon_.Assign(value); }
  int IconOffsetX() const { return icon_offset_.x; }
  void SetIconOffsetX(int value) { ChangeAndInvalidate(icon_offset_.x, value); }
  int IconOffsetY() const { return icon_offset_.y; }
  void SetIconOffsetY(int value) { ChangeAndInvalidate(icon_offset_.y, value); }

  // At the right edge, while there is a popup menu.
  TPicture& PopupArrow() { return arrow_; }
  void SetPopupArrow(const TPicture& value) { arrow_.Assign(value); }
  int PopupArrowOffsetX() const { return arrow_offset_.x; }
  void SetPopupArrowOffsetX(int value) { ChangeAndInvalidate(arrow_offset_.x, value); }
  int PopupArrowOffsetY() const { return arrow_offset_.y; }
  void SetPopupArrowOffsetY(int value) { ChangeAndInvalidate(arrow_offset_.y, value); }

  // Tile wins over Stretch.
  bool Tile() const { return tile_; }
  void SetTile(bool value) { ChangeAndInvalidate(tile_, value); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value) { ChangeAndInvalidate(stretch_, value); }
  // The bands at two opposite edges that stretching leaves at their size.
  int FixedHeight() const { return fixed_height_; }
  void SetFixedHeight(int value) { ChangeAndInvalidate(fixed_height_, std::max(value, 0)); }
  int FixedWidth() const { return fixed_width_; }
  void SetFixedWidth(int value) { ChangeAndInvalidate(fixed_width_, std::max(value, 0)); }

  // For form designers; the button does nothing with it.
  TControl* FocusControl() const { return focus_control_; }
  void SetFocusControl(TControl* control) { focus_control_ = control; }

  void SetParent(TWinControl* parent) override;
  void SetPopupMenu(TPopupMenu* menu) override;
  void Click() override;

  // One of the five PNG pictures has changed.
  TNotifyEvent OnPictureChange;

 protected:
  // False for an empty picture and for the one that shows already.
  bool ShowPicture(const TPNGObject& picture);

  void Paint() override;
  void DblClick() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void EnabledChanged() override;

 private:
  void PictureChanged(const TPNGObject& picture);
  void DrawPicture(TCanvas& canvas, const TPNGObject& picture) const;
  void DrawOverlays(TCanvas& canvas) const;

  TPNGObject normal_;
  TPNGObject over_;
  TPNGObject down_;
  TPNGObject up_;
  TPNGObject disabled_;
  const TPNGObject* shown_ = nullptr;
  TPicture icon_;
  TPicture arrow_;
  TPoint icon_offset_;
  TPoint arrow_offset_;
  Weak<TControl> focus_control_;
  int fixed_height_ = 0;
  int fixed_width_ = 0;
  bool stretch_ = false;
  bool tile_ = false;
};

// Adds a caption, and groups in which one button stays down.
class TPNGImageButtonEx : public TPNGImageButton {
  KEELHALL_CLASS()

 public:
  // Setting it changes no picture of this button.
  bool Down() const { return is_down_; }
  void SetDown(bool value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { ChangeAndInvalidate(alignment_, value); }
  int CaptionOffsetX() const { return caption_offset_.x; }
  void SetCaptionOffsetX(int value) { ChangeAndInvalidate(caption_offset_.x, value); }
  int CaptionOffsetY() const { return caption_offset_.y; }
  void SetCaptionOffsetY(int value) { ChangeAndInvalidate(caption_offset_.y, value); }
  // On purpose: GBK text of its own over the picture; the control's Text, which an action sets, never shows.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value) { ChangeAndInvalidate(caption_, value); }
  // Kept: form definitions set FontSpace; the caption is drawn without it.
  int FontSpace() const { return font_space_; }
  void SetFontSpace(int value) { ChangeAndInvalidate(font_space_, value); }

  // 0 is no group. The mouse latches only a button that has a PngDown.
  int GroupIndex = 0;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  bool IsLatched() const { return is_down_ && GroupIndex != 0; }
  void ReleaseGroup();

  std::string caption_;
  TAlignment alignment_ = taCenter;
  TPoint caption_offset_;
  int font_space_ = 0;
  bool is_down_ = false;
};

}  // namespace keelhall

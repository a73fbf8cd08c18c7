#include "controls/CustomSpeedButton.h"

#include <algorithm>

#include "gui/Form.h"
#include "gui/Menus.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// From bsSmall on.
constexpr int kStandardWidths[] = {60, 88, 144};

constexpr TButtonSkinIndex kFirstOutlinedSkin = 9;
constexpr TButtonSkinIndex kDisabledSolidSkin = 6;
constexpr TButtonSkinIndex kDisabledOutlinedSkin = 16;

bool IsClickKey(WORD key) { return key == VK_RETURN || key == VK_SPACE; }

}  // namespace

const TClassInfo& TCustomSpeedButton::Class() {
  using T = TCustomSpeedButton;
  static const TClassInfo info = Describe<T, TCustomControl>(
      L"TCustomSpeedButton",
      {
          Property(L"Alignment", &T::Alignment, &T::SetAlignment).Default(taCenter),
          Property(L"AllowAllUp", &T::AllowAllUp).Default(false),
          Property(L"Color", &T::Color, &T::SetColor).Default(0xF48542),
          Property(L"ColorWhenDown", &T::ColorWhenDown, &T::SetColorWhenDown).Default(0xFAC0A2),
          Property(L"DisableFontColor", &T::DisableFontColor, &T::SetDisableFontColor).Default(0x878787),
          Property(L"ColorStyle", &T::ColorStyle, &T::SetColorStyle).Default(lcsCustom),
          Property(L"Down", &T::Down, &T::SetDown).Default(false),
          Property(L"Flat", &T::Flat, &T::SetFlat).Default(false),
          Property(L"Glyph", &T::Glyph, &T::SetGlyph),
          Property(L"GlyphNew", &T::GlyphNew, &T::SetGlyphNew),
          Property(L"GlyphArrow", &T::GlyphArrow, &T::SetGlyphArrow),
          Property(L"GroupIndex", &T::GroupIndex, &T::SetGroupIndex).Default(0),
          Property(L"BorderFocusColor", &T::BorderFocusColor, &T::SetBorderFocusColor).Default(0xEEC477),
          Property(L"HasBorder", &T::HasBorder, &T::SetHasBorder).Default(true),
          Property(L"BoldFocusBorder", &T::BoldFocusBorder, &T::SetBoldFocusBorder).Default(false),
          Property(L"HotTrackColor", &T::HotTrackColor, &T::SetHotTrackColor).Default(0xFAC0A2),
          Property(L"Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
          Property(L"LightColor", &T::LightColor, &T::SetLightColor).Default(clWhite),
          Property(L"NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs).Default(0),
          Property(L"ShadowColor", &T::ShadowColor, &T::SetShadowColor).Default(0xBC8263),
          Property(L"Style", &T::Style, &T::SetStyle).Default(bsModern),
          Property(L"Transparent", &T::Transparent, &T::SetTransparent).Default(false),
          Property(L"SkinIndex", &T::SkinIndex, &T::SetSkinIndex)
              .Default(kNoButtonSkin)
              .Range(kNoButtonSkin, std::ssize(ButtonSkins) - 1),
          Property(L"ButtonKind", &T::ButtonKind, &T::SetButtonKind).Default(mbkNormal),
          Property(L"ExtraTag", &T::ExtraTag),
          Property(L"ButtonSize", &T::ButtonSize, &T::SetButtonSize),
          Property(L"OnMouseExit", &T::OnMouseExit),
      });
  return info;
}

TCustomSpeedButton::TCustomSpeedButton() {
  SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
  SetSize(60, 32);
  SetColor(0xF48542);
  SetTabStop(true);
  SetDefaultFont(Font());
  glyph_.OnChange = [this](TObject*) { GlyphChanged(&glyph_); };
  glyph_new_.OnChange = [this](TObject*) { GlyphChanged(glyph_new_.Graphic()); };
  glyph_arrow_.OnChange = [this](TObject*) { RedrawButton(); };
}

void TCustomSpeedButton::GlyphChanged(TGraphic* glyph) {
  if (glyph) glyph->SetTransparent(true);
  RedrawButton();
}

void TCustomSpeedButton::SetGlyph(const TBitmap* value) {
  value ? glyph_.Assign(*value) : glyph_.Clear();
  SetNumGlyphs(glyph_.Empty() ? 0 : glyph_.Width() / glyph_.Height());
}

void TCustomSpeedButton::SetPopupMenu(TPopupMenu* menu) {
  TCustomControl::SetPopupMenu(menu);
  Invalidate();
}

void TCustomSpeedButton::SetButtonSize(TNVASpeedButtonSize value) {
  if (std::exchange(size_, value) != value && value != bsCustom) SetWidth(kStandardWidths[value - bsSmall]);
}

void TCustomSpeedButton::Resize() {
  if (std::ranges::count(kStandardWidths, Width()) == 0) size_ = bsCustom;
  TCustomControl::Resize();
}

void TCustomSpeedButton::SetStyle(TNVASpeedButtonStyle value) {
  const bool many_colors = IsDesigning() || GetDeviceCaps(TWindowDC().get(), BITSPIXEL) > 8;
  style_ = many_colors ? value : bsNormal;
  if (style_ == bsModern) alignment_ = taCenter;
  RedrawButton();
}

void TCustomSpeedButton::SetDown(bool value) {
  if (value == down_) return;
  if (group_index_ != 0 && Parent()) {
    for (TControl* sibling : Parent()->Controls()) {
      auto* other = dynamic_cast<TCustomSpeedButton*>(sibling);
      if (other && other != this && other->group_index_ == group_index_) {
        other->ChangeAndRedraw(other->down_, false);
      }
    }
  }
  ChangeAndRedraw(down_, value);
}

void TCustomSpeedButton::SetColorStyle(TModalColorStyle value) {
  const std::optional<TColorStyleColors> preset = GetColorStyleColors(value);
  if (!preset) return;
  SetColor(preset->color);
  light_color_ = preset->light;
  shadow_color_ = preset->shadow;
  down_color_ = preset->down;
  hot_color_ = preset->hot;
  flat_ = preset->flat;
  skin_index_ = kNoButtonSkin;
  SetStyle(preset->modern ? bsModern : bsNormal);
}

void TCustomSpeedButton::SetSkinIndex(TButtonSkinIndex value) {
  if (value < 0 || value >= std::ssize(ButtonSkins)) value = kNoButtonSkin;
  if (std::exchange(skin_index_, value) != value) ApplyButtonSkin();
}

void TCustomSpeedButton::ApplyButtonSkin() {
  if (skin_index_ == kNoButtonSkin) return;
  const TButtonSkin& skin = ButtonSkins[skin_index_];
  style_ = bsNormal;
  SetColor(skin.color);
  Font().SetColor(skin.font);
  down_color_ = skin.down;
  hot_color_ = skin.hot;
  focus_color_ = skin.focus_border;
  light_color_ = shadow_color_ = skin.edge;
  has_border_ = skin.has_border;
  bold_focus_border_ = skin.bold_focus_border;
  RedrawButton();
}

void TCustomSpeedButton::EnabledChanged() {
  TCustomControl::EnabledChanged();
  // On purpose: a button disabled under the mouse does not come back hot. It hears no mouse leaving while
  // disabled, and would stay lit after the mouse has gone.
  if (!Enabled()) hot_ = false;
  if (skin_index_ != kNoButtonSkin) {
    if (Enabled()) {
      SetSkinIndex(enabled_skin_index_);
    } else {
      enabled_skin_index_ = skin_index_;
      SetSkinIndex(skin_index_ < kFirstOutlinedSkin ? kDisabledSolidSkin : kDisabledOutlinedSkin);
    }
  }
  RedrawButton();
}

void TCustomSpeedButton::RedrawButton() { transparent_ ? Invalidate() : Repaint(); }

void TCustomSpeedButton::Paint() {
  if (!ParentForm() || IsLoading()) return;
  const TRect client = ClientRect();
  TBitmap buffer(client.Size());
  TCanvas& canvas = buffer.Canvas();
  canvas.FillRect(client, Parent()->Brush().Color());
  canvas.Font().Assign(Font());
  DrawButton(canvas, {.size = client.Size(),
                      .kind = kind_,
                      .alignment = alignment_,
                      .layout = layout_,
                      .style = style_,
                      .caption = Caption(),
                      .enabled = Enabled(),
                      .transparent = transparent_,
                      .hot = hot_,
                      .down = down_,
                      .glyph = glyph_new_.Graphic() ? glyph_new_.Graphic() : &glyph_,
                      .glyph_frames = num_glyphs_,
                      .arrow = PopupMenu() ? glyph_arrow_.Graphic() : nullptr});
  Canvas().Draw(0, 0, buffer);
}

void TCustomSpeedButton::Click() {
  const KeepAlive keep(*this);
  SetFocus();
  if (TPopupMenu* menu = PopupMenu()) {
    const TPoint corner = ClientToScreen({0, Height()});
    menu->Popup(corner.x, corner.y);
  }
  TCustomControl::Click();
}

void TCustomSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  SetDown(!(group_index_ != 0 && down_ && AllowAllUp));
}

void TCustomSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseUp(button, shift, x, y);
  if (group_index_ == 0) SetDown(false);
}

void TCustomSpeedButton::MouseEnter() {
  if (!Enabled()) return;
  ChangeAndRedraw(hot_, true);
  TCustomControl::MouseEnter();
}

void TCustomSpeedButton::MouseLeave() {
  if (!Enabled()) return;
  ChangeAndRedraw(hot_, false);
  TCustomControl::MouseLeave();
  Fire(OnMouseExit);
}

void TCustomSpeedButton::FocusGained(HWND previous) {
  Invalidate();
  MouseEnter();
  TCustomControl::FocusGained(previous);
}

void TCustomSpeedButton::FocusLost(HWND next) {
  TCustomControl::FocusLost(next);
  MouseLeave();
  Invalidate();
}

void TCustomSpeedButton::KeyDown(WORD& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  if (!IsClickKey(key)) return;
  ChangeAndRedraw(down_, true);
  Click();
}

void TCustomSpeedButton::KeyUp(WORD& key, TShiftState shift) {
  IsClickKey(key) ? ChangeAndRedraw(down_, false) : TCustomControl::KeyUp(key, shift);
}

bool TCustomSpeedButton::DialogChar(wchar_t character) {
  if (!IsAccel(character, Caption()) || !Enabled() || !Showing())
    return TCustomControl::DialogChar(character);
  const bool was_down = down_;
  ChangeAndRedraw(down_, true);
  Click();
  ChangeAndRedraw(down_, was_down);
  return true;
}

}  // namespace keelhall

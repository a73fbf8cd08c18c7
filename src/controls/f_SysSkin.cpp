#include "controls/f_SysSkin.h"

#include "controls/ModalSpeedButton.h"
#include "controls/XPCheckBox.h"
#include "controls/XPComboBox.h"
#include "frame/f_BusinessIntf.h"
#include "frame/f_Logging.h"
#include "rtl/Files.h"
#include "rtl/IniFile.h"
#include "rtl/Numbers.h"

namespace keelhall {
namespace {

void LoadGlyph(TXPCheckBox& box, TPicture& glyph, const std::wstring& file_name) {
  if (!FileExists(file_name)) return;
  try {
    glyph.LoadFromFile(file_name);
    box.SetIconSpace(1);
  } catch (const std::exception&) {
    // The box keeps the look that it has.
    DebugLogAndGoOn(L"ApplySkinColors " + file_name);
  }
}

void SkinCheckBox(TXPCheckBox& box) {
  box.SetMouseInBorderColor(0x60DFFB);
  box.SetFocusBorderColor(clWhite);
  box.SetUnFocusBorderColor(clWhite);
  box.SetDisabledColor(0xB4B4B4);
  LoadGlyph(box, box.Glyph(), GetCheckBoxNormalImg());
  LoadGlyph(box, box.CheckedGlyph(), GetCheckBoxCheckImg());
}

void SkinComboBox(TXPComboBox& box) {
  if (auto* extended = dynamic_cast<TXPComboBoxEx*>(&box)) {
    extended->SetShowFocus(true);
    extended->SetDisableBackGroundColor(GetXpCmbDisableBackGroundColor());
    extended->SetFocusColor(clWhite);
    extended->SetFocusBorderColor(GetXpCmbFocusBorderColor());
  }
  box.SetColor(clWhite);
  box.SetDisableColor(GetXpCmbDisableColor());
  box.SetButtonEdgeColor(clWhite);
  box.SetOutBackGroudColor(clWhite);
  box.SetSelectButtonColor(clWhite);
  box.SetSelectBorderColor(GetXpCmbSelectBorderColor());
  box.SetUnSelectButtonColor(clWhite);
  box.SetUnSelectBorderColor(GetXpCmbUnSelectBorderColor());
}

void SkinButton(TModalSpeedButton& button) {
  const bool normal = button.ButtonKind() == mbkNormal;
  if (!normal && button.ButtonKind() != mbkCancel) return;
  button.SetColor(normal ? GetMButtonColor() : GetMbuttonCancelColor());
  button.SetColorWhenDown(normal ? GetMButtonColorWhenDown() : GetMButtonCancelColorWhenDown());
  button.SetHotTrackColor(normal ? GetMButtonHotTrackColor() : GetMButtonCancelHotTrackColor());
  button.SetShadowColor(normal ? GetMButtonShadowColor() : GetMButtonCancelShadowColor());
  button.SetLightColor(GetMButtonColor());
  button.SetDisableFontColor(GetMButtonDisableFontColor());
  button.SetHasBorder(false);
  button.SetBorderFocusColor(GetMButtonHotTrackColor());
  button.SetTabStop(true);
  button.SetStyle(bsNormal);
  button.Font().SetColor(GetMButtonFontColor());
  button.SetFlat(true);
}

}  // namespace

std::wstring GetSkinPath() { return LibraryFolder(); }

std::wstring GetSkinFileName() { return GetSkinPath() + L"SysSkin.ini"; }

std::wstring GetSkinString(std::wstring_view key) {
  return TIniFile(GetSkinFileName()).ReadString(L"SysSkin", key, L"");
}

TColor GetSkinColor(std::wstring_view key) { return static_cast<TColor>(StrToIntDef(GetSkinString(key), 0)); }

void ApplySkinColors(TForm& form) {
  try {
    for (TComponent* component : form.Components()) {
      if (auto* check_box = dynamic_cast<TXPCheckBox*>(component)) SkinCheckBox(*check_box);
      if (auto* combo_box = dynamic_cast<TXPComboBox*>(component)) SkinComboBox(*combo_box);
      if (auto* button = dynamic_cast<TModalSpeedButton*>(component)) SkinButton(*button);
    }
  } catch (const std::exception&) {
    // A form that is only half skinned is still of use.
    DebugLogAndGoOn(L"ApplySkinColors");
  }
}

}  // namespace keelhall

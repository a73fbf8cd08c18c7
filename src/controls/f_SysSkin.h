// The colour skin: SysSkin.ini beside the library. Every call reads the file anew.
#pragma once

#include <string>
#include <string_view>

#include "gui/Form.h"

namespace keelhall {

// The folder, ending in "\", and the file in it.
std::wstring GetSkinPath();
std::wstring GetSkinFileName();

// Black for a key that is missing or no number.
TColor GetSkinColor(std::wstring_view key);
std::wstring GetSkinString(std::wstring_view key);

inline TColor GetSysFontColor() { return GetSkinColor(L"gclSysFontColor"); }
inline TColor GetModuleBackColor() { return GetSkinColor(L"gclModuleBackColor"); }
inline TColor GetFormTitleFontColor() { return GetSkinColor(L"gclFormTitleFontColor"); }
inline TColor GetXpCmbDisableColor() { return GetSkinColor(L"gclXpCmbDisableColor"); }
inline TColor GetXpCmbSelectBorderColor() { return GetSkinColor(L"gclXpCmbSelectBorderColor"); }
inline TColor GetXpCmbUnSelectBorderColor() { return GetSkinColor(L"gclXpCmbUnSelectBorderColor"); }
inline TColor GetXpCmbDisableBackGroundColor() { return GetSkinColor(L"gclXpCmbDisableBackGroundColor"); }
inline TColor GetXpCmbFocusBorderColor() { return GetSkinColor(L"gclXpCmbFocusBorderColor"); }
inline TColor GetMButtonColor() { return GetSkinColor(L"gclMButtonColor"); }
inline TColor GetMButtonColorWhenDown() { return GetSkinColor(L"gclMButtonColorWhenDown"); }
inline TColor GetMButtonHotTrackColor() { return GetSkinColor(L"gclMButtonHotTrackColor"); }
inline TColor GetMButtonShadowColor() { return GetSkinColor(L"gclMButtonShadowColor"); }
inline TColor GetMbuttonCancelColor() { return GetSkinColor(L"gclMbuttonCancelColor"); }
inline TColor GetMButtonCancelColorWhenDown() { return GetSkinColor(L"gclMButtonCancelColorWhenDown"); }
inline TColor GetMButtonCancelHotTrackColor() { return GetSkinColor(L"gclMButtonCancelHotTrackColor"); }
inline TColor GetMButtonCancelShadowColor() { return GetSkinColor(L"gclMButtonCancelShadowColor"); }
inline TColor GetMButtonDisableFontColor() { return GetSkinColor(L"gclMButtonDisableFontColor"); }
inline TColor GetMButtonFontColor() { return GetSkinColor(L"gclMButtonFontColor"); }
inline std::wstring GetCheckBoxNormalImg() { return GetSkinString(L"gclcheckBoxNormalImg"); }
inline std::wstring GetCheckBoxCheckImg() { return GetSkinString(L"gclcheckBoxCheckImg"); }

// Skins the TXPCheckBox, TXPComboBox and TModalSpeedButton controls that the form owns. It never fails.
void ApplySkinColors(TForm& form);

}  // namespace keelhall

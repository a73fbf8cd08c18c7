#include "gui/Color.h"

#include <utility>

#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr std::pair<std::wstring_view, TColor> kColorNames[] = {
    {L"clNone", clNone},
    {L"clBlack", clBlack},
    {L"clMaroon", clMaroon},
    {L"clGreen", clGreen},
    {L"clOlive", clOlive},
    {L"clNavy", clNavy},
    {L"clPurple", clPurple},
    {L"clTeal", clTeal},
    {L"clGray", clGray},
    {L"clSilver", clSilver},
    {L"clRed", clRed},
    {L"clLime", clLime},
    {L"clYellow", clYellow},
    {L"clBlue", clBlue},
    {L"clFuchsia", clFuchsia},
    {L"clAqua", clAqua},
    {L"clWhite", clWhite},
    {L"clActiveCaption", clActiveCaption},
    {L"clInactiveCaption", clInactiveCaption},
    {L"clWindow", clWindow},
    {L"clWindowFrame", clWindowFrame},
    {L"clWindowText", clWindowText},
    {L"clCaptionText", clCaptionText},
    {L"clActiveBorder", clActiveBorder},
    {L"clHighlight", clHighlight},
    {L"clHighlightText", clHighlightText},
    {L"clBtnFace", clBtnFace},
    {L"clBtnShadow", clBtnShadow},
    {L"clGrayText", clGrayText},
    {L"clBtnText", clBtnText},
    {L"clInactiveCaptionText", clInactiveCaptionText},
    {L"clBtnHighlight", clBtnHighlight},
    {L"cl3DDkShadow", cl3DDkShadow},
    {L"cl3DLight", cl3DLight},
    {L"clInfoText", clInfoText},
    {L"clInfoBk", clInfoBk},
};

}  // namespace

COLORREF ColorToRGB(TColor color) {
  return color >= SystemColor(0) ? GetSysColor(color & 0xFF) : color & 0xFFFFFF;
}

std::optional<TColor> IdentToColor(std::wstring_view name) {
  for (const auto& [known, color] : kColorNames) {
    if (SameText(known, name)) return color;
  }
  return std::nullopt;
}

}  // namespace keelhall

/*
 * Answers two small questions about input: whether a caption marks a character as its accelerator,
 * and which modifier keys and mouse buttons are down.
 */
#include "gui/ControlTypes.h"

#include "rtl/Text.h"

namespace keelhall {

bool IsAccel(wchar_t character, std::wstring_view caption) {
  // Only the first single "&" counts, and one at the very end marks nothing. In "A&&B&C" the pair
  // is skipped and C is the accelerator.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    // "&&" stands for the character itself.
    if (caption[++i] != L'&') return WideUpperCase(caption.substr(i, 1)) == WideUpperCase({&character, 1});
  }
  return false;
}

TShiftState CurrentShiftState() {
  constexpr std::pair<int, TShiftStateItem> kKeys[] = {{VK_SHIFT, ssShift},   {VK_MENU, ssAlt},
                                                       {VK_CONTROL, ssCtrl},  {VK_LBUTTON, ssLeft},
                                                       {VK_RBUTTON, ssRight}, {VK_MBUTTON, ssMiddle}};
  TShiftState shift;
  // GetKeyState sets the high bit of its result for a key that is down, which makes the value
  // negative.
  for (const auto& [key, item] : kKeys) shift.Set(item, GetKeyState(key) < 0);
  return shift;
}

}  // namespace keelhall

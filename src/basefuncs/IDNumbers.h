// Resident identity-card numbers (GB 11643), given as GBK text.
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

enum class TIDVerdict { kInvalid = -1, kValid = 0, kWrongCheckCharacter = 1 };

struct TIDCheck {
  TIDVerdict verdict = TIDVerdict::kValid;
  std::wstring message;  // For the user; empty when the number is valid.
};

TIDCheck CheckIDNumber(std::string_view id);

// Both are empty for a number that cannot be converted.
std::string IDNumber15To18(std::string_view id);
std::string IDNumber18To15(std::string_view id);

// "yyyy-mm-dd" as it stands in the number, unchecked.
std::string GetBirthdayFromIDNumber(std::string_view id);
// 1 for a man, 2 for a woman, -1 when the number does not tell.
int GetSexFromIDNumber(std::string_view id);

}  // namespace keelhall

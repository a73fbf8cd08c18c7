// Tests of what users type into codes, names, addresses and telephone numbers. All take GBK text.
#pragma once

#include <string_view>

namespace keelhall {

// These accept an empty text.
bool IsDigits(std::string_view text);
bool IsAlnum(std::string_view text);
bool IsValidEmail(std::string_view text);

// These refuse it.
bool IsMixedAlnum(std::string_view text);
bool IsNumberText(std::string_view text);
bool IsCodeText(std::string_view text);
bool IsAlnumOrHanzi(std::string_view text);
bool IsMobileNo(std::string_view text);

}  // namespace keelhall

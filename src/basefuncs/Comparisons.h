// Natural-order comparisons of codes that mix digits and letters, given as GBK text. Each gives a negative
// number, 0 or a positive one. Digits that don't fit 32 bits count as 0, and a-z equal A-Z.
#pragma once

#include <string_view>

namespace keelhall {

int CompareDigits(std::string_view a, std::string_view b);
int CompareTextThenNumber(std::string_view a, std::string_view b);
int CompareNumberThenText(std::string_view a, std::string_view b);
// The shorter text is filled up with "0".
int CompareLeftPadded(std::string_view a, std::string_view b);
int CompareRightPadded(std::string_view a, std::string_view b);

}  // namespace keelhall

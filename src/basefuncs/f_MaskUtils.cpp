#include "basefuncs/f_MaskUtils.h"

#include <optional>
#include <string>

#include "rtl/Text.h"

namespace keelhall {
namespace {

struct TMaskSyntax {
  wchar_t negation;
  wchar_t set_bits;  // The bits of a unit that a set compares.
};

// One unit for each byte, with trail bytes marked so that they equal no character of their own.
std::wstring MarkedBytes(std::string_view text) {
  constexpr wchar_t kTrailMark = 0x100;
  std::wstring units;
  units.reserve(text.size());
  bool trail = false;
  for (const char byte : text) {
    units += static_cast<wchar_t>(static_cast<unsigned char>(byte) | (trail ? kTrailMark : 0));
    trail = !trail && IsGbkLeadByte(byte);
  }
  return units;
}

// These take the mask at an item that stands for one unit. They give the item's length if `unit` fits it,
// else 0.
size_t MatchSet(std::wstring_view mask, wchar_t unit, TMaskSyntax syntax) {
  if (mask.size() < 2 || mask[1] == L'[' || mask[1] == L']') return 0;
  const bool negated = mask[1] == syntax.negation;
  const int value = unit & syntax.set_bits;
  bool member = false;
  for (size_t i = negated ? 2 : 1; i < mask.size(); ++i) {
    if (mask[i] == L']') return member != negated ? i + 1 : 0;
    const int low = mask[i] & syntax.set_bits;
    if (i + 2 < mask.size() && mask[i + 1] == L'-') i += 2;
    member |= value >= low && value <= (mask[i] & syntax.set_bits);
  }
  return 0;
}

size_t MatchItem(std::wstring_view mask, wchar_t unit, TMaskSyntax syntax) {
  if (mask.empty()) return 0;
  if (mask.front() == L'[') return MatchSet(mask, unit, syntax);
  return mask.front() == L'?' || mask.front() == unit ? 1 : 0;
}

// Only the latest "*" is ever widened: whatever an earlier one could take instead, this one can take too.
bool Match(std::wstring_view text, std::wstring_view mask, TMaskSyntax syntax) {
  std::optional<std::wstring_view> behind_star;
  size_t star_end = 0;
  for (size_t position = 0; position < text.size();) {
    if (mask.starts_with(L'*')) {
      mask.remove_prefix(1);
      behind_star = mask;
      star_end = position;
    } else if (const size_t length = MatchItem(mask, text[position], syntax)) {
      mask.remove_prefix(length);
      ++position;
    } else if (behind_star) {
      mask = *behind_star;
      position = ++star_end;
    } else {
      return false;
    }
  }
  return mask.find_first_not_of(L'*') == mask.npos;
}

}  // namespace

bool ContainsPattern(std::string_view text, std::string_view pattern) {
  const std::wstring delimited = UpperCase(FromGbk(pattern));
  return delimited.size() > 2 &&
         UpperCase(FromGbk(text)).find(delimited.substr(1, delimited.size() - 2)) != std::wstring::npos;
}

bool MatchWildcard(std::string_view text, std::string_view mask) {
  return Match(MarkedBytes(text), MarkedBytes(mask), {.negation = L'^', .set_bits = 0xFF});
}

bool MatchesMask(std::wstring_view name, std::wstring_view mask) {
  return Match(WideUpperCase(name), WideUpperCase(mask), {.negation = L'!', .set_bits = 0xFFFF});
}

}  // namespace keelhall

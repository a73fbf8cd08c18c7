#include "basefuncs/cipher/uTBase64.h"

#include <array>

#include "basefuncs/cipher/f_Base64.h"

namespace keelhall {
namespace {

constexpr std::uint8_t kNoDigit = 0xFF;

constexpr auto kDigitValues = [] {
  std::array<std::uint8_t, 256> values{};
  values.fill(kNoDigit);
  std::uint8_t value = 0;
  for (const char digit : kBase64Alphabet) values[static_cast<std::uint8_t>(digit)] = value++;
  return values;
}();

TBase64::TCode DecodeGroup(std::string_view group, bool is_last, std::string& result) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (i >= 2 && group[i] == '=') {
      if (!is_last) return TBase64::kPaddingBeforeEnd;
      return group.back() == '=' ? TBase64::kDecoded : TBase64::kDigitAfterPadding;
    }
    std::uint8_t value = 0;
    if (!TBase64::CharValue(group[i], value)) return TBase64::kNotADigit;
    bits = bits << 6 | value;
    if (i > 0) result += static_cast<char>(bits >> (6 - 2 * i));
  }
  return TBase64::kDecoded;
}

}  // namespace

bool TBase64::CharValue(char c, std::uint8_t& value) {
  value = kDigitValues[static_cast<std::uint8_t>(c)];
  return value != kNoDigit;
}

std::string TBase64::FilterInput(std::string_view s) {
  std::string result;
  for (const char c : s) {
    if (std::uint8_t value = 0; c == '=' || CharValue(c, value)) result += c;
  }
  return result;
}

TBase64::TCode TBase64::Decode(std::string_view s, std::string& result) const {
  const std::string text = Filter ? FilterInput(s) : std::string(s);
  result.clear();
  if (text.size() % 4 != 0) return kBadLength;
  for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(4)) {
    if (const TCode code = DecodeGroup(rest.substr(0, 4), rest.size() == 4, result); code != kDecoded) {
      return code;
    }
  }
  return kDecoded;
}

std::string Base64DecodePadded(std::string_view s) {
  std::string text(s);
  text.resize((text.size() + 3) / 4 * 4, '=');
  std::string result;
  TBase64().Decode(text, result);
  return result;
}

}  // namespace keelhall

// The strict Base64 decoder, which says what is wrong with a text. It reads the AES file keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keelhall {

class TBase64 {
 public:
  enum TCode {
    kDecoded = 0,
    kNotADigit = 2,
    kBadLength = 3,
    kPaddingBeforeEnd = 4,
    kDigitAfterPadding = 5,
  };

  // Whether Decode passes its input through FilterInput first.
  bool Filter = true;

  static bool CharValue(char c, std::uint8_t& value);

  // Keeps the digits and "=".
  static std::string FilterInput(std::string_view s);

  // After a failure `result` holds the bytes decoded up to it.
  TCode Decode(std::string_view s, std::string& result) const;
};

// Completes missing "=" and returns whatever TBase64 makes of the text, valid or not.
std::string Base64DecodePadded(std::string_view s);

}  // namespace keelhall

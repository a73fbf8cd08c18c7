#include "basefuncs/cipher/f_Base64.h"

#include <cstdint>

#include "basefuncs/cipher/uTBase64.h"

namespace keelhall {

std::string Base64EncodeStr(std::string_view s) {
  std::string result;
  result.reserve((s.size() + 2) / 3 * 4);
  for (std::size_t start = 0; start < s.size(); start += 3) {
    const std::string_view bytes = s.substr(start, 3);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bits |= static_cast<std::uint8_t>(bytes[i]) << (16 - 8 * i);
    for (std::size_t i = 0; i < 4; ++i) {
      result += i <= bytes.size() ? kBase64Alphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
  }
  return result;
}

std::string Base64DecodeStr(std::string_view s) {
  if (s.empty() || s.size() % 4 != 0) return {};
  std::string text(s);
  if (text[text.size() - 2] == '=') text.back() = '=';

  TBase64 decoder;
  decoder.Filter = false;
  std::string result;
  if (decoder.Decode(text, result) != TBase64::kDecoded) return {};
  return result;
}

}  // namespace keelhall

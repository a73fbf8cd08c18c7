#include "basefuncs/cipher/DigestLayout.h"

namespace keelhall {

std::string DigestToHex(const TMD5Digest& digest) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string hex;
  for (const std::uint8_t byte : digest) hex += {kHexDigits[byte >> 4], kHexDigits[byte & 15]};
  return hex;
}

std::optional<std::string_view> CheckedCiphertext(std::string_view container, TDigestFunction digest_of) {
  constexpr std::size_t kDigitCount = 2 * sizeof(TMD5Digest);
  if (container.size() < kDigitCount) return std::nullopt;
  const std::string_view ciphertext = container.substr(kDigitCount);
  if (!container.starts_with(DigestToHex(digest_of(ciphertext)))) return std::nullopt;
  return ciphertext;
}

}  // namespace keelhall

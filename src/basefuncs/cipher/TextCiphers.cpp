#include "basefuncs/cipher/TextCiphers.h"

#include <cstdint>

#include "basefuncs/cipher/DigestContainer.h"
#include "basefuncs/cipher/crc.h"
#include "basefuncs/cipher/f_Base64.h"
#include "rtl/Exceptions.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {

std::string EncryptShortStr(std::string_view s, const TCipherSettings& settings) {
  if (s.size() > kMaxScrambledBytes) {
    throw Exception(L"要加密的文本有 " + std::to_wstring(s.size()) + L" 字节，不能超过 " +
                    std::to_wstring(kMaxScrambledBytes) + L" 字节！");
  }
  return TCrypt(settings.Scrambler()).Encrypt(s);
}

std::string DecryptShortStr(std::string_view s, const TCipherSettings& settings) {
  return TCrypt(settings.Scrambler()).Decrypt(s.substr(0, kShortStringSize));
}

std::wstring EncryptStr(std::string_view s, const TCipherSettings& settings) {
  std::string container;
  if (s.empty() || DESEncryptStrDigest(s, settings.StringKey(), container) != kDigestOk) return {};
  return FromGbk(Base64EncodeStr(container));
}

std::wstring DecryptStr(std::string_view s, const TCipherSettings& settings) {
  std::string plaintext;
  if (s.empty() || DESDecryptStrDigest(Base64DecodeStr(s), settings.StringKey(), plaintext) != kDigestOk)
    return {};
  return FromGbk(plaintext);
}

std::string DecryptStrAES(std::string data, std::string_view key, const TCipherSettings& settings) {
  DecryptAESCBC(data, key, settings.AESVector());
  return data;
}

std::wstring MD5Str(std::wstring_view s) {
  std::wstring hex;
  for (const char digit : DigestToHex(MD5DigestStr(ToGbk(s))))
    hex += IsAsciiDigit(digit) ? digit : digit - 'A' + 'a';
  return hex;
}

// Identifiers are stored, so this rule must never change: the GUID's first eight digits start the CRC, and
// the others weight the bytes of the data in turn.
std::string MakeCheckedID(std::string_view data, std::string_view guid) {
  const auto start = static_cast<std::uint32_t>(StrToInt("$" + std::string(guid.substr(0, 8))));
  const std::string_view weights = guid.substr(8);
  std::string padded(data);
  if (padded.size() < weights.size()) padded.resize(weights.size(), '0');

  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < padded.size(); ++i) {
    sum = sum * 31 + static_cast<std::uint8_t>(padded[i]) * weights[i % weights.size()];
  }
  MakeCRCTable(kCRC32Polynomial);
  return std::string(guid) + StrCRC32Hex(std::to_string(sum), start).substr(0, 2);
}

}  // namespace keelhall

// The DES block cipher of FIPS 46-3, keyed with a text and run in electronic-codebook mode.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace keelhall {

// Cuts `s` to `len` units, then adds whole copies of `pad` (a blank if empty) until it is no shorter.
std::wstring PadWideStr(std::wstring_view s, std::wstring_view pad, int len, bool pad_right);

// The key schedule. The key is the low bytes of the text's first eight units, completed with "?".
class TSubKey {
 public:
  // The 48 bits of one round, six to a byte: those of S-boxes 1, 3, 5, 7 and those of 2, 4, 6, 8.
  struct TRoundKey {
    std::uint32_t odd_boxes = 0;
    std::uint32_t even_boxes = 0;
  };
  using TRoundKeys = std::array<TRoundKey, 16>;

  explicit TSubKey(std::wstring_view key);

  const std::wstring& Key() const { return key_; }
  const std::wstring& PaddedKey() const { return padded_key_; }
  const TRoundKeys& RoundKeys() const { return round_keys_; }

 private:
  std::wstring key_;
  std::wstring padded_key_;
  TRoundKeys round_keys_;
};

class TDes {
 public:
  explicit TDes(std::wstring_view key) : sub_key_(key) {}

  const std::wstring& Key() const { return sub_key_.Key(); }

  // A block's first byte is its most significant one.
  std::uint64_t EncryptBlock(std::uint64_t block) const;
  std::uint64_t DecryptBlock(std::uint64_t block) const;

  // Work in place on every full block. The last `size % 8` bytes stay in the clear: stored files rely on it.
  void Encrypt(std::span<char> data) const;
  void Decrypt(std::span<char> data) const;

 private:
  TSubKey sub_key_;
};

}  // namespace keelhall

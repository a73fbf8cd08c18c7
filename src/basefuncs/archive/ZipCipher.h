// PKWARE's traditional password encryption: weak, but the one that every zip program knows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "basefuncs/archive/ZipFormat.h"

namespace keelhall {

// The key stream of one entry, which starts with the entry's encryption header.
class TZipCipher {
 public:
  static constexpr size_t kHeaderSize = 12;

  explicit TZipCipher(std::string_view password);

  // A new, encrypted header for an entry whose CRC is already known.
  std::string MakeHeader(const TZipHeader& entry);
  // One wrong password in 256 passes this test and shows only in the data.
  bool AcceptHeader(std::string header, const TZipHeader& entry);

  void Encrypt(std::span<char> data);
  void Decrypt(std::span<char> data);

 private:
  struct TKeys {
    uint32_t first = 0x12345678;
    uint32_t second = 0x23456789;
    uint32_t third = 0x34567890;

    char Mask() const;
    void Update(char plain);
  };

  TKeys keys_;
};

}  // namespace keelhall

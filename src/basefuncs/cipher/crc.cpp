#include "basefuncs/cipher/crc.h"

#include <array>
#include <cstdio>

namespace keelhall {
namespace {

std::array<std::uint32_t, 256> crc_table;

}  // namespace

void MakeCRCTable(std::uint32_t poly) {
  for (std::uint32_t i = 0; i < crc_table.size(); ++i) {
    std::uint32_t entry = i;
    for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? poly : 0);
    crc_table[i] = entry;
  }
}

std::string StrCRC32Hex(std::string_view s, std::uint32_t start) {
  std::uint32_t crc = start;
  for (const std::uint8_t byte : s) crc = crc_table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", ~crc);
  return hex;
}

}  // namespace keelhall

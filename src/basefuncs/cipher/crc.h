// Table-driven CRC-32 in the reflected form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keelhall {

// With the start value FFFFFFFF this polynomial gives the CRC of zip and gzip.
inline constexpr std::uint32_t kCRC32Polynomial = 0xEDB88320;

// Fills the one table, which is shared without a lock.
void MakeCRCTable(std::uint32_t poly);

// The register's complement as eight upper-case hex digits. Call MakeCRCTable first.
std::string StrCRC32Hex(std::string_view s, std::uint32_t start);

}  // namespace keelhall

// What the cipher tests share.
#pragma once

#include <string>
#include <string_view>

#include "rtl/Files.h"
#include "support/TestFolders.h"

namespace keelhall {

// Two digits make a byte, so "2B7E" gives 0x2B and 0x7E; stoi throws on a pair that isn't a
// number.
inline std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

}  // namespace keelhall

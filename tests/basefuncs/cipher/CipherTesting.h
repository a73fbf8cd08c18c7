// What the cipher tests share.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "rtl/Files.h"

namespace keelhall {

inline std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

using TNames = std::set<std::wstring>;

inline TNames NamesIn(std::wstring_view folder = L".") {
  TNames names;
  for (const TFolderEntry& entry : ListFolder(folder)) names.insert(entry.Name);
  return names;
}

}  // namespace keelhall

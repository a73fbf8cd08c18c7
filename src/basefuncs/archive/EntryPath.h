// Turns the name of an archive's entry into a path that cannot leave the folder it is unpacked into.
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

struct TEntryPath {
  std::wstring folder;  // relative; empty, or ending with a backslash
  std::wstring file;    // empty for a folder entry
};

// Without keep_folders only the name's last part counts. Raises EArchiveError for "..", a drive, a root, a
// stream, a device and whatever else is no plain Windows file name.
TEntryPath SafeEntryPath(std::wstring_view name, bool keep_folders);

}  // namespace keelhall

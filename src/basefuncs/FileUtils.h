// Names, locks and drives: what the host asks before it writes a file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "keelhall/f_ArgumentIntf.h"

namespace keelhall {

// In a folder named after the host program, which is created, inside the temporary folder.
std::wstring NewTempFileName(std::wstring_view suffix);
// `path` if no such file exists, else the first free one of name(1).ext, name(2).ext, ...
std::wstring UniqueFileName(std::wstring_view path);
bool IsValidFileName(std::wstring_view name);
// The path of an existing folder ("C:" becomes "C:\"), else empty.
std::wstring CheckFolderPath(std::wstring_view path);

// Whether the file exists and can't be opened for exclusive writing, for whatever reason.
bool IsFileInUse(std::wstring_view path);

// Shows a message box of the given type and gives the number of the button chosen.
using TShowMessage = std::function<int(int type, std::wstring_view text)>;
// Whether an export may write `path`; the user is asked before a file is overwritten.
bool CheckExportFile(std::wstring_view path, const TShowMessage& show_message);

// In bytes; -1 for a drive that doesn't exist.
struct TDiskSpace {
  std::int64_t free = -1;
  std::int64_t size = -1;
};
TDiskSpace GetDiskSpace(char drive);
void ListLogicalDrives(IStringsInf& list);

}  // namespace keelhall

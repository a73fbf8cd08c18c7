#include "basefuncs/archive/EntryPath.h"

#include <algorithm>

#include "basefuncs/archive/ArchiveError.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr std::wstring_view kSeparators = L"/\\";

// Windows sees the device whatever the case, the extension and the blanks before it.
bool IsDeviceName(std::wstring_view part) {
  std::wstring stem(part.substr(0, part.find(L'.')));
  stem.erase(stem.find_last_not_of(L' ') + 1);
  for (wchar_t& c : stem) c = AsciiUpper(c);
  for (const std::wstring_view device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
    if (stem == device) return true;
  }
  return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
         stem.find_first_of(L"123456789¹²³") == 3;
}

bool IsPlainName(std::wstring_view part) {
  // Trailing dots and blanks are dropped by Windows, so ".. " is as bad as "..".
  return part.find_first_not_of(L". ") != part.npos && part.find_first_of(L":*?\"<>|") == part.npos &&
         std::none_of(part.begin(), part.end(), [](wchar_t c) { return c < L' '; }) && !IsDeviceName(part);
}

}  // namespace

TEntryPath SafeEntryPath(std::wstring_view name, bool keep_folders) {
  const auto require = [name](bool safe) {
    if (!safe) throw EArchiveError(L"压缩包中的文件名不安全：" + std::wstring(name));
  };
  require(!name.empty());

  const size_t file_start = name.find_last_of(kSeparators) + 1;
  TEntryPath path{.folder = {}, .file = std::wstring(name.substr(file_start))};
  require(path.file.empty() || IsPlainName(path.file));
  if (!keep_folders) return path;

  require(name.find_first_of(kSeparators) != 0);
  for (std::wstring_view rest = name.substr(0, file_start); !rest.empty();) {
    const std::wstring_view part = rest.substr(0, rest.find_first_of(kSeparators));
    rest.remove_prefix(part.size() + 1);
    if (part.empty() || part == L".") continue;
    require(IsPlainName(part));
    path.folder.append(part) += L'\\';
  }
  return path;
}

}  // namespace keelhall

// No name that is let through can leave the destination folder.
#include "Fuzz.h"
#include "basefuncs/archive/ArchiveError.h"
#include "basefuncs/archive/EntryPath.h"

void keelhall::FuzzOne(std::string_view input) {
  const std::wstring name(input.begin(), input.end());
  for (const bool keep_folders : {false, true}) {
    try {
      const auto [folder, file] = SafeEntryPath(name, keep_folders);
      Require(keep_folders || folder.empty());
      const std::wstring path = L'\\' + folder + (file.empty() ? L"file" : file) + L'\\';
      for (const wchar_t* escape : {L"\\..\\", L"\\\\", L":", L"/"}) Require(path.find(escape) == path.npos);
    } catch (const EArchiveError&) {
    }
  }
}

#include "basefuncs/FileUtils.h"

#include <array>

#include "frame/f_BusinessIntf.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "rtl/Handles.h"
#include "rtl/Text.h"

namespace keelhall {

std::wstring NewTempFileName(std::wstring_view suffix) {
  const std::wstring program = ExtractFileName(GetExeFileName());
  const std::wstring folder =
      TempFolder() + WideReplace(program, ExtractFileExt(program), L"", rfReplaceAll | rfIgnoreCase) + L'\\';
  ForceDirectories(folder);
  return (folder + GuidToString(NewGuid())).append(suffix);
}

std::wstring UniqueFileName(std::wstring_view path) {
  std::wstring candidate(path);
  for (int number = 1; FileExists(candidate); ++number) {
    candidate = WideFormat(L"%s(%d)%s", ChangeFileExt(path, L""), number, ExtractFileExt(path));
  }
  return candidate;
}

bool IsValidFileName(std::wstring_view name) { return name.find_first_of(L"\\:/*?\"<>|") == name.npos; }

std::wstring CheckFolderPath(std::wstring_view path) {
  const size_t length = Trim(path).size();
  if (length <= 1) return L"";
  const std::wstring folder = std::wstring(path) + (length == 2 ? L"\\" : L"");
  return DirectoryExists(folder) ? folder : L"";
}

bool IsFileInUse(std::wstring_view path) {
  return FileExists(path) &&
         !unique_kernel_handle(CreateFileW(std::wstring(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool CheckExportFile(std::wstring_view path, const TShowMessage& show_message) {
  constexpr int kNotice = 0;
  constexpr int kConfirmation = 3;
  constexpr int kFirstButton = 1;
  if (!FileExists(path)) return true;
  if (show_message(kConfirmation, L"指定目录下相同名称的文件已经存在，您是否要覆盖？") != kFirstButton)
    return false;
  // Attributes that can't be read come back with every bit set.
  if (GetFileAttributesW(std::wstring(path).c_str()) & FILE_ATTRIBUTE_READONLY) {
    show_message(kNotice, L"导出指定的文件是只读文件，请检查！");
    return false;
  }
  return true;
}

TDiskSpace GetDiskSpace(char drive) {
  if (!IsAsciiLetter(drive)) return {};
  const wchar_t root[] = {static_cast<wchar_t>(drive), L':', L'\\', L'\0'};
  ULARGE_INTEGER free;
  ULARGE_INTEGER size;
  if (!GetDiskFreeSpaceExW(root, &free, &size, nullptr)) return {};
  return {static_cast<std::int64_t>(free.QuadPart), static_cast<std::int64_t>(size.QuadPart)};
}

void ListLogicalDrives(IStringsInf& list) {
  list.BeginUpdate();
  ScopeExit end_update([&] { list.EndUpdate(); });
  list.Clear();
  const DWORD drives = GetLogicalDrives();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (drives >> (letter - 'A') & 1) list.Add(std::array{letter, ':', '\\', '\0'}.data());
  }
}

}  // namespace keelhall

#include "rtl/Files.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ranges>
#include <tuple>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Handles.h"
#include "rtl/Numbers.h"

#include <objbase.h>

namespace keelhall {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

size_t NameStart(std::wstring_view path) { return path.find_last_of(L"\\/:") + 1; }

size_t ExtensionStart(std::wstring_view path) {
  const size_t dot = path.rfind(L'.');
  return dot != path.npos && dot >= NameStart(path) ? dot : path.size();
}

// Calls a function that fills a buffer and answers the length, or at least the buffer's size if it is too
// small.
template <class Function>
std::wstring ReadPath(Function read) {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = read(path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
  }
}

std::optional<DWORD> AttributesOf(std::wstring_view path) {
  const DWORD attributes = GetFileAttributesW(std::wstring(path).c_str());
  return attributes == INVALID_FILE_ATTRIBUTES ? std::nullopt : std::optional(attributes);
}

// Asks for no access, so that it also opens a file that someone else has locked.
unique_kernel_handle OpenForQuery(std::wstring_view path) {
  return unique_kernel_handle(CreateFileW(std::wstring(path).c_str(), 0,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Nothing on a file system that doesn't number its files.
std::optional<std::tuple<DWORD, DWORD, DWORD>> IdentityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info) || (info.nFileIndexHigh == 0 && info.nFileIndexLow == 0))
    return std::nullopt;
  return std::tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
}

// The open file's path on its volume, in the kind of name asked for, or nothing.
std::optional<std::wstring> NameOnVolume(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind) {
  std::vector<std::byte> buffer(sizeof(FILE_NAME_INFO) + MAX_PATH * sizeof(wchar_t));
  for (;;) {
    const auto* name = reinterpret_cast<FILE_NAME_INFO*>(buffer.data());
    if (GetFileInformationByHandleEx(file, kind, buffer.data(), static_cast<DWORD>(buffer.size())))
      return std::wstring(name->FileName, name->FileNameLength / sizeof(wchar_t));
    const size_t needed = sizeof(FILE_NAME_INFO) + name->FileNameLength;
    if (GetLastError() != ERROR_MORE_DATA || needed <= buffer.size()) return std::nullopt;
    buffer.resize(needed);
  }
}

// Where the open file really is, every link on the way resolved: its volume's serial number and its path on
// the volume. The system's final path would name it too, but Wine gives none longer than MAX_PATH. The
// normalized name spells every folder in full, where the name as opened may hold short names; only Windows 8
// and later know it.
std::wstring PlaceOf(HANDLE file) {
  constexpr auto kNormalizedName = static_cast<FILE_INFO_BY_HANDLE_CLASS>(24);
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return {};
  std::optional<std::wstring> name = NameOnVolume(file, kNormalizedName);
  if (!name) name = NameOnVolume(file, FileNameInfo);
  return name ? IntToHex(info.dwVolumeSerialNumber, 8) + L':' + *name : L"";
}

// Opens the entry itself where the system can. Wine opens what a link leads to instead, which its place then
// shows.
unique_kernel_handle OpenEntry(const std::wstring& path, DWORD access) {
  return unique_kernel_handle(
      CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

}  // namespace

bool SamePath(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                              TRUE) == CSTR_EQUAL;
}

std::wstring ExtractFilePath(std::wstring_view path) { return std::wstring(path.substr(0, NameStart(path))); }

std::wstring ExtractFileDir(std::wstring_view path) {
  std::wstring folder = ExtractFilePath(path);
  const bool is_root = folder.size() < 2 || folder[folder.size() - 2] == L':';
  return is_root ? folder : ExcludeTrailingBackslash(folder);
}

std::wstring ExtractFileName(std::wstring_view path) { return std::wstring(path.substr(NameStart(path))); }

std::wstring ExtractFileExt(std::wstring_view path) {
  return std::wstring(path.substr(ExtensionStart(path)));
}

std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension) {
  return std::wstring(path.substr(0, ExtensionStart(path))).append(extension);
}

std::wstring IncludeTrailingBackslash(std::wstring_view path) {
  return std::wstring(path) + (!path.empty() && IsSeparator(path.back()) ? L"" : L"\\");
}

std::wstring ExcludeTrailingBackslash(std::wstring_view path) {
  if (!path.empty() && IsSeparator(path.back())) path.remove_suffix(1);
  return std::wstring(path);
}

std::wstring ExpandFileName(std::wstring_view path) {
  return ReadPath([name = std::wstring(path)](wchar_t* buffer, DWORD size) {
    return GetFullPathNameW(name.c_str(), size, buffer, nullptr);
  });
}

std::wstring NormalPath(std::wstring_view path) {
  if (path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\")) return std::wstring(path);
  std::wstring text(path);
  std::ranges::replace(text, L'/', L'\\');
  std::wstring prefix;
  size_t fixed = 0;  // the parts that ".." can't take away: a server and its share
  if (text.starts_with(L"\\\\")) {
    prefix = L"\\\\";
    fixed = 2;
  } else if (text.size() >= 2 && text[1] == L':') {
    prefix = text.substr(0, text.size() > 2 && text[2] == L'\\' ? 3 : 2);
  } else if (text.starts_with(L'\\')) {
    prefix = L"\\";
  }
  const bool absolute = !prefix.empty() && prefix.back() == L'\\';
  std::vector<std::wstring_view> parts;
  for (const auto part : std::views::split(std::wstring_view(text).substr(prefix.size()), L'\\')) {
    const std::wstring_view name(part.begin(), part.end());
    if (name.empty() || name == L".") continue;
    if (name != L"..") {
      parts.push_back(name);
    } else if (parts.size() > fixed && parts.back() != L"..") {
      parts.pop_back();
    } else if (!absolute && fixed == 0) {
      parts.push_back(name);
    }
  }
  std::wstring normal = prefix;
  for (size_t i = 0; i < parts.size(); ++i) normal.append(i ? L"\\" : L"").append(parts[i]);
  return normal.empty() ? L"." : normal;
}

bool FileExists(std::wstring_view path) {
  const std::optional<DWORD> attributes = AttributesOf(path);
  return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(std::wstring_view path) {
  return AttributesOf(path).value_or(0) & FILE_ATTRIBUTE_DIRECTORY;
}

bool ForceDirectories(std::wstring_view path) {
  if (DirectoryExists(path)) return true;
  // What fails on the way (a drive, a server's name, a folder that exists) matters only if the last step
  // does.
  for (size_t end = 1; end <= path.size(); ++end) {
    if (end == path.size() || IsSeparator(path[end]))
      CreateDirectoryW(std::wstring(path.substr(0, end)).c_str(), nullptr);
  }
  return DirectoryExists(path);
}

bool IsSameFile(std::wstring_view a, std::wstring_view b) {
  // Both stay open: some file systems keep a file's number only that long.
  const unique_kernel_handle first = OpenForQuery(a);
  const unique_kernel_handle second = OpenForQuery(b);
  const auto first_identity = IdentityOf(first.get());
  const auto second_identity = IdentityOf(second.get());
  if (first_identity && second_identity) return first_identity == second_identity;
  return AttributesOf(a) && CompareStringOrdinal(ExpandFileName(a).c_str(), -1, ExpandFileName(b).c_str(), -1,
                                                 TRUE) == CSTR_EQUAL;
}

std::optional<std::vector<TFolderEntry>> TryListFolder(std::wstring_view folder) {
  if (!DirectoryExists(folder)) return std::nullopt;
  return TryListMatches(IncludeTrailingBackslash(folder) + L'*');
}

std::optional<std::vector<TFolderEntry>> TryListMatches(std::wstring_view pattern) {
  std::vector<TFolderEntry> entries;
  WIN32_FIND_DATAW found;
  const unique_hfind search(FindFirstFileW(std::wstring(pattern).c_str(), &found));
  for (bool more = bool(search); more; more = FindNextFileW(search.get(), &found)) {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") entries.push_back({std::wstring(name), found.dwFileAttributes});
  }
  // An empty root folder lacks even ".".
  if (const DWORD error = GetLastError(); error != ERROR_NO_MORE_FILES && error != ERROR_FILE_NOT_FOUND)
    return std::nullopt;
  return entries;
}

std::vector<TFolderEntry> ListFolder(std::wstring_view folder) {
  return TryListFolder(folder).value_or(std::vector<TFolderEntry>());
}

std::wstring RealPath(std::wstring_view path) {
  const unique_kernel_handle handle = OpenForQuery(path);
  return handle ? PlaceOf(handle.get()) : L"";
}

std::optional<TFolderPlace> TFolderPlace::Of(std::wstring_view folder) {
  const std::wstring real = RealPath(folder);
  if (real.empty()) return std::nullopt;
  return TFolderPlace{IncludeTrailingBackslash(folder), IncludeTrailingBackslash(real)};
}

TFolderPlace TFolderPlace::Child(std::wstring_view name) const {
  return {std::wstring(Path).append(name).append(1, L'\\'), std::wstring(Real).append(name).append(1, L'\\')};
}

bool TFolderPlace::Holds(HANDLE file, std::wstring_view name) const {
  return !name.empty() && SamePath(PlaceOf(file), std::wstring(Real).append(name));
}

bool IsLinkIn(const TFolderPlace& folder, const TFolderEntry& entry) {
  return entry.IsLink() || !SamePath(RealPath(folder.Path + entry.Name), folder.Real + entry.Name);
}

bool RemoveEntry(const TFolderPlace& folder, std::wstring_view name) {
  if (name.empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return false;
  }
  const unique_kernel_handle entry = OpenEntry(std::wstring(folder.Path).append(name), DELETE);
  if (!entry) return false;
  if (!folder.Holds(entry.get(), name)) {
    SetLastError(ERROR_CANT_ACCESS_FILE);
    return false;
  }
  return RemoveWhenClosed(entry.get());
}

bool RemoveWhenClosed(HANDLE file) {
  FILE_DISPOSITION_INFO disposition{TRUE};
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

bool RemoveEntry(std::wstring_view path) {
  const std::wstring full = ExpandFileName(NormalPath(path));
  const std::optional<TFolderPlace> folder = TFolderPlace::Of(ExtractFilePath(full));
  if (!folder) return false;
  return RemoveEntry(*folder, ExtractFileName(full));
}

std::string ReadFileBytes(std::wstring_view path) {
  return TFileStream(path, TFileMode::Read, TShareMode::DenyNone).ReadToEnd();
}

void WriteFileBytes(std::wstring_view path, std::string_view bytes) {
  TFileStream(path, TFileMode::Create).WriteBytes(bytes);
}

std::wstring UnusedNameBeside(std::wstring_view path) {
  for (TDateTime time = Now();; time += 1.0 / kMSecsPerDay) {
    std::wstring name = ExtractFilePath(path) + L"tmp_" + FormatDateTime(L"yyyymmddhhnnsszzz", time) + L'_';
    if (const std::wstring full = name + ExtractFileName(path); ExpandFileName(full).size() < MAX_PATH)
      name = full;
    if (!AttributesOf(name)) return name;
  }
}

void MoveFileOver(std::wstring_view source, std::wstring_view dest) {
  const std::wstring from(source);
  const std::wstring to(dest);
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    ThrowLastOSError();
}

void WriteFileAtomically(std::wstring_view path, const std::function<void(TFileStream&)>& write) {
  const std::wstring temporary = UnusedNameBeside(path);
  std::optional<TFileStream> stream(std::in_place, temporary, TFileMode::CreateNew);
  ScopeExit discard([&] {
    stream.reset();
    DeleteFileW(temporary.c_str());
  });
  write(*stream);
  // Otherwise a power cut could leave the new name on contents that never reached the disk.
  stream->Flush();
  stream.reset();
  MoveFileOver(temporary, path);
  discard.Dismiss();
}

std::wstring ModuleFileName(HMODULE module) {
  return ReadPath([&](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(module, buffer, size); });
}

std::wstring ModuleFolder(HMODULE module) { return ExtractFilePath(ModuleFileName(module)); }

std::wstring TempFolder() {
  return IncludeTrailingBackslash(
      ReadPath([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); }));
}

GUID NewGuid() {
  GUID guid;
  if (const HRESULT result = CoCreateGuid(&guid); FAILED(result)) throw EOSError(result);
  return guid;
}

}  // namespace keelhall

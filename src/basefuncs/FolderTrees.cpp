#include "basefuncs/FolderTrees.h"

#include <algorithm>
#include <string>
#include <vector>

#include "basefuncs/f_MaskUtils.h"
#include "frame/f_Logging.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "rtl/Handles.h"
#include "rtl/Text.h"
#include "rtl/Win32.h"

#include <shellapi.h>

namespace keelhall {
namespace {

int DeleteThroughShell(std::wstring_view path, FILEOP_FLAGS flags, std::wstring_view log_prefix) {
  // On purpose: a path with "?" deletes nothing, as the shell deleted other files for it.
  // A "?" is what GBK leaves of a character that it lacks, and the shell would take it for any character.
  const bool named = !IsBlank(path) && path.find(L'?') == path.npos;
  const std::wstring list = std::wstring(path) + L'\0';
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = list.c_str();
  operation.fFlags = flags | FOF_NOCONFIRMATION | FOF_NOERRORUI;
  operation.lpszProgressTitle = L"正在删除文件夹";
  const int code = named ? SHFileOperationW(&operation) : ERROR_INVALID_NAME;
  if (code != 0) {
    DebugLogError(WideFormat(L"%s删除文件夹[%s]失败，原因：[%s]，代码：[%d]", log_prefix, path,
                             SysErrorMessage(code), code));
  }
  return code;
}

// The root of the path's volume, or the path itself when it has none.
std::wstring VolumeRoot(const std::wstring& path) {
  std::wstring root(path.size() + 1, L'\0');
  if (!GetVolumePathNameW(path.c_str(), root.data(), static_cast<DWORD>(root.size()))) return path;
  root.resize(root.find(L'\0'));
  return root;
}

// Goes by what the folders are rather than how they are spelt, and up no further than the volume's root: a
// step more, and "C:" would name the drive's current folder. `path` need not exist yet.
bool LiesWithin(std::wstring_view path, std::wstring_view folder) {
  std::wstring place = ExpandFileName(path);
  const size_t root_size = VolumeRoot(place).size();
  for (;;) {
    if (IsSameFile(place, folder)) return true;
    std::wstring parent = ExtractFilePath(ExcludeTrailingBackslash(place));
    if (place.size() <= root_size || parent.empty() || parent.size() >= place.size()) return false;
    place = std::move(parent);
  }
}

// The folder's path with every link on the way resolved, or nothing when it can't be opened.
std::wstring RealPath(const std::wstring& folder) {
  const unique_kernel_handle handle(CreateFileW(folder.c_str(), 0,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!handle) return {};
  for (std::wstring path(MAX_PATH, L'\0');;) {
    const DWORD length =
        GetFinalPathNameByHandleW(handle.get(), path.data(), static_cast<DWORD>(path.size()), 0);
    if (length == 0) return {};
    if (length < path.size()) return path.substr(0, length);
    path.resize(length);
  }
}

// Where a folder with a reparse point leads, or nothing when it is no link but stays in its place.
std::wstring LinkTarget(const std::wstring& folder, const std::wstring& name) {
  const std::wstring target = RealPath(folder + name);
  const std::wstring in_place = IncludeTrailingBackslash(RealPath(folder)) + name;
  return CompareStringOrdinal(target.c_str(), -1, in_place.c_str(), -1, TRUE) == CSTR_EQUAL ? L"" : target;
}

// A link into one of the trees, or to a folder that holds one, would copy their folders again and again.
bool LeadsBack(const std::wstring& target, const std::vector<std::wstring>& trees) {
  return std::ranges::any_of(
      trees, [&](const std::wstring& tree) { return LiesWithin(target, tree) || LiesWithin(tree, target); });
}

// Windows reports a file without attributes as "normal".
bool IsPlainFile(const TFolderEntry& entry) {
  return (entry.Attributes & ~(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL)) == 0;
}

// Both paths end in "\". The trees are the real folders being copied: the source's, and the target of each
// link followed on the way down.
bool CopyTree(const std::wstring& source, const std::wstring& dest, std::vector<std::wstring>& trees) {
  if (LiesWithin(dest, source)) return false;
  const auto entries = TryListFolder(source);
  if (!ForceDirectories(dest) || !entries) return false;
  bool complete = true;
  for (const TFolderEntry& entry : *entries) {
    if (IsPlainFile(entry))
      complete &= !!CopyFileW((source + entry.Name).c_str(), (dest + entry.Name).c_str(), FALSE);
  }
  for (const TFolderEntry& entry : *entries) {
    if (!entry.IsFolder()) continue;
    const std::wstring target = entry.IsLink() ? LinkTarget(source, entry.Name) : L"";
    if (!target.empty() && LeadsBack(target, trees)) continue;
    if (!target.empty()) trees.push_back(target);
    complete &= CopyTree(source + entry.Name + L'\\', dest + entry.Name + L'\\', trees);
    if (!target.empty()) trees.pop_back();
  }
  return complete;
}

}  // namespace

void DeleteDirFull(std::wstring_view path) { DeleteThroughShell(path, 0, L""); }

int DeleteDirFullEx(std::wstring_view path) {
  return DeleteThroughShell(path, FOF_SILENT, L"DeleteDirFullEx ");
}

void ClearDir(std::wstring_view path, bool recursive) {
  if (IsBlank(path)) return;
  const std::wstring folder = IncludeTrailingBackslash(path);
  for (const TFolderEntry& entry : ListFolder(folder)) {
    const std::wstring child = folder + entry.Name;
    if (!entry.IsFolder()) {
      DeleteFileW(child.c_str());
    } else if (recursive) {
      if (!entry.IsLink()) ClearDir(child, true);
      RemoveDirectoryW(child.c_str());
    }
  }
}

// On purpose: false for a source that can't be listed or a target that can't be made.
bool CopyDir(std::wstring_view source, std::wstring_view dest) {
  if (IsBlank(source) || IsBlank(dest)) return false;
  const std::wstring from = IncludeTrailingBackslash(Trim(source));
  ForceDirectories(from);
  const std::wstring real = RealPath(from);
  std::vector<std::wstring> trees{real.empty() ? ExpandFileName(from) : real};
  return CopyTree(from, IncludeTrailingBackslash(Trim(dest)), trees);
}

void FindFiles(std::wstring_view folder, IStringsInf& list, std::wstring_view mask) {
  if (!DirectoryExists(folder)) return;
  const std::wstring prefix = IncludeTrailingBackslash(folder);
  const auto entries = ListFolder(prefix);
  for (const TFolderEntry& entry : entries) {
    if (!entry.IsFolder() && MatchesMask(entry.Name, mask)) list.Add(ToGbk(prefix + entry.Name).c_str());
  }
  for (const TFolderEntry& entry : entries) {
    if (entry.IsFolder()) FindFiles(prefix + entry.Name, list, mask);
  }
}

}  // namespace keelhall

#include "basefuncs/FolderTrees.h"

#include <string>

#include "basefuncs/f_MaskUtils.h"
#include "frame/f_Logging.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "rtl/Text.h"
#include "rtl/Win32.h"

#include <shellapi.h>

namespace keelhall {
namespace {

int DeleteThroughShell(std::wstring_view path, FILEOP_FLAGS flags, std::wstring_view log_prefix) {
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

// Goes by what the folders are rather than how they are spelt. `path` need not exist yet.
bool LiesWithin(std::wstring_view path, std::wstring_view folder) {
  for (std::wstring place = ExpandFileName(path);;) {
    if (IsSameFile(place, folder)) return true;
    const std::wstring parent = ExtractFilePath(ExcludeTrailingBackslash(place));
    if (parent.empty() || parent.size() >= place.size()) return false;
    place = parent;
  }
}

// Windows reports a file without attributes as "normal".
bool IsPlainFile(const TFolderEntry& entry) {
  return (entry.Attributes & ~(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL)) == 0;
}

// Both paths end in "\".
bool CopyTree(const std::wstring& source, const std::wstring& dest) {
  if (LiesWithin(dest, source)) return false;
  const auto entries = TryListFolder(source);
  if (!ForceDirectories(dest) || !entries) return false;
  bool complete = true;
  for (const TFolderEntry& entry : *entries) {
    if (IsPlainFile(entry))
      complete &= !!CopyFileW((source + entry.Name).c_str(), (dest + entry.Name).c_str(), FALSE);
  }
  for (const TFolderEntry& entry : *entries) {
    if (entry.IsFolder()) complete &= CopyTree(source + entry.Name + L'\\', dest + entry.Name + L'\\');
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

bool CopyDir(std::wstring_view source, std::wstring_view dest) {
  if (IsBlank(source) || IsBlank(dest)) return false;
  const std::wstring from = IncludeTrailingBackslash(Trim(source));
  ForceDirectories(from);
  return CopyTree(from, IncludeTrailingBackslash(Trim(dest)));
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

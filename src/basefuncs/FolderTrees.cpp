#include "basefuncs/FolderTrees.h"

#include <algorithm>
#include <optional>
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

// On purpose: removes the links among the entries, and in the folders below them, as links, so that the
// shell, which follows links, finds none. The reason why the first that can't be removed stays, or 0.
DWORD RemoveLinksAmong(const TFolderPlace& folder, const std::vector<TFolderEntry>& entries) {
  for (const TFolderEntry& entry : entries) {
    DWORD failure = 0;
    if (IsLinkIn(folder, entry)) {
      if (!RemoveEntry(folder, entry.Name)) failure = GetLastError();
    } else if (entry.IsFolder()) {
      const TFolderPlace child = folder.Child(entry.Name);
      failure = RemoveLinksAmong(child, ListFolder(child.Path));
    }
    if (failure != 0) return failure;
  }
  return 0;
}

// The same for what the path names, wildcards and all; `full` is absolute and normal. A code when that
// settles the deletion: the reason why a link stays or why the path can't be walked, or 0 when nothing that
// the path named is left. On purpose: the shell is called only on what the walk listed, or to tell that the
// path names nothing; a folder that can't be listed, such as a root, might hold links that the shell would
// follow.
std::optional<int> RemoveLinksFirst(const std::wstring& full) {
  const std::optional<TFolderPlace> folder = TFolderPlace::Of(ExtractFilePath(full));
  const auto entries = folder ? TryListMatches(full) : std::nullopt;
  if (!entries || entries->empty()) {
    const bool names_nothing = GetFileAttributesW(full.c_str()) == INVALID_FILE_ATTRIBUTES;
    if ((entries || !folder) && names_nothing) return std::nullopt;
    return ERROR_CANT_ACCESS_FILE;
  }
  if (const DWORD failure = RemoveLinksAmong(*folder, *entries)) return static_cast<int>(failure);
  const bool left = std::ranges::any_of(*entries, [&](const TFolderEntry& entry) {
    return GetFileAttributesW((folder->Path + entry.Name).c_str()) != INVALID_FILE_ATTRIBUTES;
  });
  return left ? std::nullopt : std::optional(0);
}

int DeleteThroughShell(std::wstring_view path, FILEOP_FLAGS flags, std::wstring_view log_prefix) {
  // On purpose: a path with "?" deletes nothing, as the shell deleted other files for it.
  // A "?" is what GBK leaves of a character that it lacks, and the shell would take it for any character.
  const bool named = !IsBlank(path) && path.find(L'?') == path.npos;
  // The walk and the shell see the one spelling.
  const std::wstring full = named ? ExpandFileName(NormalPath(path)) : L"";
  const std::wstring list = full + L'\0';
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = list.c_str();
  operation.fFlags = flags | FOF_NOCONFIRMATION | FOF_NOERRORUI;
  operation.lpszProgressTitle = L"正在删除文件夹";
  const std::optional<int> settled = named ? RemoveLinksFirst(full) : std::optional<int>(ERROR_INVALID_NAME);
  const int code = settled ? *settled : SHFileOperationW(&operation);
  if (code != 0) {
    DebugLogError(WideFormat(L"%s删除文件夹[%s]失败，原因：[%s]，代码：[%d]", log_prefix, path,
                             SysErrorMessage(code), code));
  }
  return code;
}

// Where a folder is or would be: the real place of the nearest folder of `path` (absolute, normal, ending in
// "\") that exists, with the rest as spelt, ending in "\". Empty when no folder of it can be opened.
std::wstring PlaceToBe(const std::wstring& path) {
  std::wstring rest;
  for (std::wstring place = path;;) {
    if (const std::wstring real = RealPath(place); !real.empty())
      return IncludeTrailingBackslash(real) + rest;
    const std::wstring parent = ExtractFilePath(ExcludeTrailingBackslash(place));
    if (parent.empty() || parent.size() >= place.size()) return {};
    rest = place.substr(parent.size()) + rest;
    place = parent;
  }
}

// Of two real paths that end in "\".
bool IsWithin(std::wstring_view path, std::wstring_view folder) {
  return path.size() >= folder.size() && SamePath(path.substr(0, folder.size()), folder);
}

// Kept: only such files are copied; hidden, read-only and system files are passed over, as callers expect.
// Windows reports a file without attributes as "normal".
bool IsPlainFile(const TFolderEntry& entry) {
  return (entry.Attributes & ~(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL)) == 0;
}

// On purpose: a file made in a folder of the destination, written only once its handle shows it in the
// folder's real place, so that a folder swapped for a link after the walk looked at it takes nothing. It is
// removed again unless it takes a name in that folder.
class TNewFile {
 public:
  TNewFile(const TFolderPlace& folder, const std::wstring& name)
      : folder_(folder),
        path_(folder.Path + name),
        file_(CreateFileW(path_.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
    if (file_ && !folder.Holds(file_.get(), name)) Discard();
  }
  TNewFile(const TNewFile&) = delete;
  TNewFile& operator=(const TNewFile&) = delete;
  ~TNewFile() { Discard(); }

  explicit operator bool() const { return bool(file_); }
  HANDLE get() const { return file_.get(); }

  // Closes the file and leaves it; false when there was none.
  bool Keep() {
    const bool made = bool(file_);
    file_.reset();
    return made;
  }

  // The file takes the name in its folder, replacing what has it there. The move goes by the file's path:
  // where a link has taken the folder's place since, it finds nothing to move, or moves nothing of this copy.
  bool TakeName(const std::wstring& name) {
    return MoveFileExW(path_.c_str(), (folder_.Path + name).c_str(), MOVEFILE_REPLACE_EXISTING) && Keep();
  }

 private:
  void Discard() {
    if (file_) RemoveWhenClosed(file_.get());
    file_.reset();
  }

  const TFolderPlace& folder_;
  const std::wstring path_;
  unique_kernel_handle file_;
};

// A copy reads through the links of its source, but writes only into what is its destination's own.
class TTreeCopy {
 public:
  TTreeCopy(const TFolderPlace& source, TFolderPlace dest) : dest_(std::move(dest)), trees_{source.Real} {}

  bool Copy(const TFolderPlace& source) { return Copy(source, dest_); }

 private:
  bool Copy(const TFolderPlace& source, const TFolderPlace& dest) {
    const auto entries = TryListFolder(source.Path);
    if (!entries) return false;
    bool complete = true;
    for (const TFolderEntry& entry : *entries) {
      if (IsPlainFile(entry)) complete &= CopyFileInto(source.Path + entry.Name, dest, entry.Name);
    }
    for (const TFolderEntry& entry : *entries) {
      if (entry.IsFolder()) complete &= CopyFolder(source, entry.Name, dest);
    }
    return complete;
  }

  bool CopyFolder(const TFolderPlace& source, const std::wstring& name, const TFolderPlace& dest) {
    const TFolderPlace in_place = source.Child(name);
    const std::wstring real = RealPath(in_place.Path);
    if (real.empty()) return false;
    const TFolderPlace from{in_place.Path, IncludeTrailingBackslash(real)};
    const bool is_link = !SamePath(from.Real, in_place.Real);
    // A link into one of the trees being copied, or to a folder that holds one, would copy their folders
    // again and again; one that holds the destination or lies in it would copy what the copy writes.
    if (is_link && LeadsBack(from.Real)) return true;
    if (is_link && (IsWithin(dest_.Real, from.Real) || IsWithin(from.Real, dest_.Real))) return false;
    const std::optional<TFolderPlace> to = FolderOfDest(dest, name);
    if (!to) return false;
    if (is_link) trees_.push_back(from.Real);
    const bool complete = Copy(from, *to);
    if (is_link) trees_.pop_back();
    return complete;
  }

  bool LeadsBack(const std::wstring& target) const {
    for (const std::wstring& tree : trees_) {
      if (IsWithin(target, tree) || IsWithin(tree, target)) return true;
    }
    return false;
  }

  // On purpose: a file of the destination is replaced only where it is one in its own right, and only by a
  // whole copy. A new one is made only where nothing has its name, not even a link that leads nowhere, which
  // Wine does not list: an empty file holds the name until the copy takes it.
  static bool CopyFileInto(const std::wstring& from, const TFolderPlace& dest, const std::wstring& name) {
    const std::wstring to = dest.Path + name;
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && IsLinkIn(dest, {name, attributes})) return false;
    const unique_kernel_handle source(CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!source) return false;
    const bool is_new = attributes == INVALID_FILE_ATTRIBUTES;
    if (is_new && !TNewFile(dest, name).Keep()) return false;
    TNewFile copy(dest, ExtractFileName(UnusedNameBeside(to)));
    if (copy && CopyContent(source.get(), copy.get()) && copy.TakeName(name)) return true;
    if (is_new) RemoveEntry(dest, name);
    return false;
  }

  static bool CopyContent(HANDLE from, HANDLE to) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
      DWORD read = 0;
      if (!ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) return false;
      if (read == 0) break;
      DWORD written = 0;
      if (!WriteFile(to, buffer.data(), read, &written, nullptr) || written != read) return false;
    }
    FILETIME written_at;
    return GetFileTime(from, nullptr, nullptr, &written_at) && SetFileTime(to, nullptr, nullptr, &written_at);
  }

  // On purpose: made where it is missing; nothing where a link or a file has the name.
  static std::optional<TFolderPlace> FolderOfDest(const TFolderPlace& dest, const std::wstring& name) {
    const std::wstring path = dest.Path + name;
    if (!CreateDirectoryW(path.c_str(), nullptr)) {
      const DWORD attributes = GetFileAttributesW(path.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
          IsLinkIn(dest, {name, attributes}))
        return std::nullopt;
    }
    return dest.Child(name);
  }

  const TFolderPlace dest_;
  // The real folders being copied: the source's, and the target of each link followed on the way down.
  std::vector<std::wstring> trees_;
};

// On purpose: a link goes as a link, and a linked folder is never entered, so nothing outside the tree goes.
void ClearFolder(const TFolderPlace& folder, bool recursive) {
  for (const TFolderEntry& entry : ListFolder(folder.Path)) {
    if (!entry.IsFolder()) {
      RemoveEntry(folder, entry.Name);
    } else if (recursive) {
      if (!IsLinkIn(folder, entry)) ClearFolder(folder.Child(entry.Name), true);
      RemoveEntry(folder, entry.Name);
    }
  }
}

// On purpose: a linked folder is not searched, so a link back up the tree can't make the search endless.
void FindIn(const TFolderPlace& folder, IStringsInf& list, std::wstring_view mask) {
  const auto entries = ListFolder(folder.Path);
  for (const TFolderEntry& entry : entries) {
    if (!entry.IsFolder() && MatchesMask(entry.Name, mask)) list.Add(ToGbk(folder.Path + entry.Name).c_str());
  }
  for (const TFolderEntry& entry : entries) {
    if (entry.IsFolder() && !IsLinkIn(folder, entry)) FindIn(folder.Child(entry.Name), list, mask);
  }
}

}  // namespace

void DeleteDirFull(std::wstring_view path) { DeleteThroughShell(path, 0, L""); }

int DeleteDirFullEx(std::wstring_view path) {
  return DeleteThroughShell(path, FOF_SILENT, L"DeleteDirFullEx ");
}

void ClearDir(std::wstring_view path, bool recursive) {
  if (IsBlank(path)) return;
  if (const auto folder = TFolderPlace::Of(NormalPath(path))) ClearFolder(*folder, recursive);
}

// On purpose: false for a target within the source, which would copy itself without end. False too for a
// source that can't be listed, a target that can't be made, and after any one copy that failed.
bool CopyDir(std::wstring_view source, std::wstring_view dest) {
  if (IsBlank(source) || IsBlank(dest)) return false;
  const std::wstring from = IncludeTrailingBackslash(ExpandFileName(NormalPath(Trim(source))));
  const std::wstring to = IncludeTrailingBackslash(ExpandFileName(NormalPath(Trim(dest))));
  // Kept: a missing source is made, and copies as an empty tree, which callers rely on.
  ForceDirectories(from);
  // On purpose: compared where the folders really are, once, before anything is made, so that no link on the
  // destination's way leads the copy into its source.
  const std::wstring source_real = RealPath(from);
  const std::wstring dest_real = PlaceToBe(to);
  if (source_real.empty() || dest_real.empty() ||
      IsWithin(dest_real, IncludeTrailingBackslash(source_real)) || !ForceDirectories(to))
    return false;
  const auto source_place = TFolderPlace::Of(from);
  const auto dest_place = TFolderPlace::Of(to);
  return source_place && dest_place && TTreeCopy(*source_place, *dest_place).Copy(*source_place);
}

void FindFiles(std::wstring_view folder, IStringsInf& list, std::wstring_view mask) {
  const std::wstring normal = NormalPath(folder);
  if (IsBlank(folder) || !DirectoryExists(normal)) return;
  if (const auto place = TFolderPlace::Of(normal)) FindIn(*place, list, mask);
}

}  // namespace keelhall

// Paths, whole files and folders. Both "\" and "/" separate the parts of a path.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Streams.h"
#include "rtl/Win32.h"

namespace keelhall {

// For "C:\a\b.txt": "C:\a\", "C:\a", "b.txt" and ".txt".
std::wstring ExtractFilePath(std::wstring_view path);
std::wstring ExtractFileDir(std::wstring_view path);
std::wstring ExtractFileName(std::wstring_view path);
std::wstring ExtractFileExt(std::wstring_view path);
std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension);
// An empty path becomes "\", the root of the current drive.
std::wstring IncludeTrailingBackslash(std::wstring_view path);
std::wstring ExcludeTrailingBackslash(std::wstring_view path);
// The absolute path, without "." and "..".
std::wstring ExpandFileName(std::wstring_view path);
// The one spelling of a path that the system reads as it stands: "\" for "/", one separator for a run of
// them, no "." and no ".." but those that lead a relative path, and no separator at the end but a root's
// ("C:\",
// "\", "\\server\share"). A path that begins "\\?\" or "\\.\" is left as it is. Every call that deletes,
// clears, copies or searches a tree takes its path so, where it enters, so that its walk and the system see
// the same folder.
std::wstring NormalPath(std::wstring_view path);
// Whether two paths are spelt alike but for the case of letters, as the file system compares names.
bool SamePath(std::wstring_view a, std::wstring_view b);

// A folder is not a file, and wildcards match nothing.
bool FileExists(std::wstring_view path);
bool DirectoryExists(std::wstring_view path);
// Creates the folder with its missing parents; true when it exists afterwards.
bool ForceDirectories(std::wstring_view path);
// Whether two paths, however they are spelt, lead to one existing file.
bool IsSameFile(std::wstring_view a, std::wstring_view b);

struct TFolderEntry {
  std::wstring Name;
  DWORD Attributes = 0;

  bool IsFolder() const { return Attributes & FILE_ATTRIBUTE_DIRECTORY; }
  // A junction or symbolic link, which a walk that deletes must not follow.
  bool IsLink() const { return Attributes & FILE_ATTRIBUTE_REPARSE_POINT; }
};

// The entries in the system's order, without "." and "..". To ListFolder, a folder that can't be listed is
// empty.
std::optional<std::vector<TFolderEntry>> TryListFolder(std::wstring_view folder);
std::vector<TFolderEntry> ListFolder(std::wstring_view folder);
// The entries that a name with wildcards matches, or the one that a plain name names.
std::optional<std::vector<TFolderEntry>> TryListMatches(std::wstring_view pattern);

// Where the file or folder really is, every link on the way resolved, or nothing when it can't be opened. The
// text serves to compare places: the volume's serial number, ":" and the path on the volume
// ("4B00A1F2:\a\b").
std::wstring RealPath(std::wstring_view path);

// A folder of a tree being walked: its path as the caller spelt it, and where it really is. Both end in "\".
// Every walk that deletes, clears, copies into or searches a tree goes by the rule here: an entry is a link
// unless it opens at the folder's real place under its own name. That also tells a link to a file that the
// system does not mark as one (Wine shows it as a plain file) from the file itself.
struct TFolderPlace {
  std::wstring Path;
  std::wstring Real;

  // Nothing when the folder can't be opened. A link given here is followed: the caller named it.
  static std::optional<TFolderPlace> Of(std::wstring_view folder);
  // Of an entry that is no link.
  TFolderPlace Child(std::wstring_view name) const;
  // Whether the open file is this folder's entry `name` where the folder really is, and no file that a link
  // under that name, or a link put in the folder's place, leads to.
  bool Holds(HANDLE file, std::wstring_view name) const;
};

// Also true for an entry that can't be opened, such as a link that leads nowhere.
bool IsLinkIn(const TFolderPlace& folder, const TFolderEntry& entry);

// On purpose: removes a file, an empty folder or a link itself, never what a link leads to. Where the system
// can't remove a link as a link, the link stays and the answer is false, with the reason in GetLastError.
bool RemoveEntry(const TFolderPlace& folder, std::wstring_view name);
bool RemoveEntry(std::wstring_view path);
// Deletes the open file as soon as every handle to it is closed; it needs DELETE access.
bool RemoveWhenClosed(HANDLE file);

// These raise the errors of TFileStream.
std::string ReadFileBytes(std::wstring_view path);
void WriteFileBytes(std::wstring_view path, std::string_view bytes);

// A free name for a temporary file in the folder of `path`: "tmp_", the time in 17 digits, "_" and, unless
// the path would grow too long, its name.
std::wstring UnusedNameBeside(std::wstring_view path);
// Puts `source` in the place of `dest` in one step, so that a failure (EOSError) leaves both as they were.
void MoveFileOver(std::wstring_view source, std::wstring_view dest);
// Lets `write` fill a temporary file beside `path`, which then takes its place. If anything raises, `path` is
// as it was and the temporary file is gone. `write` may read `path`, but must have closed it when it returns.
void WriteFileAtomically(std::wstring_view path, const std::function<void(TFileStream&)>& write);

// Folders end in "\".
std::wstring ModuleFileName(HMODULE module);
std::wstring ModuleFolder(HMODULE module);
inline std::wstring ExeFileName() { return ModuleFileName(nullptr); }
inline std::wstring ExeFolder() { return ModuleFolder(nullptr); }
std::wstring TempFolder();

GUID NewGuid();

}  // namespace keelhall

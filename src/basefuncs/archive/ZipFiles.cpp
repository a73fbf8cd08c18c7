#include "basefuncs/archive/ZipFiles.h"

#include <algorithm>
#include <map>
#include <vector>

#include "basefuncs/archive/EntryPath.h"
#include "basefuncs/archive/ZipWriter.h"
#include "rtl/Files.h"
#include "rtl/Handles.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr DWORD kLeftOut = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
constexpr DWORD kStoredAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE;
constexpr WORD kFirstDosDate = 1 << 5 | 1;  // 1 January 1980

// Unix, Atari, Macintosh, Z-System, CP/M, TOPS-20, QDOS, BeOS, Tandem, OS X and AtheOS, by their made-by
// numbers.
constexpr uint8_t kSystemsWithUnixModes[] = {3, 5, 7, 8, 9, 10, 12, 16, 17, 19, 30};
constexpr uint32_t kUnixFileType = 0170000;
constexpr uint32_t kUnixFolder = 0040000;

TByteSource SourceOf(TFileStream& file) {
  return {static_cast<uint64_t>(file.Size()), [&file](uint64_t offset, std::span<char> buffer) {
            file.SetPosition(static_cast<int64_t>(offset));
            file.ReadBuffer(buffer.data(), buffer.size());
          }};
}

std::wstring NameOf(const TFileInfo& entry) {
  return entry.header.flags & kZipUtf8Name ? FromUtf8(entry.name) : FromGbk(entry.name);
}

// The files that are still to be packed, found by their entries' names as Windows compares them.
class TPendingFiles {
 public:
  TPendingFiles(std::span<const std::wstring> files, const std::wstring& zip_name) {
    for (const std::wstring& path : files) {
      const DWORD attributes = GetFileAttributesW(path.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) throw EArchiveError(L"找不到要压缩的文件：" + path);
      if ((attributes & kLeftOut) || IsSameFile(path, zip_name)) continue;

      const auto [known, is_new] = by_name_.emplace(WideUpperCase(ExtractFileName(path)), path);
      if (is_new) {
        names_.push_back(known->first);
        // On purpose: two files of one bare name fail the zip, since one of them would be lost.
      } else if (!IsSameFile(path, known->second)) {
        throw EArchiveError(L"要压缩的文件重名：" + path);
      }
    }
  }

  // In the order of the list.
  const std::vector<std::wstring>& Names() const { return names_; }

  // The file's path the first time that a name is asked for, otherwise nothing.
  std::wstring Take(std::wstring_view name) {
    const auto found = by_name_.find(WideUpperCase(name));
    return found == by_name_.end() ? std::wstring() : std::exchange(found->second, {});
  }

  bool Has(std::wstring_view name) const { return by_name_.contains(WideUpperCase(name)); }

 private:
  std::vector<std::wstring> names_;
  std::map<std::wstring, std::wstring> by_name_;
};

void PackFile(TZipWriter& writer, const std::wstring& path, std::string_view password) {
  TFileStream file(path, TFileMode::Read);
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file.Handle(), &info)) ThrowLastOSError();

  TFileInfo entry;
  entry.name = ToGbk(ExtractFileName(path));
  entry.external_attributes = info.dwFileAttributes & kStoredAttributes;
  FILETIME local;
  if (!FileTimeToLocalFileTime(&info.ftLastWriteTime, &local) ||
      !FileTimeToDosDateTime(&local, &entry.header.dos_date, &entry.header.dos_time)) {
    entry.header.dos_date = kFirstDosDate;
  }
  writer.Add(std::move(entry), SourceOf(file), password);
}

// On purpose: a Unix-made entry with a mode is a folder by that mode, whatever its DOS bit says.
// Some writers mark a folder by its attributes alone, which mean what the system that made the entry says.
// Unix and its kin keep a mode in the upper half, and leave the DOS attributes below it to chance; without a
// mode, those are all there is.
bool IsMarkedFolder(const TFileInfo& entry) {
  const uint32_t unix_mode = entry.external_attributes >> 16;
  if (std::ranges::count(kSystemsWithUnixModes, entry.version_made_by >> 8) != 0 && unix_mode != 0)
    return (unix_mode & kUnixFileType) == kUnixFolder;
  return entry.external_attributes & FILE_ATTRIBUTE_DIRECTORY;
}

// Callers often reserve the archive's name with an empty file.
bool HasContent(const std::wstring& path) {
  return FileExists(path) && TFileStream(path, TFileMode::Read).Size() > 0;
}

void StampFile(TFileStream& file, const TZipHeader& header) {
  FILETIME local, time;
  if (DosDateTimeToFileTime(header.dos_date, header.dos_time, &local) &&
      LocalFileTimeToFileTime(&local, &time)) {
    SetFileTime(file.Handle(), nullptr, nullptr, &time);
  }
}

void UnpackFile(const TZipReader& archive, const TFileInfo& entry, const std::wstring& path,
                std::string_view password) {
  // A read-only file can't be replaced, but it stays read-only when the unpacking fails.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const bool read_only = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
  if (read_only) SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  ScopeExit protect_again([&] {
    if (read_only) SetFileAttributesW(path.c_str(), attributes);
  });

  WriteFileAtomically(path, [&](TFileStream& file) {
    archive.Extract(entry, password, [&file](std::string_view piece) { file.WriteBytes(piece); });
    StampFile(file, entry.header);
  });
  protect_again.Dismiss();
}

void CreateFolder(const std::wstring& path) {
  if (!ForceDirectories(path)) throw EArchiveError(L"无法创建文件夹：" + path);
}

}  // namespace

TZipFile::TZipFile(std::wstring_view zip_name) : file_(zip_name, TFileMode::Read), reader_(SourceOf(file_)) {}

void PackFiles(std::span<const std::wstring> files, const std::wstring& zip_name, std::string_view password) {
  TPendingFiles pending(files, zip_name);
  WriteFileAtomically(zip_name, [&](TFileStream& output) {
    TZipWriter writer([&output](uint64_t offset, std::string_view bytes) {
      output.SetPosition(static_cast<int64_t>(offset));
      output.WriteBytes(bytes);
    });
    const auto pack = [&](std::wstring_view name) {
      if (const std::wstring path = pending.Take(name); !path.empty()) PackFile(writer, path, password);
    };

    if (HasContent(zip_name)) {
      const TZipFile old(zip_name);
      writer.CopyFrame(old.Reader());
      for (const TFileInfo& entry : old.Reader().Entries()) {
        if (const std::wstring name = NameOf(entry); pending.Has(name)) {
          pack(name);
        } else {
          writer.Copy(old.Reader(), entry);
        }
      }
    }
    for (const std::wstring& name : pending.Names()) pack(name);
    output.SetSize(static_cast<int64_t>(writer.Finish()));
  });
}

void UnpackFiles(const std::wstring& zip_name, const std::wstring& dest_dir, bool recreate_dirs,
                 std::string_view password) {
  const TZipFile archive(zip_name);
  const std::vector<TFileInfo>& entries = archive.Reader().Entries();
  std::vector<TEntryPath> paths;
  for (const TFileInfo& entry : entries) paths.push_back(SafeEntryPath(NameOf(entry), recreate_dirs));

  const std::wstring root = IncludeTrailingBackslash(ExpandFileName(dest_dir.empty() ? L"." : dest_dir));
  CreateFolder(root);
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& [folder, file] = paths[i];
    if (!folder.empty()) CreateFolder(root + folder);
    const bool marked_folder = IsMarkedFolder(entries[i]) && entries[i].header.size == 0;
    if (!file.empty() && !marked_folder) {
      UnpackFile(archive.Reader(), entries[i], root + folder + file, password);
    } else if (recreate_dirs) {
      CreateFolder(root + folder + file);
    }
  }
}

}  // namespace keelhall

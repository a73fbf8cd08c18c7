#include "basefuncs/archive/f_CompressUnit.h"

#include <algorithm>
#include <set>

#include "basefuncs/archive/ZipFiles.h"
#include "basefuncs/archive/ZipFix.h"
#include "rtl/Files.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr size_t kListingCapacity = 1024 * 1024;

// For a second attempt and a probe, whose failures the first attempt's report covers.
template <class Work>
bool Succeeds(Work work) {
  try {
    work();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The directory is damaged too, so one of an entry's name and CRC is enough to know it again.
bool HoldsAll(const std::vector<TFileInfo>& repaired, const std::vector<TFileInfo>& expected) {
  std::set<std::string_view> names;
  std::set<uint32_t> crcs;
  for (const TFileInfo& entry : repaired) {
    names.insert(entry.name);
    crcs.insert(entry.header.crc);
  }
  return repaired.size() >= expected.size() && std::ranges::all_of(expected, [&](const TFileInfo& entry) {
           return names.contains(entry.name) || crcs.contains(entry.header.crc);
         });
}

bool EndsWithinLocalHeader(const std::wstring& zip_name) {
  TFileStream file(zip_name, TFileMode::Read, TShareMode::DenyNone);
  file.SetPosition(std::max<int64_t>(file.Size() - int64_t{kZipLocalSize}, 0));
  return file.ReadToEnd().find(kZipLocalSignature) != std::string::npos;
}

// On purpose: unpacking fails when the repair would lose entries without a word.
// The repair can't miss what it does not see: an entry on another disk, or one whose header is wiped out or
// cut short. The damaged archive's own directory, or else its last bytes, tell of them.
bool RepairLostEntries(const std::wstring& zip_name, const std::wstring& fixed_name) {
  try {
    return !HoldsAll(TZipFile(fixed_name).Reader().Entries(), TZipFile(zip_name).Reader().Entries());
  } catch (const EArchiveUnsupported&) {
    return true;  // What can't be read can't be compared: it counts as lost.
  } catch (const std::exception&) {
    bool cut = true;
    Succeeds([&] { cut = EndsWithinLocalHeader(zip_name); });
    return cut;
  }
}

// A listing that does not fit leaves the buffer as it was.
bool ListFolderInto(const std::wstring& folder, std::span<char> out_list) {
  std::unique_ptr<TStringList> files;
  GetFolderFiles(folder, files);
  const std::string listing = ToGbk(files->Text());
  if (listing.size() >= out_list.size()) return false;
  out_list[listing.copy(out_list.data(), listing.size())] = '\0';
  return true;
}

}  // namespace

std::vector<std::wstring> SplitFileList(std::wstring_view text) {
  TStringList lines;
  lines.SetText(text);
  std::vector<std::wstring> files = lines.Items();
  std::erase_if(files, [](const std::wstring& line) { return IsBlank(line); });
  return files;
}

void GetFolderFiles(std::wstring_view folder, std::unique_ptr<TStringList>& list) {
  if (!list) list = std::make_unique<TStringList>();
  const std::wstring trimmed = Trim(folder);
  if (!DirectoryExists(trimmed)) return;
  const std::wstring path = IncludeTrailingBackslash(trimmed);
  for (const TFolderEntry& entry : ListFolder(path)) {
    if (!entry.IsFolder()) list->Add(path + entry.Name);
  }
}

bool UncompressFiles(const std::wstring& zip_name, const std::wstring& dest_dir, bool recreate_dirs) {
  return Succeeds([&] { UnpackFiles(zip_name, dest_dir, recreate_dirs, {}); });
}

bool UncompressAndListFiles(const std::wstring& zip_name, const std::wstring& dest_dir,
                            std::span<char> out_list) {
  return UncompressFiles(zip_name, dest_dir, false) && ListFolderInto(dest_dir, out_list);
}

void UncompressOrRepairAndListFiles(const std::wstring& zip_name, const std::wstring& dest_dir,
                                    std::wstring& file_list) {
  file_list.clear();
  try {
    UnpackFiles(zip_name, dest_dir, false, {});
  } catch (const std::exception&) {
    // The archive's own failure says more than the repair's.
    const std::wstring fixed_name = FixZipFile(zip_name);
    if (fixed_name.empty() || RepairLostEntries(zip_name, fixed_name) ||
        !UncompressFiles(fixed_name, dest_dir, false))
      throw;
  }
  // A listing too long for its buffer says nothing about the archive, and a repair would not shorten it.
  std::vector<char> listing(kListingCapacity);
  if (!ListFolderInto(dest_dir, listing)) throw EArchiveError(L"解压出的文件列表超过 1 MB：" + dest_dir);
  file_list = FromGbk(listing.data());
}

}  // namespace keelhall

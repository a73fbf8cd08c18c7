// Zipping and unzipping as the base functions offer them: file lists as text, listings, and False for a
// failure.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/StringList.h"

namespace keelhall {

// The file names of a text that has one a line; blank lines are skipped.
std::vector<std::wstring> SplitFileList(std::wstring_view text);

// Appends the full names of the files directly in the folder, hidden ones too. Creates the list if need be.
void GetFolderFiles(std::wstring_view folder, std::unique_ptr<TStringList>& list);

// UnpackFiles without a password.
bool UncompressFiles(const std::wstring& zip_name, const std::wstring& dest_dir, bool recreate_dirs);

// Unpacks without folders, then lists dest_dir as zero-terminated GBK text, each name followed by CR LF. A
// listing that does not fit is a failure; no failure touches out_list.
bool UncompressAndListFiles(const std::wstring& zip_name, const std::wstring& dest_dir,
                            std::span<char> out_list);

// The same with room for 1 MiB of listing, and with a second attempt on a repaired copy of an archive that
// could not be unpacked. Raises the first attempt's failure when the repair does not help, and raises for a
// listing that does not fit; file_list is then empty.
void UncompressOrRepairAndListFiles(const std::wstring& zip_name, const std::wstring& dest_dir,
                                    std::wstring& file_list);

}  // namespace keelhall

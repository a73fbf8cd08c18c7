// Packs files into a zip file and unpacks one into a folder. Every failure raises.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "basefuncs/archive/ZipReader.h"
#include "rtl/Streams.h"

namespace keelhall {

// A zip file that is open for reading.
class TZipFile {
 public:
  explicit TZipFile(std::wstring_view zip_name);

  const TZipReader& Reader() const { return reader_; }

 private:
  TFileStream file_;
  TZipReader reader_;
};

// Adds the files under their bare names, in the place of entries of those names; other entries stay. Folders,
// hidden files, system files and the archive itself are passed over. Two files of one name are a failure,
// since one would be lost. A failure leaves the archive as it was.
void PackFiles(std::span<const std::wstring> files, const std::wstring& zip_name, std::string_view password);

// Creates the folder and overwrites files in it, each only once its new content has proved sound. One unsafe
// name stops the work before anything is written; after other failures the files unpacked so far stay.
void UnpackFiles(const std::wstring& zip_name, const std::wstring& dest_dir, bool recreate_dirs,
                 std::string_view password);

}  // namespace keelhall

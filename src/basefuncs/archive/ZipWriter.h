// Writes a zip archive from new contents and from entries taken over unchanged from another archive.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "basefuncs/archive/ByteSource.h"
#include "basefuncs/archive/ZipFormat.h"
#include "basefuncs/archive/ZipReader.h"

namespace keelhall {

// More than 4 GiB or 65,535 entries raise EArchiveUnsupported. After any exception the output is worthless.
class TZipWriter {
 public:
  // The writer goes back to complete headers, but never leaves a gap.
  using TWriteAt = std::function<void(uint64_t offset, std::string_view bytes)>;

  explicit TZipWriter(TWriteAt write_at) : write_at_(std::move(write_at)) {}

  // Takes over the archive's prefix and comment; comes before any entry.
  void CopyFrame(const TZipReader& archive);
  // Takes an entry over as it is, whatever its method and password.
  void Copy(const TZipReader& archive, const TFileInfo& entry);
  // The entry brings name, time and attributes. The content is deflated, or stored where that is no larger,
  // and encrypted unless the password is empty.
  void Add(TFileInfo entry, const TByteSource& content, std::string_view password);

  // Answers the archive's size, to which the output must be cut: an abandoned attempt may have written more.
  uint64_t Finish();

 private:
  void Append(std::string_view bytes);
  void CopyRange(const TByteSource& source, uint64_t offset, uint64_t count);
  TDataCheck AppendData(const TZipHeader& header, const TByteSource& content, std::string_view password);

  TWriteAt write_at_;
  uint64_t position_ = 0;
  std::vector<TFileInfo> entries_;
  std::string comment_;
};

}  // namespace keelhall

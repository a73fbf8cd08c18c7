// Reads a zip archive through its central directory: stored and deflated entries, with or without a password.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "basefuncs/archive/ByteSource.h"
#include "basefuncs/archive/Deflate.h"
#include "basefuncs/archive/ZipFormat.h"

namespace keelhall {

// Damage raises EArchiveError; other methods, AES, several disks and sizes past 4 GiB raise
// EArchiveUnsupported. Zip64 records around small entries, as streaming writers make them, are understood.
class TZipReader {
 public:
  // What an entry's local header adds to the directory's knowledge.
  struct TLocalPart {
    std::string extra;
    uint64_t data_offset;
  };

  explicit TZipReader(TByteSource source);

  const TByteSource& Source() const { return source_; }
  const std::vector<TFileInfo>& Entries() const { return entries_; }
  const std::string& Comment() const { return comment_; }
  // The number of bytes before the archive proper, such as a self-extractor's program.
  uint64_t PrefixSize() const { return prefix_size_; }

  TLocalPart ReadLocalPart(const TFileInfo& entry) const;

  // The content is proved only at its end: what the sink got before an exception must be thrown away.
  void Extract(const TFileInfo& entry, std::string_view password, const TByteSink& sink) const;

 private:
  TByteSource source_;
  std::vector<TFileInfo> entries_;
  std::string comment_;
  uint64_t prefix_size_ = 0;
};

}  // namespace keelhall

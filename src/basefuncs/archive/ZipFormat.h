// The records of the zip format (PKWARE's APPNOTE.TXT), as the reader, the writer and the repair share them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "basefuncs/archive/LittleEndian.h"

namespace keelhall {

inline constexpr std::string_view kZipLocalSignature = "PK\3\4";
inline constexpr std::string_view kZipDescriptorSignature = "PK\7\x08";
inline constexpr std::string_view kZipCentralSignature = "PK\1\2";
inline constexpr std::string_view kZipEndSignature = "PK\5\6";

// Sizes of the fixed parts, signatures included.
inline constexpr size_t kZipLocalSize = 30;
inline constexpr size_t kZipDescriptorSize = 16;
inline constexpr size_t kZipEndSize = 22;

// A size or offset of this value stands for one that a Zip64 record holds.
inline constexpr uint32_t kZip64Marker = 0xFFFFFFFF;

inline constexpr uint16_t kZipStored = 0;
inline constexpr uint16_t kZipDeflated = 8;

inline constexpr uint16_t kZipEncrypted = 0x0001;
inline constexpr uint16_t kZipHasDescriptor = 0x0008;
inline constexpr uint16_t kZipStrongEncryption = 0x0040;
inline constexpr uint16_t kZipUtf8Name = 0x0800;

// The 26 bytes that an entry's local and central headers have in common.
struct TZipHeader {
  uint16_t version_needed = 20;
  uint16_t flags = 0;
  uint16_t method = kZipStored;
  uint16_t dos_time = 0;
  uint16_t dos_date = 0;
  uint32_t crc = 0;
  uint32_t compressed_size = 0;
  uint32_t size = 0;
  uint16_t name_length = 0;
  uint16_t extra_length = 0;

  static TZipHeader Read(TRecordReader& reader);
};

// One entry as the central directory describes it. When it is written, the lengths are those of the texts.
struct TFileInfo {
  uint16_t version_made_by = 0;
  TZipHeader header;
  uint16_t internal_attributes = 0;
  uint32_t external_attributes = 0;
  uint32_t header_offset = 0;
  std::string name;  // UTF-8 where the flags say so, otherwise GBK
  std::string extra;
  std::string comment;
};

// Raises EArchiveUnsupported for a size or offset that the 32-bit fields cannot hold.
uint32_t ToZipSize(uint64_t value);

std::string ZipLocalHeader(const TFileInfo& entry, std::string_view extra);
std::string ZipDescriptor(const TZipHeader& header);

// The central directory and the end record, for writing at the given offset.
std::string ZipDirectory(std::span<const TFileInfo> entries, uint64_t offset, std::string_view comment);

}  // namespace keelhall

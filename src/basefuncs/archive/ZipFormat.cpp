/*
 * Turns entries into the byte records of a zip archive, and parses the fields that local and
 * central headers share. Both kinds of header go through AppendHeader, so their common fields are
 * laid out alike. Text lengths are taken from the strings being written, not from the header's own
 * length fields.
 */
#include "basefuncs/archive/ZipFormat.h"

namespace keelhall {
namespace {

constexpr uint16_t kFirstDisk = 0;

uint16_t Length(std::string_view text) { return static_cast<uint16_t>(text.size()); }

void AppendHeader(std::string& record, const TFileInfo& entry, std::string_view extra) {
  const TZipHeader& h = entry.header;
  AppendLittleEndian(record, h.version_needed, h.flags, h.method, h.dos_time, h.dos_date, h.crc,
                     h.compressed_size, h.size, Length(entry.name), Length(extra));
}

}  // namespace

TZipHeader TZipHeader::Read(TRecordReader& reader) {
  // The braces evaluate the reads from left to right, so the fields must stay in the record's
  // order.
  return {.version_needed = reader.U16(),
          .flags = reader.U16(),
          .method = reader.U16(),
          .dos_time = reader.U16(),
          .dos_date = reader.U16(),
          .crc = reader.U32(),
          .compressed_size = reader.U32(),
          .size = reader.U32(),
          .name_length = reader.U16(),
          .extra_length = reader.U16()};
}

uint32_t ToZipSize(uint64_t value) {
  // The marker itself is refused too, since a reader would look for a Zip64 record: 4,294,967,294
  // is the largest value let through.
  if (value >= kZip64Marker) throw EArchiveUnsupported(L"不支持超过 4 GB 的文件或压缩包。");
  return static_cast<uint32_t>(value);
}

std::string ZipLocalHeader(const TFileInfo& entry, std::string_view extra) {
  std::string record(kZipLocalSignature);
  AppendHeader(record, entry, extra);
  record.append(entry.name).append(extra);
  return record;
}

std::string ZipDescriptor(const TZipHeader& header) {
  std::string record(kZipDescriptorSignature);
  AppendLittleEndian(record, header.crc, header.compressed_size, header.size);
  return record;
}

std::string ZipDirectory(std::span<const TFileInfo> entries, uint64_t offset, std::string_view comment) {
  std::string records;
  for (const TFileInfo& entry : entries) {
    records += kZipCentralSignature;
    AppendLittleEndian(records, entry.version_made_by);
    AppendHeader(records, entry, entry.extra);
    AppendLittleEndian(records, Length(entry.comment), kFirstDisk, entry.internal_attributes,
                       entry.external_attributes, entry.header_offset);
    records.append(entry.name).append(entry.extra).append(entry.comment);
  }
  // Taken before the end record is appended, so that it covers the central headers alone.
  const uint32_t size = ToZipSize(records.size());
  // Keeps the low 16 bits: 65,537 entries are written as 1, and TZipReader cuts its own count
  // likewise before comparing.
  const auto count = static_cast<uint16_t>(entries.size());
  records += kZipEndSignature;
  AppendLittleEndian(records, kFirstDisk, kFirstDisk, count, count, size, ToZipSize(offset), Length(comment));
  records += comment;
  return records;
}

}  // namespace keelhall

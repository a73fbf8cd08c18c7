#include "basefuncs/archive/Gzip.h"

#include <algorithm>

#include "basefuncs/archive/Deflate.h"
#include "basefuncs/archive/LittleEndian.h"

namespace keelhall {
namespace {

constexpr std::string_view kMagicAndMethod = "\x1F\x8B\x08";
constexpr size_t kHeaderSize = 10;
constexpr size_t kTrailerSize = 8;

constexpr uint8_t kHasHeaderCrc = 0x02;
constexpr uint8_t kHasExtra = 0x04;
constexpr uint8_t kHasName = 0x08;
constexpr uint8_t kHasComment = 0x10;
constexpr uint8_t kReservedFlags = 0xE0;

void SkipText(TRecordReader& reader) {
  reader.Take(reader.Rest().find('\0'));
  reader.U8();
}

void SkipHeader(TRecordReader& reader) {
  TRecordReader fixed(reader.Take(kHeaderSize));
  const bool is_gzip = fixed.Take(kMagicAndMethod.size()) == kMagicAndMethod;
  const uint8_t flags = fixed.U8();
  if (!is_gzip || (flags & kReservedFlags)) throw EArchiveError(L"不是有效的 gzip 数据。");
  if (flags & kHasExtra) reader.Take(reader.U16());
  if (flags & kHasName) SkipText(reader);
  if (flags & kHasComment) SkipText(reader);
  if (flags & kHasHeaderCrc) reader.U16();
}

// Growing a large string copies it again and again, so room is made for the stated size. That number comes
// from outside and is believed only as far as real data of this size is likely to expand.
size_t LikelySize(uint32_t stated_size, size_t deflated_size) {
  return static_cast<size_t>(std::min<uint64_t>(stated_size, uint64_t{16} * deflated_size));
}

}  // namespace

std::string GzipCompress(std::string_view data) {
  std::string member(kMagicAndMethod);
  member.resize(kHeaderSize);
  // Room for data that does not shrink at all: stored blocks add 5 bytes to every 16 KiB.
  member.reserve(data.size() + data.size() / 2048 + 64);

  TDeflater deflater([&](std::string_view piece) { member += piece; });
  deflater.Write(data);
  deflater.Finish();

  TDataCheck check;
  check.Add(data);
  AppendLittleEndian(member, check.crc, static_cast<uint32_t>(check.size));
  if (member.size() < member.capacity() / 2) member.shrink_to_fit();
  return member;
}

std::string GzipDecompress(std::string_view member) {
  TRecordReader reader(member);
  SkipHeader(reader);
  const std::string_view deflated = reader.Take(std::max(reader.Rest().size(), kTrailerSize) - kTrailerSize);
  const uint32_t crc = reader.U32();
  const uint32_t size = reader.U32();

  std::string data;
  data.reserve(LikelySize(size, deflated.size()));
  TDataCheck check;
  TInflater inflater([&](std::string_view piece) {
    check.Add(piece);
    data += piece;
  });
  const size_t used = inflater.Write(deflated);
  inflater.Finish();
  // Left-over bytes would be a second member, whose data must not go missing unnoticed.
  if (used != deflated.size() || check.crc != crc || static_cast<uint32_t>(check.size) != size) {
    throw EArchiveError(L"gzip 数据校验失败。");
  }
  return data;
}

}  // namespace keelhall

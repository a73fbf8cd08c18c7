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

// Deflate packs at most 1032 bytes into one.
constexpr uint64_t kMostExpansion = 1032;

// Growing a large string copies it into one twice as large, so room is made for the stated size at once.
// That number comes from outside and is believed only as far as deflate can expand the data.
size_t LikelySize(uint32_t stated_size, size_t deflated_size) {
  return static_cast<size_t>(std::min<uint64_t>(stated_size, kMostExpansion * deflated_size));
}

// Appends the data of the member at the front and answers what follows it.
std::string_view ReadMember(std::string_view bytes, std::string& data) {
  TRecordReader reader(bytes);
  SkipHeader(reader);
  TDataCheck check;
  TInflater inflater([&](std::string_view piece) {
    check.Add(piece);
    data += piece;
  });
  reader.Take(inflater.Write(reader.Rest()));
  inflater.Finish();
  const uint32_t crc = reader.U32();
  const uint32_t size = reader.U32();
  if (check.crc != crc || static_cast<uint32_t>(check.size) != size) {
    throw EArchiveError(L"gzip 数据校验失败。");
  }
  return reader.Rest();
}

[[noreturn]] void ThrowTooLarge() { throw EArchiveError(L"gzip 数据解压后太大，内存中放不下。"); }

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

std::string GzipDecompress(std::string_view members) {
  std::string data;
  try {
    // The last 4 bytes state the size of the last member, which is most often the only one.
    if (members.size() >= kHeaderSize + kTrailerSize) {
      TRecordReader size(members.substr(members.size() - 4));
      data.reserve(LikelySize(size.U32(), members.size()));
    }
    // Several members, as concatenated files give, are one text.
    do members = ReadMember(members, data);
    while (!members.empty());
  } catch (const std::bad_alloc&) {
    ThrowTooLarge();
  } catch (const std::length_error&) {
    ThrowTooLarge();
  }
  return data;
}

}  // namespace keelhall

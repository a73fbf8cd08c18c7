#include "basefuncs/archive/ZipReader.h"

#include <algorithm>
#include <optional>

#include "basefuncs/archive/ZipCipher.h"

namespace keelhall {
namespace {

constexpr size_t kMaxCommentSize = 0xFFFF;

constexpr std::string_view kZip64EndSignature = "PK\6\6";
constexpr std::string_view kZip64LocatorSignature = "PK\6\7";
constexpr size_t kZip64EndSize = 56;
constexpr size_t kZip64LocatorSize = 20;
constexpr uint16_t kZip64ExtraId = 1;

[[noreturn]] void RaiseDamaged() { throw EArchiveError(L"压缩包已损坏。"); }

void ExpectSignature(TRecordReader& reader, std::string_view signature) {
  if (reader.Take(signature.size()) != signature) RaiseDamaged();
}

struct TEndRecord {
  uint64_t position = 0;  // of the record itself, and so of the directory's end
  uint32_t disk = 0;
  uint16_t count = 0;  // modulo 65536
  uint32_t directory_size = 0;
  uint32_t directory_offset = 0;
  std::string comment;
};

void ApplyZip64End(const TByteSource& source, TEndRecord& end) {
  constexpr size_t kBothSize = kZip64EndSize + kZip64LocatorSize;
  if (end.position < kBothSize) return;
  const std::string bytes = source.Read(end.position - kBothSize, kBothSize);
  if (!bytes.starts_with(kZip64EndSignature) ||
      !bytes.substr(kZip64EndSize).starts_with(kZip64LocatorSignature)) {
    return;
  }
  TRecordReader reader(bytes);
  reader.Take(16);  // signature, record size, versions
  end.position -= kBothSize;
  end.disk = reader.U32();
  reader.Take(12);  // the directory's disk, entries on this disk
  end.count = static_cast<uint16_t>(reader.U64());
  end.directory_size = ToZipSize(reader.U64());
  end.directory_offset = ToZipSize(reader.U64());
}

// A comment may hold the signature too, so the record whose comment ends the file is preferred. Failing that
// the last one serves: padding behind an archive is common.
size_t FindEndRecord(std::string_view tail) {
  std::optional<size_t> last;
  for (size_t end = tail.size(); end >= kZipEndSize; --end) {
    const std::string_view record = tail.substr(end - kZipEndSize, kZipEndSize);
    if (!record.starts_with(kZipEndSignature)) continue;
    if (end + TRecordReader(record.substr(kZipEndSize - 2)).U16() == tail.size()) return end - kZipEndSize;
    if (!last) last = end - kZipEndSize;
  }
  if (!last) throw EArchiveError(L"不是有效的压缩包。");
  return *last;
}

TEndRecord ReadEndRecord(const TByteSource& source) {
  const uint64_t tail_size = std::min<uint64_t>(source.Size(), kZipEndSize + kMaxCommentSize);
  const uint64_t tail_offset = source.Size() - tail_size;
  const std::string tail = source.Read(tail_offset, tail_size);
  const size_t start = FindEndRecord(tail);

  TRecordReader reader(std::string_view(tail).substr(start + kZipEndSignature.size()));
  TEndRecord end;
  end.position = tail_offset + start;
  end.disk = reader.U16();
  reader.Take(4);  // the directory's disk, entries on this disk
  end.count = reader.U16();
  end.directory_size = reader.U32();
  end.directory_offset = reader.U32();
  end.comment = reader.Take(reader.U16());
  ApplyZip64End(source, end);
  if (end.disk != 0) throw EArchiveUnsupported(L"不支持分卷压缩包。");
  return end;
}

// Cuts the Zip64 block out of an extra field and answers its data. The block must not be copied into another
// archive, whose 32-bit fields it would contradict.
std::string TakeZip64Block(std::string& extra) {
  for (size_t start = 0; start + 4 <= extra.size();) {
    TRecordReader reader(std::string_view(extra).substr(start));
    const uint16_t id = reader.U16();
    const size_t size = reader.U16();
    if (id == kZip64ExtraId) {
      std::string data(reader.Take(size));
      extra.erase(start, 4 + size);
      return data;
    }
    start += 4 + size;
  }
  return {};
}

TFileInfo ReadCentralHeader(TRecordReader& reader) {
  ExpectSignature(reader, kZipCentralSignature);
  TFileInfo entry;
  entry.version_made_by = reader.U16();
  entry.header = TZipHeader::Read(reader);
  const uint16_t comment_length = reader.U16();
  reader.U16();  // the entry's disk
  entry.internal_attributes = reader.U16();
  entry.external_attributes = reader.U32();
  entry.header_offset = reader.U32();
  entry.name = reader.Take(entry.header.name_length);
  entry.extra = reader.Take(entry.header.extra_length);
  entry.comment = reader.Take(comment_length);

  const std::string zip64 = TakeZip64Block(entry.extra);
  if (zip64.empty()) return entry;
  TRecordReader wide_values(zip64);
  for (uint32_t* field : {&entry.header.size, &entry.header.compressed_size, &entry.header_offset}) {
    if (*field == kZip64Marker) *field = ToZipSize(wide_values.U64());
  }
  return entry;
}

}  // namespace

TZipReader::TZipReader(TByteSource source) : source_(std::move(source)) {
  TEndRecord end = ReadEndRecord(source_);
  comment_ = std::move(end.comment);

  const uint64_t stated_end = uint64_t{end.directory_offset} + end.directory_size;
  if (stated_end > end.position) RaiseDamaged();
  // The offsets are too small when a program was put before the archive. They are too when a cut-off archive
  // ends in the end record of one that it stores, and that one must not be taken for the whole.
  const uint64_t shift = end.position - stated_end;
  if (shift > 0 && source_.Read(0, kZipLocalSignature.size()) == kZipLocalSignature) RaiseDamaged();

  prefix_size_ = end.directory_offset + shift;
  const std::string directory = source_.Read(end.directory_offset + shift, end.directory_size);
  for (TRecordReader reader(directory); !reader.Rest().empty();) {
    TFileInfo& entry = entries_.emplace_back(ReadCentralHeader(reader));
    entry.header_offset = ToZipSize(entry.header_offset + shift);
    prefix_size_ = std::min<uint64_t>(prefix_size_, entry.header_offset);
  }
  if (static_cast<uint16_t>(entries_.size()) != end.count) RaiseDamaged();
}

TZipReader::TLocalPart TZipReader::ReadLocalPart(const TFileInfo& entry) const {
  const std::string fixed = source_.Read(entry.header_offset, kZipLocalSize);
  TRecordReader reader(fixed);
  ExpectSignature(reader, kZipLocalSignature);
  const TZipHeader local = TZipHeader::Read(reader);

  const uint64_t extra_offset = uint64_t{entry.header_offset} + kZipLocalSize + local.name_length;
  TLocalPart part{source_.Read(extra_offset, local.extra_length), extra_offset + local.extra_length};
  TakeZip64Block(part.extra);
  return part;
}

void TZipReader::Extract(const TFileInfo& entry, std::string_view password, const TByteSink& sink) const {
  const TZipHeader& header = entry.header;
  if ((header.method != kZipStored && header.method != kZipDeflated) ||
      (header.flags & kZipStrongEncryption)) {
    throw EArchiveUnsupported(L"不支持该压缩或加密方式。");
  }
  uint64_t offset = ReadLocalPart(entry).data_offset;
  uint64_t count = header.compressed_size;

  std::optional<TZipCipher> cipher;
  if (header.flags & kZipEncrypted) {
    if (count < TZipCipher::kHeaderSize) RaiseDamaged();
    cipher.emplace(password);
    if (!cipher->AcceptHeader(source_.Read(offset, TZipCipher::kHeaderSize), header)) {
      throw EArchiveError(L"压缩包密码错误。");
    }
    offset += TZipCipher::kHeaderSize;
    count -= TZipCipher::kHeaderSize;
  }

  TDataCheck check;
  const auto deliver = [&](std::string_view piece) {
    check.Add(piece);
    if (check.size > header.size) RaiseDamaged();
    sink(piece);
  };
  // Some writers call an empty entry deflated and give it no data at all.
  std::optional<TInflater> inflater;
  if (header.method == kZipDeflated && count > 0) inflater.emplace(deliver);

  source_.Stream(offset, count, [&](std::string& piece) {
    if (cipher) cipher->Decrypt(piece);
    if (inflater) {
      inflater->Write(piece);
    } else {
      deliver(piece);
    }
  });
  if (inflater) inflater->Finish();
  if (check != TDataCheck{header.size, header.crc}) throw EArchiveError(L"压缩包数据校验失败。");
}

}  // namespace keelhall

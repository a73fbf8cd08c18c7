/*
 * Builds an archive through a callback that writes at a given offset. The next byte goes to
 * position_, while entries_ gathers what the directory will say of each entry. CopyFrame comes
 * first, Copy and Add follow in any order, and Finish comes last, because it writes the directory
 * from what they left.
 */
#include "basefuncs/archive/ZipWriter.h"

#include <optional>

#include "basefuncs/archive/ZipCipher.h"

namespace keelhall {
namespace {

constexpr uint16_t kMadeByDos20 = 20;
constexpr size_t kMaxEntries = 0xFFFF;

uint32_t CrcOf(const TByteSource& content) {
  TDataCheck check;
  content.Stream(0, content.Size(), [&](std::string_view piece) { check.Add(piece); });
  return check.crc;
}

}  // namespace

void TZipWriter::CopyFrame(const TZipReader& archive) {
  CopyRange(archive.Source(), 0, archive.PrefixSize());
  comment_ = archive.Comment();
}

void TZipWriter::Copy(const TZipReader& archive, const TFileInfo& entry) {
  // The directory's values fill the new local header; only the extra field comes from the old one,
  // which may leave its sizes to a descriptor.
  const TZipReader::TLocalPart local = archive.ReadLocalPart(entry);
  entries_.emplace_back(entry).header_offset = ToZipSize(position_);
  Append(ZipLocalHeader(entry, local.extra));
  CopyRange(archive.Source(), local.data_offset, entry.header.compressed_size);
  // The flag cannot be dropped with the descriptor: it also decides how the password is checked.
  if (entry.header.flags & kZipHasDescriptor) Append(ZipDescriptor(entry.header));
}

void TZipWriter::Add(TFileInfo entry, const TByteSource& content, std::string_view password) {
  TZipHeader& header = entry.header;
  entry.version_made_by = kMadeByDos20;
  entry.header_offset = ToZipSize(position_);
  header.size = ToZipSize(content.Size());
  const bool encrypted = !password.empty();
  if (encrypted) {
    // Reading the content twice spares the data descriptor, which the repair and old programs handle poorly.
    header.flags |= kZipEncrypted;
    header.crc = CrcOf(content);
  }

  // Holds the header's place. The final one has the same length, as name and extra do not change,
  // so it fits exactly over this one.
  Append(ZipLocalHeader(entry, entry.extra));
  const uint64_t data_offset = position_;
  header.method = kZipDeflated;
  TDataCheck check = AppendData(header, content, password);
  // Without a password, 100 bytes that deflate to 99 stay deflated, while a result of 100 or more
  // is replaced by stored data. Empty content always ends up stored.
  if (position_ - data_offset >= content.Size() + (encrypted ? TZipCipher::kHeaderSize : 0)) {
    position_ = data_offset;
    header.method = kZipStored;
    check = AppendData(header, content, password);
  }
  // The cipher's header was made with the CRC of the first reading, so a second reading that
  // differs cannot be kept.
  if (encrypted && check.crc != header.crc) throw EArchiveError(L"文件在压缩过程中被修改。");

  header.crc = check.crc;
  header.compressed_size = ToZipSize(position_ - data_offset);
  // Bypasses Append, so that position_ stays behind the data.
  write_at_(entry.header_offset, ZipLocalHeader(entry, entry.extra));
  entries_.push_back(std::move(entry));
}

uint64_t TZipWriter::Finish() {
  if (entries_.size() > kMaxEntries) throw EArchiveUnsupported(L"压缩包中的文件过多。");
  Append(ZipDirectory(entries_, position_, comment_));
  return position_;
}

void TZipWriter::Append(std::string_view bytes) {
  write_at_(position_, bytes);
  position_ += bytes.size();
}

void TZipWriter::CopyRange(const TByteSource& source, uint64_t offset, uint64_t count) {
  source.Stream(offset, count, [this](std::string_view piece) { Append(piece); });
}

TDataCheck TZipWriter::AppendData(const TZipHeader& header, const TByteSource& content,
                                  std::string_view password) {
  std::optional<TZipCipher> cipher;
  // Goes around emit, so that the cipher's header is not encrypted again; it still counts towards
  // the compressed size.
  if (header.flags & kZipEncrypted) Append(cipher.emplace(password).MakeHeader(header));

  std::string encrypted;
  const auto emit = [&](std::string_view piece) {
    if (!cipher) return Append(piece);
    encrypted = piece;
    cipher->Encrypt(encrypted);
    Append(encrypted);
  };
  std::optional<TDeflater> deflater;
  if (header.method == kZipDeflated) deflater.emplace(emit);

  TDataCheck check;
  content.Stream(0, content.Size(), [&](std::string_view piece) {
    // The CRC covers the plain content, before deflating and encryption.
    check.Add(piece);
    if (deflater) {
      deflater->Write(piece);
    } else {
      emit(piece);
    }
  });
  // Must come before Add measures the data, as the deflater may still hold output for emit.
  if (deflater) deflater->Finish();
  return check;
}

}  // namespace keelhall

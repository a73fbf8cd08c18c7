#include "basefuncs/archive/ByteSource.h"

#include <algorithm>

#include "basefuncs/archive/ArchiveError.h"
#include "basefuncs/archive/Deflate.h"

namespace keelhall {

TByteSource::TByteSource(std::string_view bytes)
    : TByteSource(bytes.size(), [bytes](uint64_t offset, std::span<char> buffer) {
        bytes.copy(buffer.data(), buffer.size(), static_cast<size_t>(offset));
      }) {}

std::string TByteSource::Read(uint64_t offset, uint64_t count) const {
  CheckRange(offset, count);
  std::string bytes(static_cast<size_t>(count), '\0');
  read_at_(offset, bytes);
  return bytes;
}

void TByteSource::Stream(uint64_t offset, uint64_t count,
                         const std::function<void(std::string& piece)>& receive) const {
  CheckRange(offset, count);
  std::string piece;
  for (uint64_t done = 0; done < count; done += kPieceSize) {
    piece.resize(static_cast<size_t>(std::min<uint64_t>(count - done, kPieceSize)));
    read_at_(offset + done, piece);
    receive(piece);
  }
}

void TByteSource::CheckRange(uint64_t offset, uint64_t count) const {
  if (offset > size_ || count > size_ - offset) throw EArchiveError(L"压缩数据不完整。");
}

}  // namespace keelhall

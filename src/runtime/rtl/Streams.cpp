#include "rtl/Streams.h"

#include <algorithm>
#include <vector>

#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

constexpr size_t kChunkSize = 64 * 1024;

}  // namespace

int64_t TStream::Size() {
  const int64_t position = Position();
  const int64_t size = Seek(0, TSeekOrigin::End);
  SetPosition(position);
  return size;
}

void TStream::SetSize(int64_t) { throw EStreamError(L"Stream size cannot be changed"); }

void TStream::ReadBuffer(void* buffer, size_t count) {
  if (count > 0 && Read(buffer, count) != count) throw EReadError(L"Stream read error");
}

void TStream::WriteBuffer(const void* buffer, size_t count) {
  if (count > 0 && Write(buffer, count) != count) throw EWriteError(L"Stream write error");
}

std::string TStream::ReadToEnd() {
  const int64_t count = std::max<int64_t>(Size() - Position(), 0);
  std::string bytes;
  if (static_cast<uint64_t>(count) > bytes.max_size())
    throw EReadError(L"Stream too large to read into memory");
  bytes.resize(static_cast<size_t>(count));
  ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

void TStream::CopyFrom(TStream& source, int64_t count) {
  std::vector<char> chunk(kChunkSize);
  while (count > 0) {
    const auto size = static_cast<size_t>(std::min<int64_t>(count, kChunkSize));
    source.ReadBuffer(chunk.data(), size);
    WriteBuffer(chunk.data(), size);
    count -= size;
  }
}

size_t TMemoryStream::Read(void* buffer, size_t count) {
  if (position_ >= Size()) return 0;
  const size_t done = bytes_.copy(static_cast<char*>(buffer), count, static_cast<size_t>(position_));
  position_ += done;
  return done;
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  if (position_ > Size()) SetSize(position_);
  bytes_.replace(static_cast<size_t>(position_), count, static_cast<const char*>(buffer), count);
  position_ += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == TSeekOrigin::Beginning ? 0
                       : origin == TSeekOrigin::Current ? position_
                                                        : Size();
  int64_t position = 0;
  if (__builtin_add_overflow(base, offset, &position) || position < 0)
    throw EStreamError(L"Stream seek error");
  return position_ = position;
}

void TMemoryStream::SetSize(int64_t size) {
  if (static_cast<uint64_t>(size) > bytes_.max_size()) throw EStreamError(L"Invalid stream size");
  bytes_.resize(static_cast<size_t>(size));
  position_ = std::min(position_, size);
}

}  // namespace keelhall

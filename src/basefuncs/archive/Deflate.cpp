#include "basefuncs/archive/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <new>

#include "basefuncs/archive/ArchiveError.h"

namespace keelhall {
namespace {

constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kLevel = 6;
constexpr int kMemoryLevel = 8;

// Runs one step of zlib from the front of the input into the buffer and drops the input that it consumed.
int Step(int (*codec)(z_stream*, int), z_stream& stream, int flush, std::string_view& input, char* buffer,
         const TByteSink& sink) {
  const auto offered = static_cast<uInt>(std::min(input.size(), kPieceSize));
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = offered;
  stream.next_out = reinterpret_cast<Bytef*>(buffer);
  stream.avail_out = kPieceSize;

  const int status = codec(&stream, flush);
  if (status == Z_MEM_ERROR) throw std::bad_alloc();
  // Z_BUF_ERROR only says that this step had nothing to do.
  if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
    throw EArchiveError(L"压缩数据已损坏。");
  }
  input.remove_prefix(offered - stream.avail_in);
  if (stream.avail_out < kPieceSize) sink({buffer, kPieceSize - stream.avail_out});
  return status;
}

}  // namespace

void TDataCheck::Add(std::string_view piece) {
  // zlib takes a null pointer for a request to start over.
  if (piece.empty()) return;
  size += piece.size();
  crc = static_cast<uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(piece.data()), piece.size()));
}

TDeflater::TDeflater(TByteSink sink)
    : sink_(std::move(sink)),
      buffer_(std::make_unique_for_overwrite<char[]>(kPieceSize)),
      stream_(std::make_unique<z_stream>()) {
  if (deflateInit2(stream_.get(), kLevel, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
}

TDeflater::~TDeflater() { deflateEnd(stream_.get()); }

void TDeflater::Write(std::string_view data) {
  while (!data.empty()) Step(deflate, *stream_, Z_NO_FLUSH, data, buffer_.get(), sink_);
}

void TDeflater::Finish() {
  std::string_view nothing;
  while (Step(deflate, *stream_, Z_FINISH, nothing, buffer_.get(), sink_) != Z_STREAM_END) continue;
}

TInflater::TInflater(TByteSink sink)
    : sink_(std::move(sink)),
      buffer_(std::make_unique_for_overwrite<char[]>(kPieceSize)),
      stream_(std::make_unique<z_stream>()) {
  if (inflateInit2(stream_.get(), kRawWindowBits) != Z_OK) throw std::bad_alloc();
}

TInflater::~TInflater() { inflateEnd(stream_.get()); }

size_t TInflater::Write(std::string_view data) {
  std::string_view rest = data;
  while (!ended_) {
    ended_ = Step(inflate, *stream_, Z_NO_FLUSH, rest, buffer_.get(), sink_) == Z_STREAM_END;
    if (rest.empty() && stream_->avail_out > 0) break;
  }
  return data.size() - rest.size();
}

void TInflater::Finish() const {
  if (!ended_) throw EArchiveError(L"压缩数据不完整。");
}

}  // namespace keelhall

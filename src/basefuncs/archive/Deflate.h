// Streaming raw deflate and inflate, and the CRC-32 that goes with them, over zlib.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

struct z_stream_s;

namespace keelhall {

// Receives data piece by piece; a piece is valid only during the call.
using TByteSink = std::function<void(std::string_view piece)>;

// The size of the pieces in which data is streamed.
inline constexpr size_t kPieceSize = 128 * 1024;

// The running size and CRC-32 of streamed data.
struct TDataCheck {
  uint64_t size = 0;
  uint32_t crc = 0;

  void Add(std::string_view piece);
  bool operator==(const TDataCheck&) const = default;
};

// Compresses at level 6.
class TDeflater {
 public:
  explicit TDeflater(TByteSink sink);
  ~TDeflater();

  void Write(std::string_view data);
  void Finish();

 private:
  TByteSink sink_;
  std::unique_ptr<char[]> buffer_;
  std::unique_ptr<z_stream_s> stream_;
};

// Expands one deflate stream and ignores what follows its end. Damage raises EArchiveError.
class TInflater {
 public:
  explicit TInflater(TByteSink sink);
  ~TInflater();

  // Answers how many bytes of the data belonged to the stream.
  size_t Write(std::string_view data);
  // Raises when the stream has not ended.
  void Finish() const;

 private:
  TByteSink sink_;
  std::unique_ptr<char[]> buffer_;
  std::unique_ptr<z_stream_s> stream_;
  bool ended_ = false;
};

}  // namespace keelhall

// Bytes of a known size that can be read anywhere: a file, or a string in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace keelhall {

// Every range is checked against the size before anything is allocated or read; one that lies outside raises
// EArchiveError.
class TByteSource {
 public:
  // Fills the whole buffer from the offset, or raises.
  using TReadAt = std::function<void(uint64_t offset, std::span<char> buffer)>;

  TByteSource(uint64_t size, TReadAt read_at) : size_(size), read_at_(std::move(read_at)) {}
  // The bytes must outlive the source.
  explicit TByteSource(std::string_view bytes);

  uint64_t Size() const { return size_; }

  std::string Read(uint64_t offset, uint64_t count) const;
  // Hands the range over in pieces, which the receiver may change.
  void Stream(uint64_t offset, uint64_t count, const std::function<void(std::string& piece)>& receive) const;

 private:
  void CheckRange(uint64_t offset, uint64_t count) const;

  uint64_t size_;
  TReadAt read_at_;
};

}  // namespace keelhall

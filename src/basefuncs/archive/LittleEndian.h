// Checked reading and plain writing of the little-endian records that zip and gzip are made of.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "basefuncs/archive/ArchiveError.h"

namespace keelhall {

// Consumes bytes from the front; asking for more than is left raises EArchiveError.
class TRecordReader {
 public:
  explicit TRecordReader(std::string_view bytes) : rest_(bytes) {}

  std::string_view Rest() const { return rest_; }

  std::string_view Take(size_t count) {
    if (count > rest_.size()) throw EArchiveError(L"压缩数据不完整。");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  uint8_t U8() { return Number<uint8_t>(); }
  uint16_t U16() { return Number<uint16_t>(); }
  uint32_t U32() { return Number<uint32_t>(); }
  uint64_t U64() { return Number<uint64_t>(); }

 private:
  template <std::unsigned_integral T>
  T Number() {
    const std::string_view bytes = Take(sizeof(T));
    uint64_t value = 0;
    for (size_t i = sizeof(T); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return static_cast<T>(value);
  }

  std::string_view rest_;
};

// Appends each value in the width of its type.
template <std::unsigned_integral... T>
void AppendLittleEndian(std::string& record, T... values) {
  const auto append = [&record](uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) record += static_cast<char>(value >> 8 * i);
  };
  (append(values, sizeof(T)), ...);
}

}  // namespace keelhall

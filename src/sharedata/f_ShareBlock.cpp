#include "sharedata/f_ShareBlock.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "rtl/Text.h"

namespace keelhall {
namespace {

// With its terminator.
constexpr char kSignature[] = "NVA_OPERATION_AREA_DATA";
constexpr size_t kLengthOffset = 24;
constexpr size_t kHeaderSize = 100;

}  // namespace

bool WriteShareBlock(std::span<char> block, std::string_view stream) {
  if (block.size() < kHeaderSize || stream.size() > block.size() - kHeaderSize) return false;
  const auto length = static_cast<int32_t>(stream.size());
  stream.copy(block.data() + kHeaderSize, stream.size());
  std::memcpy(block.data(), kSignature, sizeof kSignature);
  std::memcpy(block.data() + kLengthOffset, &length, sizeof length);
  return true;
}

std::optional<std::string> ReadShareBlock(std::span<const char> block) {
  if (block.size() < kHeaderSize) return std::nullopt;
  if (!std::ranges::equal(block.first(sizeof kSignature), kSignature, {}, AsciiUpper<char>))
    return std::nullopt;

  // Fetched exactly once: a process that ignores the mutex could change it between the check and the use.
  const int32_t length = *reinterpret_cast<const volatile int32_t*>(block.data() + kLengthOffset);
  if (length < 0 || static_cast<size_t>(length) > block.size() - kHeaderSize) return std::nullopt;
  return std::string(block.data() + kHeaderSize, length);
}

}  // namespace keelhall

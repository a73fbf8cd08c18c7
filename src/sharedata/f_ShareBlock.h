// The layout of the shared block, which is a contract with the process that reads it:
//
//     0  "NVA_OPERATION_AREA_DATA" and a zero byte
//    24  the stream's length, a signed 32-bit little-endian number
//    28  reserved
//   100  the stream; behind it, whatever a longer one has left
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace keelhall {

// False, with the block unchanged, for a stream that doesn't fit.
bool WriteShareBlock(std::span<char> block, std::string_view stream);

// Nothing when the signature is wrong or the length leads outside the block.
std::optional<std::string> ReadShareBlock(std::span<const char> block);

}  // namespace keelhall

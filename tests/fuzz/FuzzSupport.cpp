// libFuzzer's entry point, and the little of the runtime that the parsers need, without Windows.
#include <cstdint>

#include "Fuzz.h"
#include "rtl/Exceptions.h"

namespace keelhall {

Exception::Exception(const std::wstring&) : std::runtime_error("input refused") {}

Exception::~Exception() = default;

}  // namespace keelhall

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  keelhall::FuzzOne({reinterpret_cast<const char*>(data), size});
  return 0;
}

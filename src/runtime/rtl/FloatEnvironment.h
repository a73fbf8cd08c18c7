// The floating-point settings under which numbers become text and text becomes numbers.
#pragma once

#include <cstdint>

namespace keelhall {

// Runs its scope under the settings that the number conversions are written for: rounding to nearest, the x87
// unit at its full 64-bit precision, every exception masked and no flushing to zero. A host may run with
// other rounding, a double's precision or exceptions unmasked; at the end of the scope it gets its settings
// back as they were, with the flags that it had raised and none of those raised inside.
// The work that it guards must be a call out of line: the compiler may move arithmetic across the guard's
// asm statements, whose clobbers order memory, not registers, but not into or out of a call it can't see
// into.
class [[nodiscard]] TDefaultFloatEnvironment {
 public:
  TDefaultFloatEnvironment();
  ~TDefaultFloatEnvironment();
  TDefaultFloatEnvironment(const TDefaultFloatEnvironment&) = delete;
  TDefaultFloatEnvironment& operator=(const TDefaultFloatEnvironment&) = delete;

 private:
  uint16_t x87_control_ = 0;
  uint16_t x87_status_ = 0;
  uint32_t sse_control_ = 0;
};

}  // namespace keelhall

// The floating-point settings under which numbers become text and text becomes numbers.
#pragma once

#include <cstdint>

namespace keelhall {

// Runs its scope under the settings that the number conversions are written for: rounding to nearest, the x87
// unit at its full 64-bit precision, every exception masked and no flushing to zero. A host may run with
// other rounding, a double's precision or exceptions unmasked; at the end of the scope it gets its settings
// back as they were, with the flags that it had raised and none of those raised inside.
//
// The compiler may move arithmetic on registers across the instructions that change the settings, but not
// across a call that it can't see into: a guarded scope's work is a call to code of another unit.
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

// The floating-point settings and flags of the x87 unit and of SSE, as a host may have them.
#pragma once

#include <cstdint>

namespace keelhall {

inline constexpr uint16_t kX87Flags = 0x00FF;
inline constexpr uint32_t kSseFlags = 0x003F;

struct TFloatState {
  uint16_t x87_control = 0;
  uint16_t x87_flags = 0;
  uint32_t sse = 0;  // with its flags

  bool operator==(const TFloatState&) const = default;
  // Without the flags, which nearly every operation raises.
  TFloatState Settings() const { return {x87_control, 0, sse & ~kSseFlags}; }
};

inline TFloatState FloatState() {
  TFloatState state;
  asm volatile("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
               : "=m"(state.x87_control), "=m"(state.x87_flags), "=m"(state.sse)
               :
               : "memory");
  state.x87_flags &= kX87Flags;
  return state;
}

// Flags of exceptions that the state unmasks trap at the next instruction.
inline void SetFloatState(const TFloatState& state) {
  // The layout that fnstenv stores in both modes; the status word is only written with the rest.
  struct {
    uint16_t control;
    uint16_t unused_1;
    uint16_t status;
    uint16_t unused_2;
    uint32_t rest[5];
  } environment;
  asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
  environment.control = state.x87_control;
  environment.status = static_cast<uint16_t>((environment.status & ~kX87Flags) | state.x87_flags);
  asm volatile("fldenv %0\n\tldmxcsr %1" : : "m"(environment), "m"(state.sse) : "memory");
}

}  // namespace keelhall

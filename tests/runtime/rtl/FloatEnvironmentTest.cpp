#include "rtl/FloatEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "support/FloatState.h"

namespace keelhall {
namespace {

// 0/0 and 1/0 in both units, out of line, so that it happens inside the guard.
[[gnu::noinline]] void DivideByZero() {
  asm volatile(
      "fldz\n\tfldz\n\tfdiv %%st(1), %%st(0)\n\tfstp %%st(0)\n\tfstp %%st(0)\n\t"
      "fldz\n\tfld1\n\tfdiv %%st(1), %%st(0)\n\tfstp %%st(0)\n\tfstp %%st(0)"
      :
      :
      : "memory");
  volatile double zero = 0;
  volatile double quotient = zero / zero;
  quotient = 1 / zero;
  static_cast<void>(quotient);
}

// 1/3 in both units, which raises only "inexact".
[[gnu::noinline]] void DivideByThree() {
  asm volatile(
      "fld1\n\tfld1\n\tfadd %%st(0), %%st(0)\n\tfadd %%st(1), %%st(0)\n\tfdivr %%st(1), %%st(0)\n\t"
      "fstp %%st(0)\n\tfstp %%st(0)"
      :
      :
      : "memory");
  volatile double three = 3;
  volatile double third = 1 / three;
  static_cast<void>(third);
}

// What the host may have when it calls: the defaults, flags of its own, rounding and precision of its own,
// and exceptions unmasked, with or without flags. (Not an unmasked exception with its flag raised, which
// would trap at once.)
TEST(FloatEnvironment, GivesTheHostItsSettingsAndItsFlagsBack) {
  const TFloatState defaults = FloatState();
  const TFloatState hosts[] = {
      {0x037F, 0x00, 0x1F80}, {0x037F, 0x20, 0x1FA0}, {0x0B7F, 0x24, 0x5FA4},
      {0x027F, 0x00, 0x9F80}, {0x0372, 0x20, 0x1120}, {0x0372, 0x00, 0x1100},
  };
  for (const TFloatState& host : hosts) {
    for (const auto work : {+[] {}, &DivideByThree, &DivideByZero}) {
      SetFloatState(host);
      TFloatState inside;
      {
        const TDefaultFloatEnvironment environment;
        inside = FloatState();
        work();
      }
      const TFloatState after = FloatState();
      SetFloatState(defaults);
      EXPECT_EQ(std::tuple(inside.x87_control, inside.sse & ~0x3Fu), std::tuple(0x037F, 0x1F80u))
          << std::hex << host.x87_control << " " << host.sse;
      EXPECT_EQ(after, host) << std::hex << host.x87_control << " " << host.x87_flags << " " << host.sse
                             << " gets " << after.x87_control << " " << after.x87_flags << " " << after.sse;
    }
  }
}

}  // namespace
}  // namespace keelhall

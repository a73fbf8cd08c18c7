#include "rtl/FloatEnvironment.h"

namespace keelhall {
namespace {

const uint16_t kX87Defaults = 0x037F;
const uint32_t kSseDefaults = 0x1F80;
// The exception flags, the stack fault and the error summary.
constexpr uint16_t kX87Flags = 0x00FF;

// The x87 environment in the layout that fnstenv stores in both modes.
struct TX87Environment {
  uint16_t control;
  uint16_t unused_1;
  uint16_t status;
  uint16_t unused_2;
  uint32_t rest[5];
};

}  // namespace

TDefaultFloatEnvironment::TDefaultFloatEnvironment() {
  asm volatile("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
               : "=m"(x87_control_), "=m"(x87_status_), "=m"(sse_control_)
               :
               : "memory");
  asm volatile("fnclex\n\tfldcw %0\n\tldmxcsr %1" : : "m"(kX87Defaults), "m"(kSseDefaults) : "memory");
}

// The status word can only be written with the whole environment. The registers' tags are taken as they are
// now, since a result may be on the x87 stack.
TDefaultFloatEnvironment::~TDefaultFloatEnvironment() {
  TX87Environment environment;
  asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
  environment.control = x87_control_;
  environment.status = static_cast<uint16_t>((environment.status & ~kX87Flags) | (x87_status_ & kX87Flags));
  asm volatile("fldenv %0\n\tldmxcsr %1" : : "m"(environment), "m"(sse_control_) : "memory");
}

}  // namespace keelhall

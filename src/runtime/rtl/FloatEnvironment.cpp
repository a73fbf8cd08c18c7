#include "rtl/FloatEnvironment.h"

namespace keelhall {
namespace {

const uint16_t kX87Defaults = 0x037F;
const uint32_t kSseDefaults = 0x1F80;
// The exception flags, the stack fault and the error summary.
constexpr uint16_t kX87Flags = 0x00FF;
// Set while an unmasked exception is pending.
constexpr uint16_t kX87ErrorSummary = 0x0080;
constexpr uint32_t kSseFlags = 0x003F;

// The x87 environment in the layout that fnstenv stores in both modes.
struct TX87Environment {
  uint16_t control;
  uint16_t unused_1;
  uint16_t status;
  uint16_t unused_2;
  uint32_t rest[5];
};

}  // namespace

// Most hosts run with the defaults, and then nothing is loaded: a guard costs a few cheap stores. Loading the
// settings every time made filling and reading a table three times as slow.
TDefaultFloatEnvironment::TDefaultFloatEnvironment() {
  asm volatile("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
               : "=m"(x87_control_), "=m"(x87_status_), "=m"(sse_control_)
               :
               : "memory");
  if (x87_status_ & kX87ErrorSummary) asm volatile("fnclex" : : : "memory");
  if (x87_control_ != kX87Defaults) asm volatile("fldcw %0" : : "m"(kX87Defaults) : "memory");
  if ((sse_control_ & ~kSseFlags) != kSseDefaults)
    asm volatile("ldmxcsr %0" : : "m"(kSseDefaults) : "memory");
}

// The host gets its flags back before its control word, which may unmask them. The x87 status word can only
// be written whole with the environment, whose registers' tags are taken as they are now, since a result may
// be on the x87 stack; clearing every flag, which is what a host that had none needs, is cheaper.
TDefaultFloatEnvironment::~TDefaultFloatEnvironment() {
  uint16_t status;
  uint32_t sse;
  asm volatile("fnstsw %0\n\tstmxcsr %1" : "=m"(status), "=m"(sse) : : "memory");
  const uint16_t host_flags = x87_status_ & kX87Flags;
  if ((status & kX87Flags) != host_flags && host_flags == 0) asm volatile("fnclex" : : : "memory");
  if ((status & kX87Flags) != host_flags && host_flags != 0) {
    TX87Environment environment;
    asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
    environment.control = x87_control_;
    environment.status = static_cast<uint16_t>((environment.status & ~kX87Flags) | host_flags);
    asm volatile("fldenv %0" : : "m"(environment) : "memory");
  } else if (x87_control_ != kX87Defaults) {
    asm volatile("fldcw %0" : : "m"(x87_control_) : "memory");
  }
  if (sse != sse_control_) asm volatile("ldmxcsr %0" : : "m"(sse_control_) : "memory");
}

}  // namespace keelhall

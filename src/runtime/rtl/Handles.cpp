#include "rtl/Handles.h"

#include <atomic>

namespace keelhall {
namespace {

std::atomic<long> live_handles;

}  // namespace

long LiveHandleCount() { return live_handles; }

void detail::CountHandles(long change) { live_handles.fetch_add(change, std::memory_order_relaxed); }

}  // namespace keelhall

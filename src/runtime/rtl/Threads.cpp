#include "rtl/Threads.h"

#include "rtl/Win32.h"

namespace keelhall {
namespace {

const DWORD main_thread_id = GetCurrentThreadId();

}  // namespace

bool IsMainThread() { return GetCurrentThreadId() == main_thread_id; }

}  // namespace keelhall

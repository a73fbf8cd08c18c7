#include "basefuncs/QzMutiLock.h"

#include "gui/Application.h"
#include "rtl/Exceptions.h"
#include "rtl/Threads.h"

namespace keelhall {

TQzMutiLock::TQzMutiLock() : event_(CreateEventW(nullptr, FALSE, TRUE, nullptr)) {
  if (!event_) ThrowLastOSError();
}

void TQzMutiLock::Lock() {
  const DWORD thread_id = GetCurrentThreadId();
  if (!IsOwner(thread_id)) WaitUntilFree();
  const std::lock_guard guard(guard_);
  ++count_;
  owner_ = thread_id;
}

void TQzMutiLock::Unlock() {
  const std::lock_guard guard(guard_);
  // On purpose: Unlock of a free lock does nothing.
  // Signalling a free lock could let a second thread in beside one that has just passed the wait.
  if (count_ == 0 || --count_ > 0) return;
  owner_ = 0;
  SetEvent(event_.get());
}

bool TQzMutiLock::IsOwner(DWORD thread_id) const {
  const std::lock_guard guard(guard_);
  return count_ > 0 && owner_ == thread_id;
}

void TQzMutiLock::WaitUntilFree() {
  if (IsMainThread()) {
    while (WaitForSingleObject(event_.get(), 5) != WAIT_OBJECT_0) Application().ProcessMessages();
  } else {
    while (WaitForSingleObject(event_.get(), 1) != WAIT_OBJECT_0) Sleep(5);
  }
}

}  // namespace keelhall

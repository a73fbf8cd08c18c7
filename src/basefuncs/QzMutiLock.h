// A lock that its holder may take again. The main thread keeps processing messages while it waits.
#pragma once

#include <mutex>

#include "rtl/Handles.h"

namespace keelhall {

class TQzMutiLock {
 public:
  TQzMutiLock();

  void Lock();
  // Gives one level back, whichever thread calls it. Does nothing to a free lock.
  void Unlock();
  bool IsOwner(DWORD thread_id) const;

 private:
  void WaitUntilFree();

  // Auto-reset, and signalled while nobody holds the lock.
  unique_kernel_handle event_;
  mutable std::mutex guard_;
  int count_ = 0;
  DWORD owner_ = 0;
};

}  // namespace keelhall

#include "sharedata/u_shareMem.h"

#include <algorithm>

#include "rtl/Text.h"

namespace keelhall {

TShareMem::TShareMem(std::string_view name)
    : name_(FromGbk(name)),
      mutex_(CreateMutexW(nullptr, FALSE, (L"LOCK_" + name_).c_str())),
      event1_(CreateEventW(nullptr, TRUE, FALSE, (L"EVT_" + name_).c_str())),
      event2_(CreateEventW(nullptr, TRUE, FALSE, (L"EVT2_" + name_).c_str())) {}

bool TShareMem::Open() {
  if (view_) return true;
  created_ = false;
  mapping_.reset(OpenFileMappingW(FILE_MAP_WRITE, FALSE, name_.c_str()));
  if (!mapping_) {
    // The system hands out a new block as zeros. Filling it here could wipe the save of a process that was
    // creating it at the same moment.
    mapping_.reset(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, GetSize(), name_.c_str()));
    if (!mapping_) return false;
    created_ = GetLastError() != ERROR_ALREADY_EXISTS;
  }

  view_.reset(MapViewOfFile(mapping_.get(), FILE_MAP_ALL_ACCESS, 0, 0, 0));
  MEMORY_BASIC_INFORMATION region;
  if (!view_ || !VirtualQuery(view_.get(), &region, sizeof region) || region.State != MEM_COMMIT) {
    Close();
    return false;
  }
  // On purpose: a smaller block that another process made limits what is read and written.
  memory_ = {static_cast<char*>(view_.get()), std::min<size_t>(region.RegionSize, GetSize())};
  return true;
}

void TShareMem::Close() {
  memory_ = {};
  view_.reset();
  mapping_.reset();
}

bool TShareMem::Lock(DWORD timeout_ms) {
  const DWORD result = WaitForSingleObject(mutex_.get(), timeout_ms);
  return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void TShareMem::Unlock() { ReleaseMutex(mutex_.get()); }

}  // namespace keelhall

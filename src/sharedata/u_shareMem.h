// A named block of memory that processes share, with the mutex that guards it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rtl/Handles.h"

namespace keelhall {

class TShareMem {
 public:
  // The name is GBK. The block itself is not touched before Open.
  explicit TShareMem(std::string_view name);
  ~TShareMem() { Unlock(); }

  // Opens the block, or creates it filled with zeros. It lasts while any process has it open.
  bool Open();
  void Close();
  // Whether Open found no block of this name.
  bool Created() const { return created_; }

  // Also succeeds when the mutex's last owner died holding it.
  bool Lock(DWORD timeout_ms);
  void Unlock();

  // Empty while closed. Shorter than GetSize if another process has created a smaller block.
  std::span<char> GetMemory() const { return memory_; }
  static constexpr size_t GetSize() { return 10'490'860; }

 private:
  std::wstring name_;
  unique_kernel_handle mutex_;
  // The events are the other process's to use.
  unique_kernel_handle event1_;
  unique_kernel_handle event2_;
  unique_kernel_handle mapping_;
  unique_mapview view_;
  std::span<char> memory_;
  bool created_ = false;
};

}  // namespace keelhall

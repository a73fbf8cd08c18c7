// What it takes to use one of the system's COM objects for the length of a call.
#pragma once

#include "rtl/Exceptions.h"
#include "rtl/Handles.h"

// clang-format off
#include <objbase.h>
// clang-format on

namespace keelhall {

// Declare one before any COM object. A thread that has an apartment already, of either kind, keeps it.
class [[nodiscard]] TComScope {
 public:
  TComScope() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;
  ~TComScope() {
    if (started_) CoUninitialize();
  }

 private:
  bool started_;
};

inline void ReleaseComObject(IUnknown* object) { object->Release(); }

template <class I>
using unique_com = unique_handle<I*, ReleaseComObject>;

// Raises EOSError for a failure.
inline void CheckCom(HRESULT result) {
  if (FAILED(result)) throw EOSError(static_cast<uint32_t>(result));
}

}  // namespace keelhall

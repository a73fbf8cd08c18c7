// The way in to GDI+, which runs only while something uses it.
#pragma once

#include "gui/Color.h"

// GDI+ needs COM's declarations first.
#include <objidl.h>
// clang-format off
#include <gdiplus.h>
// clang-format on

namespace keelhall {

// Declare one before any GDI+ object. Sessions nest, and as none outlives its scope there is nothing to shut
// down under the loader lock, where GDI+ would hang.
class [[nodiscard]] TGdiPlusSession {
 public:
  TGdiPlusSession();
  TGdiPlusSession(const TGdiPlusSession&) = delete;
  TGdiPlusSession& operator=(const TGdiPlusSession&) = delete;
  ~TGdiPlusSession();

 private:
  ULONG_PTR token_ = 0;
};

Gdiplus::Color ToGdiPlusColor(TColor color);

}  // namespace keelhall

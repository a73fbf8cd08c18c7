// Device contexts: guards that borrow one or change one until the scope ends, and copying between two.
#pragma once

#include "gui/Geometry.h"
#include "rtl/Handles.h"

namespace keelhall {

class [[nodiscard]] TWindowDC {
 public:
  enum class Area { Client, Whole };

  // Without a window, the screen's.
  explicit TWindowDC(HWND window = nullptr, Area area = Area::Client)
      : window_(window), dc_(area == Area::Client ? GetDC(window) : GetWindowDC(window)) {
    detail::CountHandles(+1);
  }
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;
  ~TWindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
    detail::CountHandles(-1);
  }

  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Selects a pen, brush, font or bitmap.
class [[nodiscard]] TSelectedObject {
 public:
  TSelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  TSelectedObject(const TSelectedObject&) = delete;
  TSelectedObject& operator=(const TSelectedObject&) = delete;
  ~TSelectedObject() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Puts back the origin, the clipping and everything else that SaveDC saves.
class [[nodiscard]] TSavedDC {
 public:
  explicit TSavedDC(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
  TSavedDC(const TSavedDC&) = delete;
  TSavedDC& operator=(const TSavedDC&) = delete;
  ~TSavedDC() { RestoreDC(dc_, state_); }

  void MoveOrigin(int dx, int dy) const { OffsetViewportOrgEx(dc_, dx, dy, nullptr); }
  void Clip(const TRect& rect) const { IntersectClipRect(dc_, rect.left, rect.top, rect.right, rect.bottom); }

 private:
  HDC dc_;
  int state_;
};

// Scales by dropping or repeating pixels when the sizes differ.
inline void CopyPixels(HDC dest, const TRect& to, HDC source, const TRect& from) {
  const int mode = SetStretchBltMode(dest, COLORONCOLOR);
  StretchBlt(dest, to.left, to.top, to.Width(), to.Height(), source, from.left, from.top, from.Width(),
             from.Height(), SRCCOPY);
  SetStretchBltMode(dest, mode);
}

}  // namespace keelhall

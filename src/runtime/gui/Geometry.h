// Points, sizes and rectangles that pass to Windows as they are.
#pragma once

#include "rtl/Win32.h"

namespace keelhall {

struct TPoint : POINT {
  constexpr TPoint() : POINT{} {}
  constexpr TPoint(LONG x, LONG y) : POINT{x, y} {}
  constexpr TPoint(const POINT& point) : POINT(point) {}

  friend constexpr bool operator==(TPoint a, TPoint b) { return a.x == b.x && a.y == b.y; }
  friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
};

struct TSize : SIZE {
  constexpr TSize() : SIZE{} {}
  constexpr TSize(LONG width, LONG height) : SIZE{width, height} {}
  constexpr TSize(const SIZE& size) : SIZE(size) {}

  friend constexpr bool operator==(TSize a, TSize b) { return a.cx == b.cx && a.cy == b.cy; }
};

// The right and bottom edges lie just outside the rectangle.
struct TRect : RECT {
  constexpr TRect() : RECT{} {}
  constexpr TRect(LONG left, LONG top, LONG right, LONG bottom) : RECT{left, top, right, bottom} {}
  constexpr TRect(TPoint origin, TSize size)
      : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
  constexpr TRect(const RECT& rect) : RECT(rect) {}

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr TSize Size() const { return {Width(), Height()}; }
  constexpr TPoint TopLeft() const { return {left, top}; }
  constexpr TPoint BottomRight() const { return {right, bottom}; }
  constexpr TPoint Center() const { return {left + Width() / 2, top + Height() / 2}; }
  constexpr bool Empty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(TPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  [[nodiscard]] constexpr TRect Moved(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  [[nodiscard]] constexpr TRect Inflated(int dx, int dy) const {
    return {left - dx, top - dy, right + dx, bottom + dy};
  }

  friend constexpr bool operator==(const TRect& a, const TRect& b) {
    return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
  }
};

constexpr TRect Bounds(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

}  // namespace keelhall

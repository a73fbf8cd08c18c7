// Lays samples out from left to right, in rows that start with a title.
#pragma once

#include "gui/Label.h"

namespace keelhall {

class TSampleRows {
 public:
  explicit TSampleRows(TWinControl& parent, int row_height = 40)
      : parent_(parent), row_height_(row_height), next_(0, 8 - row_height / 2) {}

  void NewRow(const std::wstring& title) {
    next_ = {12, next_.y + row_height_};
    Add<TLabel>(title, 0, 20);
    next_.x = 96;
  }

  template <class T>
  T& Add(const std::wstring& caption, int width, int height = 32) {
    T& control = parent_.Add<T>();
    control.SetParent(&parent_);
    control.SetText(caption);
    control.SetBounds(next_.x, next_.y - height / 2, width, height);
    next_.x += width + 8;
    return control;
  }

 private:
  TWinControl& parent_;
  int row_height_;
  TPoint next_;
};

}  // namespace keelhall

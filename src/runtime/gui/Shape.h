// A rectangle on its parent's window; one that is a pixel high is a line.
#pragma once

#include "gui/CustomControl.h"

namespace keelhall {

class TShape : public TGraphicControl {
  KEELHALL_CLASS()

 public:
  TShape();

  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }

 protected:
  void Paint() override;

 private:
  TPen pen_;
  TBrush brush_;
};

}  // namespace keelhall

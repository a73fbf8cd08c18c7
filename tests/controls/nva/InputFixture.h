// A white form in the foreground, with the pointer out of the way, and pictures to put on it.
#pragma once

#include <algorithm>

#include "controls/ControlFixture.h"
#include "gui/Edit.h"
#include "gui/PNGObject.h"
#include "host/driver/Driver.h"

namespace keelhall {

// A bare spot of the form. Leaving for the desktop is reported only after a while.
inline constexpr TPoint kAway(40, 310);

class TInputFixture : public TControlFixture {
 protected:
  TInputFixture() {
    form_->SetColor(clWhite);
    elsewhere_.SetFocus();
    Drive([](TUser& user) { user.MoveMouse(kAway); });
  }

  // Has the focus at first, and comes first in the tab order.
  TEdit& elsewhere_ = Put<TEdit>(Bounds(300, 270, 80, 24));
};

// Opaque frames of one colour each, side by side.
inline void FillStrip(TPersistent& target, TSize frame, std::initializer_list<TColor> colors) {
  TPNGObject strip(TPngColorType::RgbAlpha, TSize(frame.cx * std::ssize(colors), frame.cy));
  for (int y = 0; y < frame.cy; ++y) {
    auto next = strip.Pixels(y).begin();
    for (const TColor color : colors) {
      next = std::fill_n(next, frame.cx, TPixel{GetBValue(color), GetGValue(color), GetRValue(color), 255});
    }
  }
  target.Assign(strip);
}

}  // namespace keelhall

// A square push button that is painted in its own colour properties, and so can be skinned.
#pragma once

#include "controls/CustomSpeedButton.h"

namespace keelhall {

// A Flat one shows its light and shadow edges only while hot or down. ColorWhenDown and HotTrackColor may be
// clNone, which keeps Color.
class TModalSpeedButton : public TCustomSpeedButton {
  KEELHALL_CLASS()

 protected:
  void DrawButton(TCanvas& canvas, const TButtonImage& image) override;

 private:
  TColor FaceColor(bool hot, bool down) const;
};

}  // namespace keelhall

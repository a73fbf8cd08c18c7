// The rounded push button of the dialogs.
#pragma once

#include "controls/CustomSpeedButton.h"

namespace keelhall {

// Its colours follow from ButtonKind alone: mbkCancel, mbkClose and mbkNext are outlined, all others solid.
class TNVASpeedButton : public TCustomSpeedButton {
  KEELHALL_CLASS()

 protected:
  void DrawButton(TCanvas& canvas, const TButtonImage& image) override;
};

}  // namespace keelhall

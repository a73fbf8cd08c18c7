// The gallery's panels and progress bars.
#pragma once

#include "gui/WinControl.h"

namespace keelhall {

void AddPanelSamples(TWinControl& parent);

}  // namespace keelhall

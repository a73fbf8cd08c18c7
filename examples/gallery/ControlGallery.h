// The gallery's buttons, check boxes, edits and combo boxes.
#pragma once

#include "gui/WinControl.h"

namespace keelhall {

// Fills about 960 by 390 pixels. An edit with an error gets the focus, so that its balloon shows.
void AddControlSamples(TWinControl& parent);

}  // namespace keelhall

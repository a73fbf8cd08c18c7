// The gallery's buttons, check boxes, edits and combo boxes.
#pragma once

#include "gui/WinControl.h"

namespace keelhall {

// Fills about 960 by 390 pixels. The edit "edtWrong" shows an error balloon when it gets the focus.
void AddControlSamples(TWinControl& parent);

}  // namespace keelhall

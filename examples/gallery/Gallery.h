// A form with each of the library's controls in each of its states.
#pragma once

#include "gui/Form.h"

namespace keelhall {

// Not shown yet. Its name is "frmGallery".
Owned<TForm> MakeGallery();

}  // namespace keelhall

// The check box of the dialogs.
#pragma once

#include "controls/GlyphCheckBox.h"

namespace keelhall {

// It starts with the library's own strips. The four Focus and UnFocus colours are not painted.
class TNVACheckBox : public TGlyphCheckBox {
  KEELHALL_CLASS()

 public:
  TNVACheckBox();
};

}  // namespace keelhall

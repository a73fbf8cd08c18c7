// What the owner-drawn controls need to know of their surroundings.
#pragma once

#include "gui/WinControl.h"

namespace keelhall {

// Whether the control and all its parents are enabled.
inline bool IsControlChainEnabled(const TControl& control) {
  return control.Enabled() && (!control.Parent() || IsControlChainEnabled(*control.Parent()));
}

}  // namespace keelhall

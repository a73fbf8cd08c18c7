#pragma once

#include "keelhall/f_BaseFuncIntf.h"

namespace keelhall {

// A copy of a folder tree must cost what a plain recursive copy of it costs, however deep the tree.
void MeasureFolderCopies(IBaseFuncs& funcs);

}  // namespace keelhall

// The host's way to an in-memory table.
#pragma once

#include "keelhall/f_MemDataSetIntf.h"

namespace keelhall {

// A closed table without field definitions.
Ref<IMemDataSet> NewMemDataSet();

}  // namespace keelhall

// The failure of a dataset or of one of its fields.
#pragma once

#include "rtl/Exceptions.h"

namespace keelhall {

KEELHALL_EXCEPTION(EDatabaseError, Exception);

}  // namespace keelhall

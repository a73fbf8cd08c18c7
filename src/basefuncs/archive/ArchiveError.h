// The failures of reading and writing zip archives and gzip members.
#pragma once

#include "rtl/Exceptions.h"

namespace keelhall {

KEELHALL_EXCEPTION(EArchiveError, Exception);

// The archive may well be sound, but it uses a feature that we lack, so no repair can help.
KEELHALL_EXCEPTION(EArchiveUnsupported, EArchiveError);

}  // namespace keelhall

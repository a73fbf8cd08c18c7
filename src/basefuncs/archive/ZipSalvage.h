// Rebuilds a zip archive from the local headers alone, for when its central directory is lost or wrong.
#pragma once

#include <functional>
#include <string_view>

#include "basefuncs/archive/Deflate.h"

namespace keelhall {

// The name is empty for a rejected entry whose name is itself implausible.
using TSalvageReport = std::function<void(std::string_view name, bool accepted)>;

// Reports every local header of the input, and writes an archive of the entries whose name and sizes hold
// together; with none of those it writes nothing. The entries' data is not checked.
void SalvageZip(std::string_view input, const TSalvageReport& report, const TByteSink& output);

}  // namespace keelhall

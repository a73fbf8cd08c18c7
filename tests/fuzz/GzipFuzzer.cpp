// Any bytes survive compression, and any bytes taken for a member are expanded or refused.
#include "Fuzz.h"
#include "basefuncs/archive/ArchiveError.h"
#include "basefuncs/archive/Gzip.h"

void keelhall::FuzzOne(std::string_view input) {
  Require(GzipDecompress(GzipCompress(input)) == input);
  try {
    GzipDecompress(input);
  } catch (const EArchiveError&) {
  }
}

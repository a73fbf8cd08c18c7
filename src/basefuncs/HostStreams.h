// Byte arrays moved to and from a stream of the host's. A stream that falls short, or that is too large for
// a byte array, raises EStreamError.
#pragma once

#include "keelhall/f_ArgumentIntf.h"
#include "rtl/Variant.h"

namespace keelhall {

// Replaces the stream's content and rewinds it.
void VariantToStream(const Variant& data, IStreamInf& stream);
Variant StreamToVariant(IStreamInf& stream);

}  // namespace keelhall

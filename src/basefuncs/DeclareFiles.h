// Declaration files, which the host's encryption service makes from prepared ones.
#pragma once

#include <string_view>

namespace keelhall {

// Replaces `dest`, or its namesake ending in ".dat" where the host's settings ask for that form. False when
// the host refuses, or when the file to replace is `source` itself. The host's exceptions pass through.
bool MakeDeclareFile(std::wstring_view source, std::wstring_view dest);

}  // namespace keelhall

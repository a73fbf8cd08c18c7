// Declaration files, which the host's encryption service makes from prepared ones.
#pragma once

#include <string_view>

namespace keelhall {

// Replaces `dest`, or its namesake ending in ".dat" where the host's settings ask for that form. False when
// the host refuses, when the file to replace is `source` itself, or when GBK cannot hold a name. The host's
// exceptions pass through.
bool MakeDeclareFile(std::wstring_view source, std::wstring_view dest);

}  // namespace keelhall

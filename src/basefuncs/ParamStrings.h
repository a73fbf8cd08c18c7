// Parameter strings such as "NAME=abc;ID=12;". A key is found at the first "key=", also inside a longer key.
// The frame's GetParamValue reads a value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keelhall {

bool HasParam(std::wstring_view params, std::wstring_view key);

// The changed string, or nothing when it stays as it is.
std::optional<std::wstring> WriteParam(std::wstring_view params, std::wstring_view key,
                                       std::wstring_view value);
std::optional<std::wstring> DeleteParam(std::wstring_view params, std::wstring_view key);

}  // namespace keelhall

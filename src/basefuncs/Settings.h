// Text values in INI files and in the current user's registry.
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

// None of these creates a missing file.
void IniEraseSection(std::wstring_view file, std::wstring_view section);
bool IniSectionExists(std::wstring_view file, std::wstring_view section);
void IniDeleteKey(std::wstring_view file, std::wstring_view section, std::wstring_view key);
std::wstring IniReadString(std::wstring_view file, std::wstring_view section, std::wstring_view key,
                           std::wstring_view fallback);

// Both create a missing key, and pass over one that can't be opened. A value of another type, or one that
// can't be written, raises ERegistryException.
std::wstring RegReadString(std::wstring_view key_path, std::wstring_view name, std::wstring_view fallback);
void RegWriteString(std::wstring_view key_path, std::wstring_view name, std::wstring_view value);

// Ends in "\", which is all that an unknown name gives.
std::wstring GetShellFolder(std::wstring_view name);

}  // namespace keelhall

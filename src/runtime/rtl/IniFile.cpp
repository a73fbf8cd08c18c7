#include "rtl/IniFile.h"

#include "rtl/Exceptions.h"
#include "rtl/Win32.h"

namespace keelhall {
namespace {

// A null key lists the section's keys, each ended by a NUL.
std::wstring ReadProfile(const std::wstring& file, std::wstring_view section, const wchar_t* key,
                         const wchar_t* fallback) {
  for (std::wstring text(256, L'\0');; text.resize(text.size() * 2)) {
    const DWORD length = GetPrivateProfileStringW(std::wstring(section).c_str(), key, fallback, text.data(),
                                                  static_cast<DWORD>(text.size()), file.c_str());
    // The only sign of a cut text is that it fills the buffer but for its one or two NULs.
    if (length + 2 < text.size()) return text.substr(0, length);
  }
}

// A null value deletes the key, a null key the section.
void WriteProfile(const std::wstring& file, std::wstring_view section, const wchar_t* key,
                  const wchar_t* value) {
  if (!WritePrivateProfileStringW(std::wstring(section).c_str(), key, value, file.c_str())) {
    throw EIniFileException(L"Unable to write to " + file);
  }
}

}  // namespace

bool TIniFile::SectionExists(std::wstring_view section) const {
  return !ReadProfile(file_name_, section, nullptr, L"").empty();
}

bool TIniFile::ValueExists(std::wstring_view section, std::wstring_view key) const {
  // No value can hold a line break.
  return ReadString(section, key, L"\n.") != L"\n.";
}

std::wstring TIniFile::ReadString(std::wstring_view section, std::wstring_view key,
                                  std::wstring_view fallback) const {
  return ReadProfile(file_name_, section, std::wstring(key).c_str(), std::wstring(fallback).c_str());
}

void TIniFile::WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  WriteProfile(file_name_, section, std::wstring(key).c_str(), std::wstring(value).c_str());
}

void TIniFile::DeleteKey(std::wstring_view section, std::wstring_view key) {
  WriteProfile(file_name_, section, std::wstring(key).c_str(), nullptr);
}

void TIniFile::EraseSection(std::wstring_view section) {
  WriteProfile(file_name_, section, nullptr, nullptr);
}

}  // namespace keelhall

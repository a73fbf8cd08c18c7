#include "rtl/IniFile.h"

#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// The file that the profile functions mean by a name.
std::wstring ProfilePath(const std::wstring& file) {
  if (!ExtractFilePath(file).empty()) return file;
  wchar_t folder[MAX_PATH] = {};
  GetWindowsDirectoryW(folder, MAX_PATH);
  return IncludeTrailingBackslash(folder) + file;
}

bool IsUtf16(const std::wstring& file) {
  try {
    char start[2] = {};
    TFileStream(file, TFileMode::Read, TShareMode::DenyNone).Read(start, sizeof start);
    return std::string_view(start, sizeof start) == "\xFF\xFE";
  } catch (const EStreamError&) {
    return false;  // A new file is never UTF-16; reading or writing it reports its own failure.
  }
}

// The profile functions read and write a file in the system's code page unless it is marked as UTF-16. Where
// that code page has one character for each byte, GBK text passes through it byte by byte.
class TProfileCoding {
 public:
  explicit TProfileCoding(const std::wstring& file) {
    CPINFO code_page;
    bytewise_ = GetCPInfo(CP_ACP, &code_page) && code_page.MaxCharSize == 1 && !IsUtf16(ProfilePath(file));
  }

  std::wstring Encode(std::wstring_view text) const {
    if (!bytewise_) return std::wstring(text);
    const std::string bytes = ToGbk(text);
    const int size = static_cast<int>(bytes.size());
    std::wstring units(size, L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, units.data(), size);
    return units;
  }

  std::wstring Decode(std::wstring_view units) const {
    if (!bytewise_) return std::wstring(units);
    const int size = static_cast<int>(units.size());
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, units.data(), size, bytes.data(), size, nullptr, nullptr);
    return FromGbk(bytes);
  }

 private:
  bool bytewise_;
};

using TOptionalText = std::optional<std::wstring_view>;

// Without a key it lists the section's keys, each ended by a NUL.
std::wstring ReadProfile(const std::wstring& file, std::wstring_view section, TOptionalText key,
                         std::wstring_view fallback) {
  const TProfileCoding coding(file);
  for (std::wstring text(256, L'\0');; text.resize(text.size() * 2)) {
    const DWORD length = GetPrivateProfileStringW(
        coding.Encode(section).c_str(), key ? coding.Encode(*key).c_str() : nullptr,
        coding.Encode(fallback).c_str(), text.data(), static_cast<DWORD>(text.size()), file.c_str());
    // The only sign of a cut text is that it fills the buffer but for its one or two NULs.
    if (length + 2 < text.size()) return coding.Decode(text.substr(0, length));
  }
}

// Without a value it deletes the key, without a key the section.
void WriteProfile(const std::wstring& file, std::wstring_view section, TOptionalText key,
                  TOptionalText value) {
  const TProfileCoding coding(file);
  if (!WritePrivateProfileStringW(coding.Encode(section).c_str(), key ? coding.Encode(*key).c_str() : nullptr,
                                  value ? coding.Encode(*value).c_str() : nullptr, file.c_str())) {
    throw EIniFileException(L"Unable to write to " + file);
  }
}

}  // namespace

bool TIniFile::Exists() const { return FileExists(ProfilePath(file_name_)); }

bool TIniFile::SectionExists(std::wstring_view section) const {
  return !ReadProfile(file_name_, section, std::nullopt, L"").empty();
}

std::wstring TIniFile::ReadString(std::wstring_view section, std::wstring_view key,
                                  std::wstring_view fallback) const {
  return ReadProfile(file_name_, section, key, fallback);
}

void TIniFile::WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  WriteProfile(file_name_, section, key, value);
}

void TIniFile::DeleteKey(std::wstring_view section, std::wstring_view key) {
  WriteProfile(file_name_, section, key, std::nullopt);
}

void TIniFile::EraseSection(std::wstring_view section) {
  WriteProfile(file_name_, section, std::nullopt, std::nullopt);
}

}  // namespace keelhall

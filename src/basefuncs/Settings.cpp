#include "basefuncs/Settings.h"

#include <optional>

#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "rtl/Handles.h"
#include "rtl/IniFile.h"

namespace keelhall {
namespace {

unique_hkey CreateUserKey(std::wstring_view path, REGSAM access) {
  if (path.starts_with(L'\\')) path.remove_prefix(1);
  unique_hkey key;
  RegCreateKeyExW(HKEY_CURRENT_USER, std::wstring(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                  nullptr, key.put(), nullptr);
  return key;
}

std::optional<std::wstring> ReadValue(const unique_hkey& key, const std::wstring& name) {
  if (!key) return std::nullopt;
  std::wstring value;
  DWORD type = REG_NONE;
  DWORD bytes = MAX_PATH * sizeof(wchar_t);
  LSTATUS status;
  do {
    // One unit more, since a stored text need not end in a NUL.
    value.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    status = RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                              &bytes);
  } while (status == ERROR_MORE_DATA);
  if (status != ERROR_SUCCESS) return std::nullopt;
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw ERegistryException(WideFormat(L"Invalid data type for '%s'", name));
  return value.c_str();
}

}  // namespace

void IniEraseSection(std::wstring_view file, std::wstring_view section) {
  if (TIniFile ini(file); ini.Exists()) ini.EraseSection(section);
}

bool IniSectionExists(std::wstring_view file, std::wstring_view section) {
  const TIniFile ini(file);
  return ini.Exists() && ini.SectionExists(section);
}

void IniDeleteKey(std::wstring_view file, std::wstring_view section, std::wstring_view key) {
  if (TIniFile ini(file); ini.Exists()) ini.DeleteKey(section, key);
}

std::wstring IniReadString(std::wstring_view file, std::wstring_view section, std::wstring_view key,
                           std::wstring_view fallback) {
  const TIniFile ini(file);
  return ini.Exists() ? ini.ReadString(section, key, fallback) : std::wstring(fallback);
}

std::wstring RegReadString(std::wstring_view key_path, std::wstring_view name, std::wstring_view fallback) {
  return ReadValue(CreateUserKey(key_path, KEY_QUERY_VALUE), std::wstring(name))
      .value_or(std::wstring(fallback));
}

void RegWriteString(std::wstring_view key_path, std::wstring_view name, std::wstring_view value) {
  const unique_hkey key = CreateUserKey(key_path, KEY_SET_VALUE);
  if (!key) return;
  const std::wstring data = std::wstring(value) + L'\0';
  if (RegSetValueExW(key.get(), std::wstring(name).c_str(), 0, REG_SZ,
                     reinterpret_cast<const BYTE*>(data.data()),
                     static_cast<DWORD>(data.size() * sizeof(wchar_t))) != ERROR_SUCCESS) {
    throw ERegistryException(WideFormat(L"Failed to set data for '%s'", name));
  }
}

std::wstring GetShellFolder(std::wstring_view name) {
  unique_hkey key;
  RegOpenKeyExW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)", 0,
                KEY_QUERY_VALUE, key.put());
  return IncludeTrailingBackslash(ReadValue(key, std::wstring(name)).value_or(L""));
}

}  // namespace keelhall

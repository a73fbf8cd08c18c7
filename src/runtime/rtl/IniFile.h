// An INI file, read and written through the Windows profile functions.
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

// Names ignore case. A file name without a folder is looked up in the Windows folder. A write that fails
// raises EIniFileException. The file is GBK, or UTF-16 if it is marked so; only a system with another
// multi-byte code page (Big5 or UTF-8, say) imposes its own.
class TIniFile {
 public:
  explicit TIniFile(std::wstring_view file_name) : file_name_(file_name) {}

  // On purpose: whether the file exists where the profile functions look for it: a name without a folder is
  // one in the Windows folder.
  bool Exists() const;
  // A section without keys doesn't count.
  bool SectionExists(std::wstring_view section) const;
  std::wstring ReadString(std::wstring_view section, std::wstring_view key, std::wstring_view fallback) const;

  void WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value);
  void DeleteKey(std::wstring_view section, std::wstring_view key);
  void EraseSection(std::wstring_view section);

 private:
  std::wstring file_name_;
};

}  // namespace keelhall

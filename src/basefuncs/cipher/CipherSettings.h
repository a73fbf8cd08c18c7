// What a deployment enters in the section [Cipher] of Keelhall.ini.
#pragma once

#include <string>
#include <string_view>

#include "basefuncs/cipher/Cng.h"
#include "basefuncs/cipher/f_EndecryptInterface.h"
#include "rtl/IniFile.h"

namespace keelhall {

// Reads the file on each call. A setting that is needed and missing, or malformed, raises an error that
// names it; the values are secrets and appear in no message.
class TCipherSettings {
 public:
  // The file beside the library.
  TCipherSettings();
  explicit TCipherSettings(std::wstring_view file_name) : file_(file_name) {}

  std::wstring StringKey() const;
  // Entered as 16 ASCII characters or as 32 hexadecimal digits.
  TAESVector AESVector() const;
  // Each constant that is not entered keeps its default.
  TCryptConstants Scrambler() const;

 private:
  std::wstring Read(std::wstring_view name) const;
  std::wstring ReadRequired(std::wstring_view name) const;
  std::uint16_t ReadWord(std::wstring_view name, std::uint16_t fallback) const;

  TIniFile file_;
};

}  // namespace keelhall

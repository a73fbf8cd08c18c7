#include "basefuncs/cipher/CipherSettings.h"

#include <algorithm>
#include <utility>

#include "frame/f_BusinessIntf.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

[[noreturn]] void Reject(std::wstring_view name, std::wstring_view fault) {
  throw Exception(L"Keelhall.ini 中 [Cipher] 的 " + std::wstring(name) + L" " + std::wstring(fault) + L"！");
}

}  // namespace

TCipherSettings::TCipherSettings() : TCipherSettings(LibraryFolder() + L"Keelhall.ini") {}

std::wstring TCipherSettings::StringKey() const { return ThroughGbk(ReadRequired(L"StringKey")); }

TAESVector TCipherSettings::AESVector() const {
  constexpr std::wstring_view kName = L"AESVector";
  const std::wstring text = ReadRequired(kName);
  TAESVector vector;
  if (text.size() == vector.size() && std::ranges::max(text) < 0x80) {
    std::ranges::copy(text, vector.begin());
  } else if (text.size() == 2 * vector.size() &&
             text.find_first_not_of(L"0123456789ABCDEFabcdef") == text.npos) {
    for (std::size_t i = 0; i < vector.size(); ++i) {
      vector[i] = static_cast<std::uint8_t>(StrToInt(L"$" + text.substr(2 * i, 2)));
    }
  } else {
    Reject(kName, L"必须是 16 个字符或 32 位十六进制数字");
  }
  return vector;
}

TCryptConstants TCipherSettings::Scrambler() const {
  constexpr TCryptConstants kDefaults;
  return {.base_key = ReadWord(L"ScramblerKey", kDefaults.base_key),
          .multiplier = ReadWord(L"ScramblerMultiplier", kDefaults.multiplier),
          .addend = ReadWord(L"ScramblerAddend", kDefaults.addend)};
}

std::wstring TCipherSettings::Read(std::wstring_view name) const {
  return file_.ReadString(L"Cipher", name, L"");
}

std::wstring TCipherSettings::ReadRequired(std::wstring_view name) const {
  std::wstring value = Read(name);
  if (value.empty()) Reject(name, L"未设置");
  return value;
}

std::uint16_t TCipherSettings::ReadWord(std::wstring_view name, std::uint16_t fallback) const {
  const std::wstring text = Read(name);
  if (text.empty()) return fallback;
  const int value = StrToIntDef(text, -1);
  if (!std::in_range<std::uint16_t>(value)) Reject(name, L"必须是 0 到 65535 的整数");
  return static_cast<std::uint16_t>(value);
}

}  // namespace keelhall

// Text built from a format and a list of typed arguments.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "rtl/Currency.h"

namespace keelhall {

// One argument of a format. It keeps its own copy of a text; 8-bit text is GBK.
class TFormatArg {
 public:
  struct TInteger {
    uint64_t bits;  // sign-extended
    bool is_signed;
    bool is_64_bit;
  };
  using TValue = std::variant<TInteger, long double, Currency, std::wstring>;

  template <std::integral T>
  TFormatArg(T value) : value_(TInteger{static_cast<uint64_t>(value), std::is_signed_v<T>, sizeof(T) == 8}) {}
  template <std::floating_point T>
  TFormatArg(T value) : value_(static_cast<long double>(value)) {}
  TFormatArg(Currency value) : value_(value) {}
  TFormatArg(wchar_t character) : value_(std::wstring(1, character)) {}
  TFormatArg(char character) : TFormatArg(std::string_view(&character, 1)) {}
  TFormatArg(const wchar_t* text) : value_(std::wstring(text ? text : L"")) {}
  TFormatArg(const char* text) : TFormatArg(std::string_view(text ? text : "")) {}
  TFormatArg(std::string_view text);
  TFormatArg(const std::string& text) : TFormatArg(std::string_view(text)) {}
  template <std::convertible_to<std::wstring_view> T>
  requires std::is_class_v<T> TFormatArg(const T& text)
      : value_(std::wstring(static_cast<std::wstring_view>(text))) {}

  const TValue& Value() const { return value_; }

 private:
  TValue value_;
};

// A placeholder is "%" [index ":"] ["-"] [width] ["." precision] type, and "%%" is a percent sign. The types,
// in either case: d, u and x (upper-case digits) for integers, where the precision pads with zeros; e, f, g
// and n (with thousands separators) for floats and amounts; s for texts, where the precision cuts. "*" takes
// a number from the arguments. A missing or mismatched argument raises EConvertError.
std::wstring WideFormat(std::wstring_view format, std::span<const TFormatArg> args);

template <std::convertible_to<TFormatArg>... Args>
std::wstring WideFormat(std::wstring_view format, const Args&... args) {
  const std::array<TFormatArg, sizeof...(Args)> list{TFormatArg(args)...};
  return WideFormat(format, std::span<const TFormatArg>(list));
}

// WideFormat for GBK text; widths count characters.
std::string Format(std::string_view format, std::span<const TFormatArg> args);

template <std::convertible_to<TFormatArg>... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<TFormatArg, sizeof...(Args)> list{TFormatArg(args)...};
  return Format(format, std::span<const TFormatArg>(list));
}

}  // namespace keelhall

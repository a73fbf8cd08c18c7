// The text type of the interfaces: a BSTR with an owner.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace keelhall {

// Converts to and from the standard wide strings by itself. It may hold NUL characters.
class WideString {
 public:
  WideString() = default;
  WideString(std::wstring_view text);
  WideString(const std::wstring& text) : WideString(std::wstring_view(text)) {}
  WideString(const wchar_t* text) : WideString(std::wstring_view(text ? text : L"")) {}
  WideString(const WideString& other) : WideString(other.view()) {}
  WideString(WideString&& other) noexcept : bstr_(std::exchange(other.bstr_, nullptr)) {}
  WideString& operator=(WideString other) noexcept {
    std::swap(bstr_, other.bstr_);
    return *this;
  }
  ~WideString();

  // Never null.
  const wchar_t* c_str() const { return bstr_ ? bstr_ : L""; }
  // Null for an empty text, as COM allows.
  wchar_t* bstr() const { return bstr_; }
  size_t size() const;
  bool empty() const { return size() == 0; }

  std::wstring_view view() const { return {c_str(), size()}; }
  std::wstring str() const { return std::wstring(view()); }
  operator std::wstring_view() const { return view(); }

  // For a COM out argument: empties the text and lets the callee fill it.
  wchar_t** put();

  friend bool operator==(const WideString& a, std::wstring_view b) { return a.view() == b; }
  friend bool operator==(const WideString& a, const WideString& b) { return a.view() == b.view(); }
  friend bool operator==(const WideString& a, const std::wstring& b) { return a.view() == b; }
  friend bool operator==(const WideString& a, const wchar_t* b) { return a.view() == b; }

 private:
  wchar_t* bstr_ = nullptr;
};

}  // namespace keelhall

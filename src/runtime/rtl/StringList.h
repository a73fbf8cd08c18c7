// A list of texts that is read from lines or delimited text, and may hold name=value pairs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace keelhall {

// An item ends at the delimiter or at a blank or control character. Double quotes group an item that holds
// either, and are doubled inside it. A delimiter at the end is followed by one empty item.
std::vector<std::wstring> SplitDelimited(std::wstring_view text, wchar_t delimiter);

// Indexes count from 0; one out of range raises EStringListError. Searches ignore case and answer -1.
class TStringList {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::wstring> items) : items_(items) {}

  int Count() const { return static_cast<int>(items_.size()); }
  const std::wstring& operator[](int index) const;
  const std::vector<std::wstring>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  int IndexOf(std::wstring_view text) const;

  int Add(std::wstring_view text);
  void Insert(int index, std::wstring_view text);
  void Delete(int index);
  void Clear() { items_.clear(); }

  // Every line is written with CR LF behind it; CR, LF and CR LF each end one.
  std::wstring Text() const;
  void SetText(std::wstring_view text);

  void SetDelimitedText(std::wstring_view text, wchar_t delimiter) {
    items_ = SplitDelimited(text, delimiter);
  }
  void SetCommaText(std::wstring_view text) { SetDelimitedText(text, L','); }

  // The parts around an item's first "="; both are empty without one.
  std::wstring Name(int index) const;
  std::wstring ValueFromIndex(int index) const;
  int IndexOfName(std::wstring_view name) const;

 private:
  std::vector<std::wstring> items_;
};

}  // namespace keelhall

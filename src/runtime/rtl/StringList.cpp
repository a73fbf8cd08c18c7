#include "rtl/StringList.h"

#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr wchar_t kQuote = L'"';

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw EStringListError(WideFormat(L"List index out of bounds (%d)", index));
}

bool EndsItem(wchar_t c, wchar_t delimiter) { return c <= L' ' || c == delimiter; }

void SkipBlanks(std::wstring_view& text, wchar_t delimiter) {
  while (!text.empty() && text.front() <= L' ' && text.front() != delimiter) text.remove_prefix(1);
}

std::wstring TakeItem(std::wstring_view& text, wchar_t delimiter) {
  std::wstring item;
  if (!text.starts_with(kQuote)) {
    for (; !text.empty() && !EndsItem(text.front(), delimiter); text.remove_prefix(1)) item += text.front();
    return item;
  }
  for (text.remove_prefix(1); !text.empty(); text.remove_prefix(1)) {
    if (text.front() == kQuote) {
      text.remove_prefix(1);
      if (!text.starts_with(kQuote)) break;
    }
    item += text.front();
  }
  return item;
}

}  // namespace

std::vector<std::wstring> SplitDelimited(std::wstring_view text, wchar_t delimiter) {
  std::vector<std::wstring> items;
  SkipBlanks(text, delimiter);
  while (!text.empty()) {
    items.push_back(TakeItem(text, delimiter));
    SkipBlanks(text, delimiter);
    if (text.starts_with(delimiter)) {
      text.remove_prefix(1);
      if (text.empty()) items.emplace_back();
      SkipBlanks(text, delimiter);
    }
  }
  return items;
}

const std::wstring& TStringList::operator[](int index) const {
  CheckIndex(index, Count());
  return items_[index];
}

int TStringList::IndexOf(std::wstring_view text) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameText(items_[i], text)) return i;
  }
  return -1;
}

int TStringList::Add(std::wstring_view text) {
  Insert(Count(), text);
  return Count() - 1;
}

void TStringList::Insert(int index, std::wstring_view text) {
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, std::wstring(text));
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
}

std::wstring TStringList::Text() const {
  std::wstring text;
  for (const std::wstring& line : items_) text.append(line).append(L"\r\n");
  return text;
}

void TStringList::SetText(std::wstring_view text) {
  std::vector<std::wstring> lines;
  while (!text.empty()) {
    text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of(L"\r\n"))).size());
    if (text.starts_with(L'\r')) text.remove_prefix(1);
    if (text.starts_with(L'\n')) text.remove_prefix(1);
  }
  items_ = std::move(lines);
}

std::wstring TStringList::Name(int index) const {
  const std::wstring& item = (*this)[index];
  const size_t sign = item.find(L'=');
  return sign == item.npos ? std::wstring() : item.substr(0, sign);
}

std::wstring TStringList::ValueFromIndex(int index) const {
  const std::wstring& item = (*this)[index];
  const size_t sign = item.find(L'=');
  return sign == item.npos ? std::wstring() : item.substr(sign + 1);
}

int TStringList::IndexOfName(std::wstring_view name) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[i].find(L'=') != std::wstring::npos && SameText(Name(i), name)) return i;
  }
  return -1;
}

}  // namespace keelhall

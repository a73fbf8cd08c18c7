#include "basefuncs/ParamStrings.h"

#include <algorithm>

namespace keelhall {
namespace {

struct TPairSpan {
  size_t key;
  size_t value;
  size_t end;  // At the closing ";", or at the end of the text.
};

std::optional<TPairSpan> FindPair(std::wstring_view params, std::wstring_view key) {
  if (key.empty()) return std::nullopt;
  const size_t start = params.find(std::wstring(key) + L'=');
  if (start == params.npos) return std::nullopt;
  const size_t value = start + key.size() + 1;
  return TPairSpan{start, value, std::min(params.find(L';', value), params.size())};
}

}  // namespace

bool HasParam(std::wstring_view params, std::wstring_view key) { return FindPair(params, key).has_value(); }

std::optional<std::wstring> WriteParam(std::wstring_view params, std::wstring_view key,
                                       std::wstring_view value) {
  if (key.empty()) return std::nullopt;
  std::wstring result(params);
  if (const auto pair = FindPair(params, key)) {
    result.replace(pair->value, pair->end - pair->value, value);
  } else {
    if (!result.empty() && result.back() != L';') result += L';';
    result.append(key).append(L"=").append(value).append(L";");
  }
  return result;
}

std::optional<std::wstring> DeleteParam(std::wstring_view params, std::wstring_view key) {
  const auto pair = FindPair(params, key);
  if (!pair) return std::nullopt;
  return std::wstring(params).erase(pair->key, pair->end + 1 - pair->key);
}

}  // namespace keelhall

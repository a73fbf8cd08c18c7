#include "basefuncs/Formula.h"

#include <algorithm>
#include <vector>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr int kColumnCount = 56;  // A to BD
constexpr std::wstring_view kSum = L"SUM";

std::wstring ColumnName(int index) {
  std::wstring name;
  if (index >= 26) name += static_cast<wchar_t>(L'A' + index / 26 - 1);
  name += static_cast<wchar_t>(L'A' + index % 26);
  return name;
}

int ColumnIndex(std::wstring_view name) {
  for (int index = 0; index < kColumnCount; ++index) {
    if (ColumnName(index) == name) return index;
  }
  return -1;
}

std::wstring CellRefsToColumns(std::wstring_view text) {
  std::wstring result;
  for (const wchar_t c : UpperCase(text)) {
    const bool behind_column = !result.empty() && result.back() >= L'A' && result.back() <= L'Z';
    if (!(behind_column && IsAsciiDigit(c))) result += c;
  }
  return result;
}

std::wstring ExpandRange(std::wstring_view first_name, std::wstring_view last_name) {
  const int first = ColumnIndex(first_name);
  if (first < 0) throw EStringListError(L"List index out of bounds (-1)");
  const int last = ColumnIndex(last_name);
  std::wstring sum;
  for (int index = first; index <= last; ++index) {
    if (index > first) sum += L'+';
    sum += ColumnName(index);
  }
  return sum;
}

// SUM(A:C,E) becomes (A+B+C+E).
std::wstring ExpandSums(std::wstring_view text) {
  std::wstring result;
  std::vector<bool> in_sum = {false};  // One for each open bracket, on top of one for the formula itself.
  size_t item = 0;                     // Where the current argument starts in the result.
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'(') {
      const size_t name_end = result.find_last_not_of(L' ') + 1;
      in_sum.push_back(std::wstring_view(result).substr(0, name_end).ends_with(kSum));
      if (in_sum.back()) result.resize(name_end - kSum.size());
      result += c;
      item = result.size();
    } else if (c == L',' && in_sum.back()) {
      result += L'+';
      item = result.size();
    } else if (c == L':' && in_sum.back()) {
      const size_t end = std::min(text.find_first_of(L",)", i), text.size());
      result.replace(item, result.npos, ExpandRange(result.substr(item), text.substr(i + 1, end - i - 1)));
      i = end - 1;
    } else {
      if (c == L')' && in_sum.size() > 1) in_sum.pop_back();
      result += c;
    }
  }
  return result;
}

}  // namespace

std::wstring FormulaToExpr(std::wstring_view formula) {
  if (formula.empty()) return L"";
  constexpr std::wstring_view kOperators = L"()+-*/";
  const std::wstring expanded = ExpandSums(CellRefsToColumns(formula));
  std::wstring expr = L"$";
  expr.reserve(3 * expanded.size() + 2);
  for (const wchar_t c : expanded) {
    if (kOperators.find(c) == kOperators.npos) {
      expr += c;
    } else {
      expr += {L'$', c, L'$'};
    }
  }
  expr += L'$';
  return WideReplace(expr, L"$$", L"$");
}

}  // namespace keelhall

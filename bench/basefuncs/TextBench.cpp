// The text operations must grow linearly with their input, and wildcards with mask length times text length.
#include <string>
#include <vector>

#include "host/Library.h"
#include "rtl/Text.h"
#include "support/Bench.h"

namespace keelhall {
namespace {

// Large enough that both sizes take fresh pages from the system. The heap serves small texts from memory at
// hand, several times faster, and a ratio across that step would say nothing about the operation.
constexpr int kSmall = 300000;
constexpr double kMaxGrowth = 12;

std::wstring Repeated(std::wstring_view piece, int count) {
  std::wstring text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

template <class Operation>
void MeasureGrowth(std::string_view name, std::wstring_view piece, Operation operation) {
  const auto seconds = [&](int count) {
    const WideString text = Repeated(piece, count);
    return bench::Seconds([&] { bench::Keep(operation(text)); }, 7);
  };
  bench::Report(name, seconds(10 * kSmall), "a tenth of the input", seconds(kSmall), kMaxGrowth);
}

void MeasureTextOperations(IBaseFuncs& funcs) {
  using Text = const WideString&;
  MeasureGrowth("ReplaceAllText", L"aB税", [&](Text s) { return funcs.ReplaceAllText(s, L"b", L"xyz"); });
  MeasureGrowth("PosFrom", L"丄丄", [&](Text s) { return funcs.PosFrom(L"A", s, 1); });
  MeasureGrowth("ReadParam", L"k=税;", [&](Text s) { return funcs.ReadParam(s, L"kk"); });
  MeasureGrowth("RemoveBlanks", L"a\t\u3000", [&](Text s) { return funcs.RemoveBlanks(s); });
  MeasureGrowth("CompareDigits", L"a0", [&](Text s) { return funcs.CompareDigits(s, s); });
  MeasureGrowth("GetDelimitedField", L"a,", [&](Text s) {
    return funcs.GetDelimitedField(ToGbk(s).c_str(), static_cast<int>(s.size()), ',');
  });
  MeasureGrowth("FormulaToExpr", L"SUM(A1:C1)+", [&](Text s) { return funcs.FormulaToExpr(s); });
  MeasureGrowth("FormatQuoted", L"O'N",
                [&](Text s) { return funcs.FormatQuoted(L":p", std::vector<TFormatArg>{s}, L":p"); });
  MeasureGrowth("EscapeLikePattern", L"%_税", [&](Text s) { return funcs.EscapeLikePattern(s); });
  MeasureGrowth("XMLEncode", L"<&税", [&](Text s) { return funcs.XMLEncode(s); });
  MeasureGrowth("XMLDecode", L"&lt;税", [&](Text s) { return funcs.XMLDecode(s); });
  MeasureGrowth("URLEncode", L"a税", [&](Text s) { return funcs.URLEncode(s); });
  MeasureGrowth("URLDecode", L"%41+", [&](Text s) { return funcs.URLDecode(s); });
  MeasureGrowth("ToHtmlEntities", L"a税", [&](Text s) { return funcs.ToHtmlEntities(s); });
}

void MeasureWildcards(IBaseFuncs& funcs) {
  const WideString text = Repeated(L"a", 10000);
  const WideString mask = Repeated(L"*a", 20) + L'b';
  const auto compare_every_pair = [&] {
    for (const wchar_t m : mask.view()) {
      for (const wchar_t c : text.view()) bench::Keep(m == c);
    }
  };
  bench::Report("MatchWildcard, twenty stars",
                bench::Seconds([&] { bench::Keep(funcs.MatchWildcard(text, mask)); }, 100),
                "mask x text comparisons", bench::Seconds(compare_every_pair, 100), 1);
}

}  // namespace
}  // namespace keelhall

int main() {
  keelhall::THost host;
  const keelhall::TLibrary library(host);
  const auto funcs = library.DefaultBaseFuncs();
  keelhall::MeasureTextOperations(*funcs);
  keelhall::MeasureWildcards(*funcs);
}

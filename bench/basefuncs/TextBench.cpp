// The text operations must grow linearly with their input, and wildcards with mask length times text length.
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FolderBench.h"
#include "host/Library.h"
#include "rtl/Text.h"
#include "support/Bench.h"

namespace keelhall {
namespace {

constexpr double kMaxGrowth = 12;

std::wstring Repeated(std::wstring_view piece, int count) {
  std::wstring text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

template <class Operation>
void MeasureGrowth(std::string_view name, std::wstring_view piece, int count, Operation operation) {
  const auto seconds = [&](int repeats) {
    const WideString text = Repeated(piece, repeats);
    return bench::Seconds([&] { bench::Keep(operation(text)); }, 7);
  };
  bench::Report(name, seconds(10 * count), "a tenth of the input", seconds(count), kMaxGrowth);
}

void MeasureTextOperations(IBaseFuncs& funcs, int count, const char* remark) {
  std::printf("%d against %d repeats of a short piece, %s\n", 10 * count, count, remark);
  const auto measure = [&](std::string_view name, std::wstring_view piece, auto operation) {
    MeasureGrowth(name, piece, count, operation);
  };
  using Text = const WideString&;
  measure("ReplaceAllText", L"aB税", [&](Text s) { return funcs.ReplaceAllText(s, L"b", L"xyz"); });
  measure("PosFrom", L"丄丄", [&](Text s) { return funcs.PosFrom(L"A", s, 1); });
  measure("ReadParam", L"k=税;", [&](Text s) { return funcs.ReadParam(s, L"kk"); });
  measure("RemoveBlanks", L"a\t\u3000", [&](Text s) { return funcs.RemoveBlanks(s); });
  measure("CompareDigits", L"a0", [&](Text s) { return funcs.CompareDigits(s, s); });
  measure("GetDelimitedField", L"a,",
          [&](Text s) { return funcs.GetDelimitedField(ToGbk(s).c_str(), static_cast<int>(s.size()), ','); });
  measure("FormulaToExpr", L"SUM(A1:C1)+", [&](Text s) { return funcs.FormulaToExpr(s); });
  measure("FormatQuoted", L"O'N",
          [&](Text s) { return funcs.FormatQuoted(L":p", std::vector<TFormatArg>{s}, L":p"); });
  measure("EscapeLikePattern", L"%_税", [&](Text s) { return funcs.EscapeLikePattern(s); });
  measure("XMLEncode", L"<&税", [&](Text s) { return funcs.XMLEncode(s); });
  measure("XMLDecode", L"&lt;税", [&](Text s) { return funcs.XMLDecode(s); });
  measure("URLEncode", L"a税", [&](Text s) { return funcs.URLEncode(s); });
  measure("URLDecode", L"%41+", [&](Text s) { return funcs.URLDecode(s); });
  measure("ToHtmlEntities", L"a税", [&](Text s) { return funcs.ToHtmlEntities(s); });
}

// Wine's heaps hand freed memory back to the system beyond some 64 KiB, and taking it again costs a page
// fault for every 4 KiB: across that step even a bare copy costs over 100 times as much for ten times the
// text. Free space between blocks in use, as a running host has it, is kept. This leaves such space in a
// heap.
void LeaveGapsIn(HANDLE heap) {
  constexpr size_t kBlockSize = 4000;
  std::vector<char*> blocks(10000);
  for (char*& block : blocks) block = static_cast<char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, kBlockSize));
  const auto adjacent = [&](size_t i) {
    return static_cast<size_t>(blocks[i + 1] - blocks[i]) < 2 * kBlockSize;
  };
  for (size_t i = 1; i + 1 < blocks.size(); ++i) {
    if (adjacent(i - 1) && adjacent(i)) HeapFree(heap, 0, blocks[i]);
  }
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
  keelhall::MeasureTextOperations(*funcs, 2000,
                                  "in unused heaps, where only the longer text takes fresh pages");
  keelhall::MeasureTextOperations(*funcs, 300000, "where both texts take fresh pages");
  // Strings live in the C run-time's heap, BSTRs in the process's.
  keelhall::LeaveGapsIn(reinterpret_cast<HANDLE>(_get_heap_handle()));
  keelhall::LeaveGapsIn(GetProcessHeap());
  keelhall::MeasureTextOperations(*funcs, 2000, "in used heaps");
  keelhall::MeasureWildcards(*funcs);
  keelhall::MeasureFolderCopies(*funcs);
}

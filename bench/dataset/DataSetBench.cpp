// How the in-memory dataset scales, what a record weighs, and how it compares with SQLite.
#include <string>
#include <vector>

#include "basefuncs/dataset/MemDataSet.h"
#include "rtl/Win32.h"
#include "support/Bench.h"

namespace keelhall::bench {
namespace {

// Fills tables with generated records of five fields and measures three things: the committed
// memory per record beyond its data, the time to fill and read a table against the SQLite figure,
// and whether one large table costs about as much as ten small ones with the same total. All of
// them build their tables through Filled. The memory figure depends on a fresh heap, so main takes
// it before anything else.
constexpr int kMany = 1'000'000;
// Must divide kMany evenly for both sides to hold equally many records; the report labels spell
// out the resulting 10 tables.
constexpr int kFew = 100'000;

// The field numbers in the loop follow the order of the AddFieldDef calls. The values repeat in
// cycles: record 365 has the same date as record 0, and record 13 the period 202402, as record 1
// has.
Ref<IMemDataSet> Filled(int count) {
  Ref<IMemDataSet> table = NewMemDataSet();
  table->AddFieldDef(L"Id", ftInteger, 0, false);
  table->AddFieldDef(L"Name", ftString, 20, false);
  table->AddFieldDef(L"Amount", ftFloat, 0, false);
  table->AddFieldDef(L"Filed", ftDateTime, 0, false);
  table->AddFieldDef(L"Period", ftInteger, 0, false);
  table->Open();
  const WideString name = L"增值税 2024-0001";
  for (int i = 0; i < count; ++i) {
    table->Append();
    table->SetAsInteger(0, i);
    table->SetAsString(1, name);
    table->SetAsFloat(2, i * 0.25);
    table->SetAsDateTime(3, 45000.5 + i % 365);
    table->SetAsInteger(4, 202401 + i % 12);
    table->Post();
  }
  return table;
}

void FillAndRead() {
  const Ref<IMemDataSet> table = Filled(kMany);
  double sum = 0;
  for (table->GetDataSet()->First(); !table->Eof(); table->Next()) {
    // Every field is read, the string by its first character, and the sum goes to Keep so that no
    // read can be dropped.
    sum += table->GetAsInteger(0) + table->GetAsString(1).c_str()[0] + table->GetAsFloat(2) +
           table->GetAsDateTime(3) + table->GetAsInteger(4);
  }
  Keep(sum);
}

// Goes back to the first record itself, since the timing calls it repeatedly on the same table.
void WalkForward(IMemDataSet& table) {
  for (table.GetDataSet()->First(); !table.Eof();) table.Next();
}

void WalkBack(IMemDataSet& table) {
  for (table.GetDataSet()->Last(); !table.Bof();) table.Prior();
}

// Ten small tables hold as many records as the large one, so both sides run as long and fill the caches
// alike.
std::vector<Ref<IMemDataSet>> SmallTables() {
  std::vector<Ref<IMemDataSet>> tables;
  for (int i = 0; i < kMany / kFew; ++i) tables.push_back(Filled(kFew));
  return tables;
}

void ReportScaling() {
  Report("append 1,000,000", Seconds([] { Filled(kMany); }), "10 x 100,000", Seconds([] { SmallTables(); }),
         1.3);
  const Ref<IMemDataSet> large = Filled(kMany);
  const auto small = SmallTables();
  // Both functions have the same type, so the loop can hold either and pick the label by comparing
  // pointers.
  for (const auto walk : {WalkForward, WalkBack}) {
    const double reference = Seconds([&] {
      for (const auto& table : small) walk(*table);
    });
    Report(walk == WalkForward ? "Next over 1,000,000" : "Prior over 1,000,000",
           Seconds([&] { walk(*large); }), "10 x 100,000", reference, 1.3);
  }
}

// Steps through the address space region by region until VirtualQuery returns 0 past its end. Only
// committed private memory counts, which leaves out program images and mapped files.
double CommittedBytes() {
  double total = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region); at += region.RegionSize)
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
      total += static_cast<double>(region.RegionSize);
  return total;
}

// To be run first, before the heap holds freed memory that would hide some of the growth.
void ReportRecordOverhead() {
  const double before = CommittedBytes();
  const Ref<IMemDataSet> table = Filled(kMany);
  // If the process grew by 120,000,000 bytes and a record held 80, this would be 120 - 80 = 40
  // bytes, within the 64 allowed.
  const double overhead = (CommittedBytes() - before) / kMany - table->GetDataSet()->GetRecordSize();
  ReportFigure("a record beyond its data", overhead, "allowed", 64, 1.0, "bytes");
}

}  // namespace
}  // namespace keelhall::bench

int main() {
  using namespace keelhall::bench;
  ReportRecordOverhead();
  Report("fill and read 1,000,000", Seconds(FillAndRead, 3), "SQLite", NativeReference("sqlite"), 1.0);
  ReportScaling();
}

// What a save costs, by the number of keys and against the size of the block.
#include <algorithm>
#include <string>
#include <vector>

#include "gui/Application.h"
#include "rtl/Format.h"
#include "rtl/Numbers.h"
#include "sharedata/f_ShareDataMgnt.h"
#include "support/Bench.h"

namespace keelhall {
namespace {

constexpr int kRuns = 200;

Ref<IShareDataInf> NewStore(const std::string& name, int keys) {
  const Ref<IShareDataInf> store = MakeRef<TShareData>(name);
  store->SetSuspended(false);
  for (int i = 0; i < keys; ++i) store->SetValue(WideFormat(L"key.%d", i), L"a value of ordinary length");
  return store;
}

double SaveSeconds(const std::string& name) {
  const Ref<IShareDataInf> store = NewStore(name, 16);
  return bench::Seconds([&] { store->SaveToShareMem(true); }, kRuns);
}

// What the keys add to a save. The rest, mostly log lines, takes far longer and would hide how that grows, so
// this is the median of many differences to the save of an empty store.
double KeySeconds(int keys) {
  const Ref<IShareDataInf> empty = NewStore("BenchEmpty", 0);
  const Ref<IShareDataInf> filled = NewStore("BenchFilled", keys);
  std::vector<double> differences(10 * kRuns);
  for (double& difference : differences) {
    difference = bench::Seconds([&] { filled->SaveToShareMem(true); }, 1);
    difference -= bench::Seconds([&] { empty->SaveToShareMem(true); }, 1);
  }
  std::ranges::sort(differences);
  return differences[differences.size() / 2];
}

void MeasureKeys() {
  bench::Report("saving 10,000 keys", KeySeconds(10'000), "10 times 1,000", 10 * KeySeconds(1'000), 1.5);
}

void MeasureBlockSize() {
  // A store takes over a block that exists already, whatever its size.
  const unique_kernel_handle small(
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64 * 1024, L"BenchSmall"));
  bench::Report("save into the 10 MB block", SaveSeconds("BenchFull"), "into one of 64 KB",
                SaveSeconds("BenchSmall"), 1.2);
}

void MeasureBurst() {
  const Ref<IShareDataInf> store = NewStore("BenchBurst", 0);
  for (int i = 0; i < 100; ++i) store->SaveToShareMem(false);
  for (const ULONGLONG end = GetTickCount64() + 1000; GetTickCount64() < end; Sleep(1))
    Application().ProcessMessages();
  bench::ReportFigure("100 delayed saves", StrToInt(store->GetValue(L"seqNo").view()), "one save", 1, 1,
                      "writes");
}

}  // namespace
}  // namespace keelhall

int main() {
  keelhall::MeasureKeys();
  keelhall::MeasureBlockSize();
  keelhall::MeasureBurst();
}

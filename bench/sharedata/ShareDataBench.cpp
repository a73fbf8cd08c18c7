// What a save costs, by the number of keys and against the size of the block.
#include <string>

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

double SaveSeconds(const std::string& name, int keys) {
  const Ref<IShareDataInf> store = NewStore(name, keys);
  return bench::Seconds([&] { store->SaveToShareMem(true); }, kRuns);
}

void MeasureKeys() {
  const double thousand = SaveSeconds("BenchThousand", 1'000);
  const double ten_thousand = SaveSeconds("BenchTenThousand", 10'000);
  bench::Report("save of 10,000 keys", ten_thousand, "10 saves of 1,000", 10 * thousand, 1.2);
}

void MeasureBlockSize() {
  // A store takes over a block that exists already, whatever its size.
  const unique_kernel_handle small(
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64 * 1024, L"BenchSmall"));
  bench::Report("save into the 10 MB block", SaveSeconds("BenchFull", 16), "into one of 64 KB",
                SaveSeconds("BenchSmall", 16), 1.2);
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

// Zip against Info-ZIP, gzip against bare zlib, and the memory that a huge entry takes.
#include "rtl/Win32.h"

#include <psapi.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "basefuncs/archive/Gzip.h"
#include "basefuncs/archive/ZipFiles.h"
#include "rtl/Files.h"
#include "support/Bench.h"

namespace keelhall::bench {
namespace {

// Times zip work against the figures of a native program and gzip work against direct zlib calls
// in the same process, and measures how far the peak working set climbs for one huge file. The
// inputs huge.bin, data.xml and reference.zip must lie in the current folder before the start. The
// gzip part has an order of its own: its first comparison leaves the compressed data that the
// second one unpacks.
constexpr int kRuns = 3;
// Adding 16 to the window bits makes zlib use a gzip header and trailer in place of its own, for
// deflate and inflate alike.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;

double PeakMiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<double>(counters.PeakWorkingSetSize) / (1024 * 1024);
}

void Pack(const std::wstring& file, const std::wstring& zip_name) {
  // Each timed run starts without an archive; on a first run the call simply fails, which is
  // ignored.
  DeleteFileW(zip_name.c_str());
  PackFiles({&file, 1}, zip_name, {});
}

// One call into a buffer that is known to be large enough.
void RunZlib(z_stream& stream, int (*codec)(z_stream*, int), std::string& input, size_t room) {
  // The buffer is left uninitialized, so zeroing it does not count against zlib.
  const auto output = std::make_unique_for_overwrite<Bytef[]>(room);
  stream.next_in = reinterpret_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = output.get();
  stream.avail_out = static_cast<uInt>(room);
  // Z_FINISH yields Z_STREAM_END only if the whole stream was done in this one call; too little
  // room ends in the exception.
  if (codec(&stream, Z_FINISH) != Z_STREAM_END) throw Exception(L"zlib failed");
}

// The two take turns, since the margin is narrower than the drift of a machine's speed.
void CompareWithZlib(std::string_view name, const std::function<void()>& ours,
                     const std::function<void()>& bare) {
  // Any real time is below HUGE_VAL, so the first run replaces it.
  double best_ours = HUGE_VAL, best_bare = HUGE_VAL;
  for (int run = 0; run < 2 * kRuns; ++run) {
    best_ours = std::min(best_ours, Seconds(ours, 1));
    best_bare = std::min(best_bare, Seconds(bare, 1));
  }
  Report(name, best_ours, "bare zlib", best_bare, 1.05);
}

// Comes first, while the process's peak is still that of its start.
void MeasureMemory() {
  const double before = PeakMiB();
  Pack(L"huge.bin", L"huge.zip");
  UnpackFiles(L"huge.zip", L"huge", false, {});
  // The limit is 16 MiB of growth at a ratio of 1, far below the size of the file.
  ReportFigure("memory to zip and unzip 1 GiB", PeakMiB() - before, "limit", 16, 1, "MiB");
  DeleteFileW(L"huge\\huge.bin");
}

void MeasureZip() {
  Report("zip 64 MiB", Seconds([] { Pack(L"data.xml", L"data.zip"); }, kRuns), "Info-ZIP",
         NativeReference("zip"), 1.15);
  Report("unzip 64 MiB", Seconds([] { UnpackFiles(L"reference.zip", L"out", false, {}); }, kRuns), "Info-ZIP",
         NativeReference("unzip"), 1.15);
}

void MeasureGzip() {
  std::string data = ReadFileBytes(L"data.xml");
  std::string member;
  const auto bare_deflate = [&] {
    // Zeroed allocator fields make zlib use its default allocation functions.
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    RunZlib(stream, deflate, data, data.size());
    deflateEnd(&stream);
  };
  const auto bare_inflate = [&] {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    // The unpacked data is exactly as long as the original, so its size is room enough.
    RunZlib(stream, inflate, member, data.size());
    inflateEnd(&stream);
  };
  CompareWithZlib(
      "gzip 64 MiB", [&] { member = GzipCompress(data); }, bare_deflate);
  // Must follow the comparison above, which fills member.
  CompareWithZlib(
      "gunzip 64 MiB", [&] { Keep(GzipDecompress(member)); }, bare_inflate);
}

}  // namespace
}  // namespace keelhall::bench

int main() {
  keelhall::bench::MeasureMemory();
  keelhall::bench::MeasureZip();
  keelhall::bench::MeasureGzip();
}

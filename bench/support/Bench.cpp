/*
 * Times work, looks up figures of native programs and prints each result as a ratio with a
 * verdict. Report and ReportProcessorShare both end in ReportFigure, which alone does the
 * comparing and printing. A missed target changes only the printed word: nothing is thrown or
 * returned.
 */
#include "support/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

#include "rtl/Win32.h"

namespace keelhall::bench {

double Seconds(const std::function<void()>& work, int runs) {
  using Clock = std::chrono::steady_clock;
  // Stays infinite if runs is 0 or less.
  double best = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

double NativeReference(std::string_view name) {
  std::ifstream file("references.txt");
  std::string key;
  // Names must be free of blanks, as >> splits there. Reading stops at the end or at the first
  // value that is no number, and the first match wins.
  for (double value; file >> key >> value;) {
    if (key == name) return value;
  }
  throw std::runtime_error("references.sh printed no figure named " + std::string(name));
}

void Report(std::string_view name, double seconds, std::string_view reference_name, double reference_seconds,
            double max_ratio) {
  // Scaling both times to milliseconds leaves the ratio as it was.
  ReportFigure(name, seconds * 1000, reference_name, reference_seconds * 1000, max_ratio, "ms");
}

void ReportFigure(std::string_view name, double value, std::string_view reference_name, double reference,
                  double max_ratio, std::string_view unit) {
  const double ratio = value / reference;
  // The format needs a terminated string, which a string_view does not promise.
  const std::string unit_text(unit);
  std::printf("%-44s %10.3f %s | %-32s %10.3f %s | ratio %6.2f, target %5.2f: %s\n",
              std::string(name).c_str(), value, unit_text.c_str(), std::string(reference_name).c_str(),
              reference, unit_text.c_str(), ratio, max_ratio, ratio <= max_ratio ? "met" : "MISSED");
  // Shows the line at once and keeps the order right when a child process prints to the same
  // output.
  std::fflush(stdout);
}

void ReportProcessorShare(std::string_view name, const std::function<void()>& work, double max_share) {
  const auto used = [] {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto seconds = [](FILETIME time) {
      // FILETIME counts units of 100 ns, 1e7 to the second, and its high half is worth 2^32 of
      // them.
      return (time.dwHighDateTime * 0x1p32 + time.dwLowDateTime) / 1e7;
    };
    // Covers all threads of the process, so the share can exceed 1.
    return seconds(kernel) + seconds(user);
  };
  const double before = used();
  const double elapsed = Seconds(work, 1);
  // Needs the work finished by the line above; 0.05 s used in 5 s gives a ratio of 0.01.
  Report(name, used() - before, "the time that passed", elapsed, max_share);
}

}  // namespace keelhall::bench

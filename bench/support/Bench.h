// The benchmark harness. A measurement counts only as a ratio to a reference taken in the same run.
//
// scripts/bench runs the program of bench/<area> in an empty folder. If the area has a references.sh, that
// runs there first, on the build machine: it may leave input files, and prints a line "<name> <value>" for
// each figure taken from a native program (time_reference in bench/support/references.sh does that).
#pragma once

#include <functional>
#include <string_view>

namespace keelhall::bench {

// The seconds that the fastest of `runs` calls took; the fastest is the one least disturbed by other work.
double Seconds(const std::function<void()>& work, int runs = 5);

// The figure that references.sh printed under `name`.
double NativeReference(std::string_view name);

// Prints one line: both times, measured / reference, and whether that is within `max_ratio`.
void Report(std::string_view name, double seconds, std::string_view reference_name, double reference_seconds,
            double max_ratio);

// Runs `work` once, and reports the processor time that this process used as a share of the time it took.
void ReportProcessorShare(std::string_view name, const std::function<void()>& work, double max_share);

// The same as Report for a figure that is no time, such as a size.
void ReportFigure(std::string_view name, double value, std::string_view reference_name, double reference,
                  double max_ratio, std::string_view unit);

// Stops the compiler from dropping the computation of `value`.
template <class T>
void Keep(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace keelhall::bench

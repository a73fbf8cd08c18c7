// The sample host: the model for a real one, built on the public headers and the runtime alone.
//
//   SampleHost [--tour DIR]
#include <cstdio>
#include <string>

#include "gui/Application.h"
#include "host/Library.h"
#include "rtl/Files.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

void Print(const std::wstring& line) { std::puts(ToUtf8(line).c_str()); }

void ShowBaseFuncs(IBaseFuncs& funcs) {
  constexpr long double kAmount = 1234567.89L;
  Print(L"Amount: " + funcs.FormatAmount(kAmount, false).str() + L", " +
        funcs.AmountToChinese(kAmount).str());
  Print(L"The period after 202412: " + funcs.NextPeriod(L"202412").str());
}

void Run(const std::wstring& tour_folder) {
  if (!tour_folder.empty() && !ForceDirectories(tour_folder))
    throw Exception(L"Cannot create " + tour_folder);

  THost host;
  host.Debugger->OnLine = [](const TDebugLine& line) { Print(L"log: " + line.Text); };
  const TLibrary library(host, Application().Handle());
  ShowBaseFuncs(*library.Create<IBaseFuncs>());
}

}  // namespace
}  // namespace keelhall

int wmain(int argc, wchar_t** argv) {
  const bool tour = argc == 3 && std::wstring_view(argv[1]) == L"--tour";
  if (argc != 1 && !tour) {
    std::fputs("usage: SampleHost [--tour DIR]\n", stderr);
    return 2;
  }
  try {
    keelhall::Run(tour ? argv[2] : L"");
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "SampleHost: %s\n", error.what());
    return 1;
  }
}

// The sample host: the model for a real one, built on the public headers and the runtime alone.
//
//   SampleHost [--tour DIR]
#include <cstdio>
#include <string>

#include "MainForm.h"
#include "host/Library.h"
#include "rtl/Files.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

void RunTour(TfrmMain& form, const std::wstring& folder) {
  if (!ForceDirectories(folder)) throw Exception(L"Cannot create " + folder);
  Drive([] { Application().Run(); },
        [&](TUser& user) {
          form.PlayTour({user, folder + L"\\"});
          form.Close();
        });
}

void Run(const std::wstring& tour_folder) {
  THost host;
  const TLibrary library(host, Application().Handle());
  TServices services(library);

  // The form goes before the services that its buttons use, and those before the library.
  const Owned<TfrmMain> form = Make<TfrmMain>(services);
  Application().SetMainForm(form.get());
  host.Debugger->OnLine = [log = Weak<TfrmMain>(form.get())](const TDebugLine& line) {
    std::puts(ToUtf8(L"log: " + line.Text).c_str());
    if (log) log->Log(line.Text);
  };
  tour_folder.empty() ? Application().Run() : RunTour(*form, tour_folder);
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

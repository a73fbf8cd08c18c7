#include "support/TestFolders.h"

#include <process.h>

#include <cstdio>
#include <cstdlib>

#include "rtl/Files.h"
#include "rtl/Handles.h"

namespace keelhall {
namespace {

namespace fs = std::filesystem;

// Set by ctest for the programs that want a folder of their own.
constexpr wchar_t kOwnFolderVariable[] = L"KEELHALL_OWN_PROGRAM_FOLDER";
// Set for the run from that folder: the program as built.
constexpr wchar_t kProgramVariable[] = L"KEELHALL_TEST_PROGRAM";

std::wstring Variable(const wchar_t* name) {
  std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

// Copies, not links: Wine refuses to delete a link to an image that another process has mapped.
void CopyProgramAndLibraries(const fs::path& program, const fs::path& to) {
  fs::create_directories(to);
  fs::copy_file(program, to / program.filename());
  for (const fs::directory_entry& entry : fs::directory_iterator(program.parent_path())) {
    if (entry.path().extension() == ".dll") fs::copy_file(entry.path(), to / entry.path().filename());
  }
}

// The arguments as they were given, after the program's name.
std::wstring_view Arguments() {
  std::wstring_view line = GetCommandLineW();
  const size_t end = line.starts_with(L'"') ? line.find(L'"', 1) : line.find(L' ');
  return end == line.npos ? L"" : line.substr(end + 1);
}

int RunAndWait(const fs::path& program) {
  std::wstring command = L'"' + program.wstring() + L"\" " + std::wstring(Arguments());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  // The run ends with this process, also when ctest ends it for taking too long. Where the job can't be made
  // or the run put in it, the run goes on all the same, and a timeout then leaves the copy running.
  const unique_kernel_handle job(CreateJobObjectW(nullptr, nullptr));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                      nullptr, &startup, &started)) {
    std::fprintf(stderr, "Can't start %ls: error %lu\n", program.c_str(), GetLastError());
    return EXIT_FAILURE;
  }
  const unique_kernel_handle process(started.hProcess), thread(started.hThread);
  AssignProcessToJobObject(job.get(), process.get());
  ResumeThread(thread.get());
  WaitForSingleObject(process.get(), INFINITE);
  DWORD status = EXIT_FAILURE;
  GetExitCodeProcess(process.get(), &status);
  return static_cast<int>(status);
}

}  // namespace

fs::path TestProgramPath() {
  static const fs::path path = [] {
    const std::wstring built = Variable(kProgramVariable);
    return built.empty() ? fs::path(_pgmptr) : fs::path(built);
  }();
  return path;
}

fs::path BinaryPath(const fs::path& name) {
  const fs::path beside = fs::path(_pgmptr).parent_path() / name;
  return fs::exists(beside) ? beside : TestProgramPath().parent_path() / name;
}

fs::path TestDataPath(const fs::path& name) {
  const auto program = TestProgramPath();
  return program.parent_path().parent_path() / "testdata" / program.stem() / name;
}

fs::path ScratchRoot() { return TestProgramPath().parent_path().parent_path() / "scratch"; }

fs::path NewScratchFolder(std::string_view kind) {
  fs::create_directories(ScratchRoot());
  fs::path folder;
  // Wine soon gives a process's number to another, whose folders may have been kept.
  const std::string stem = std::to_string(_getpid()) + "-" + std::string(kind);
  for (int count = 1; !fs::create_directory(folder = ScratchRoot() / (stem + std::to_string(count)));
       ++count) {
  }
  return folder;
}

std::optional<int> RunFromOwnProgramFolder() {
  if (Variable(kOwnFolderVariable).empty() || !Variable(kProgramVariable).empty()) return std::nullopt;
  const fs::path folder = NewScratchFolder("program");
  CopyProgramAndLibraries(TestProgramPath(), folder);
  SetEnvironmentVariableW(kProgramVariable, TestProgramPath().c_str());
  const int status = RunAndWait(folder / TestProgramPath().filename());
  // Kept after a failure, with what the library left there.
  std::error_code ignored;
  if (status == 0) fs::remove_all(folder, ignored);
  return status;
}

TNames NamesIn(std::wstring_view folder) {
  TNames names;
  for (const TFolderEntry& entry : ListFolder(folder)) names.insert(entry.Name);
  return names;
}

}  // namespace keelhall

// The entry point of every test program.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "rtl/Handles.h"
#include "support/TestFolders.h"

// After windows.h.
#include <tlhelp32.h>

namespace keelhall {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty current folder, and keeps it only when the test fails.
class TScratchFolders : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    folder_ = NewScratchFolder();
    fs::current_path(folder_);
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    fs::current_path(root_);
    std::error_code ignored;
    if (!test.result()->Failed()) fs::remove_all(folder_, ignored);
  }

 private:
  const fs::path root_ = ScratchRoot();
  fs::path folder_;
};

int OtherThreads() {
  const unique_kernel_handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL found = Thread32First(snapshot.get(), &entry); found;
       found = Thread32Next(snapshot.get(), &entry)) {
    count += entry.th32OwnerProcessID == GetCurrentProcessId() && entry.th32ThreadID != GetCurrentThreadId();
  }
  return count;
}

// Bounded, so that a thread which never ends only brings back the old way out.
constexpr auto kLongestWaitForOtherThreads = std::chrono::seconds(10);

// The parameter is the exit status.
DWORD WINAPI ExitAsTheLastThread(void* status) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForOtherThreads;
  while (OtherThreads() > 0 && std::chrono::steady_clock::now() < deadline) Sleep(1);
  std::exit(static_cast<int>(reinterpret_cast<intptr_t>(status)));
}

// Wine now and then crashes a process (SIGSEGV, with no Windows exception) that exits while one of its
// threads is still starting. Once a test has used SCOPED_TRACE or failed, GoogleTest starts such a thread,
// which waits for the main thread to end. So the main thread ends first, and the process ends from its last
// thread.
int ExitInOrder(int status) {
  void* const parameter = reinterpret_cast<void*>(static_cast<intptr_t>(status));
  const unique_kernel_handle last(CreateThread(nullptr, 0, ExitAsTheLastThread, parameter, 0, nullptr));
  if (!last) return status;
  ExitThread(0);
}

}  // namespace
}  // namespace keelhall

int main(int argc, char** argv) {
  if (const auto status = keelhall::RunFromOwnProgramFolder()) return *status;
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new keelhall::TScratchFolders);
  return keelhall::ExitInOrder(RUN_ALL_TESTS());
}

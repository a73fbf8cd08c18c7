// The entry point of every test program.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "support/TestFolders.h"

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

}  // namespace
}  // namespace keelhall

int main(int argc, char** argv) {
  if (const auto status = keelhall::RunFromOwnProgramFolder()) return *status;
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new keelhall::TScratchFolders);
  return RUN_ALL_TESTS();
}

#include "support/TestFolders.h"

#include <cstdlib>

#include "rtl/Files.h"

namespace keelhall {

std::filesystem::path TestProgramPath() { return _pgmptr; }

std::filesystem::path BinaryPath(const std::filesystem::path& name) {
  return TestProgramPath().parent_path() / name;
}

std::filesystem::path TestDataPath(const std::filesystem::path& name) {
  const auto program = TestProgramPath();
  return program.parent_path().parent_path() / "testdata" / program.stem() / name;
}

TNames NamesIn(std::wstring_view folder) {
  TNames names;
  for (const TFolderEntry& entry : ListFolder(folder)) names.insert(entry.Name);
  return names;
}

}  // namespace keelhall

/*
 * Builds chains of 60 and 240 nested folders and times CopyDir against a simple recursive copy of
 * the same chain. Each depth gets its own ratio, so a cost that grows faster than the plain copy's
 * shows up at 240. Afterwards the files in both copies are counted, since a copy that stopped
 * early would look fast.
 */
#include "FolderBench.h"

#include <cstdio>
#include <string>

#include "rtl/Files.h"
#include "rtl/Format.h"
#include "support/Bench.h"

namespace keelhall {
namespace {

constexpr double kMaxRatio = 4;

// A chain of nested folders with a file in each.
std::wstring MakeChain(int depth) {
  const std::wstring root = WideFormat(L"chain%d\\", depth);
  std::wstring folder = root;
  for (int level = 0; level < depth; ++level) {
    ForceDirectories(folder);
    WriteFileBytes(folder + L"file.txt", "a file in the chain");
    // Takes effect in the next pass, so a depth of 60 gives 60 files and no empty folder at the
    // end.
    folder += L"level\\";
  }
  return root;
}

// What a copy of the tree costs at the least: a listing and a copy or a new folder for each entry.
void CopyPlainly(const std::wstring& source, const std::wstring& dest) {
  // Fails harmlessly from the second run on, when the folder exists already.
  CreateDirectoryW(dest.c_str(), nullptr);
  for (const TFolderEntry& entry : ListFolder(source)) {
    if (entry.IsFolder()) {
      CopyPlainly(source + entry.Name + L'\\', dest + entry.Name + L'\\');
    } else {
      // FALSE allows overwriting, which the repeated runs need.
      CopyFileW((source + entry.Name).c_str(), (dest + entry.Name).c_str(), FALSE);
    }
  }
}

int CountFiles(const std::wstring& folder) {
  int count = 0;
  for (const TFolderEntry& entry : ListFolder(folder))
    count += entry.IsFolder() ? CountFiles(folder + entry.Name + L'\\') : 1;
  return count;
}

}  // namespace

void MeasureFolderCopies(IBaseFuncs& funcs) {
  for (const int depth : {60, 240}) {
    const std::wstring chain = MakeChain(depth);
    const std::wstring copy_dest = WideFormat(L"copy%d", depth);
    const std::wstring plain_dest = WideFormat(L"plain%d\\", depth);
    const double copy = bench::Seconds([&] { bench::Keep(funcs.CopyDir(chain, copy_dest)); }, 3);
    const double plain = bench::Seconds([&] { CopyPlainly(chain, plain_dest); }, 3);
    bench::Report(Format("CopyDir, a chain of %d folders", depth), copy, "a plain recursive copy", plain,
                  kMaxRatio);
    // Only copy_dest lacks the closing backslash that CountFiles relies on.
    if (CountFiles(copy_dest + L'\\') != depth || CountFiles(plain_dest) != depth)
      std::printf("  but the copies hold %d and %d of the %d files\n", CountFiles(copy_dest + L'\\'),
                  CountFiles(plain_dest), depth);
  }
}

}  // namespace keelhall

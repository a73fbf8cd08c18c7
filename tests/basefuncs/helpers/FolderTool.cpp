// Makes the calls of the script tests, which set up what a Windows program cannot under Wine.
#include <cstdio>
#include <string>
#include <string_view>

#include "host/Library.h"

namespace keelhall {
namespace {

bool RefusesBlankPaths(IBaseFuncs& funcs) {
  if (!SetCurrentDirectoryW(L"T:\\")) return false;
  for (const wchar_t* blank : {L"", L"  "}) {
    funcs.ClearDir(blank, true);
    funcs.DeleteDirFull(blank);
    if (funcs.DeleteDirFullEx(blank) == 0) return false;
    if (funcs.CopyDir(L"sub", blank) != 0 || funcs.CopyDir(blank, L"C:\\keelhall-copy") != 0) return false;
  }
  return true;
}

}  // namespace
}  // namespace keelhall

int main(int argc, char* argv[]) {
  keelhall::THost host;
  const keelhall::TLibrary library(host);
  const auto funcs = library.DefaultBaseFuncs();
  const std::string_view job = argc >= 2 ? argv[1] : "";
  if (job == "blank-paths") return keelhall::RefusesBlankPaths(*funcs) ? 0 : 1;
  const auto wide = [](std::string_view text) { return std::wstring(text.begin(), text.end()); };
  if (job == "copy" && argc == 4) return funcs->CopyDir(wide(argv[2]), wide(argv[3])) == 1 ? 0 : 1;
  if (job == "digest-codes") {
    const int encrypted = funcs->EncryptFileDigest(L"plain", L".\\container", L"key");
    std::printf("%d %d\n", encrypted, funcs->DecryptFileDigest(L"container", L".\\back", L"key"));
    return 0;
  }
  if (job != "clear-tree") return 2;
  funcs->ClearDir(L"tree", true);
}

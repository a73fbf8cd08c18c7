// Makes the calls of the script tests, which set up what a Windows program cannot under Wine. A job that has
// an answer prints it.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "host/Library.h"
#include "rtl/Files.h"

namespace keelhall {
namespace {

bool RefusesBlanksAndRoots(IBaseFuncs& funcs) {
  if (!SetCurrentDirectoryW(L"T:\\")) return false;
  for (const wchar_t* blank : {L"", L"  "}) {
    funcs.ClearDir(blank, true);
    funcs.DeleteDirFull(blank);
    if (funcs.DeleteDirFullEx(blank) == 0) return false;
    if (funcs.CopyDir(L"sub", blank) != 0 || funcs.CopyDir(blank, L"C:\\keelhall-copy") != 0) return false;
  }
  // Nor is the root, however it is spelt.
  for (const wchar_t* root : {L"T:\\", L"T:/", L"T:\\.\\\\", L"T:\\sub\\..", L"\\"}) {
    funcs.DeleteDirFull(root);
    if (funcs.DeleteDirFullEx(root) == 0) return false;
  }
  return true;
}

struct TCountingList : Implements<IStringsInf> {
  void Add(const char*) override { ++count; }
  void BeginUpdate() override {}
  void Clear() override {}
  void EndUpdate() override {}

  int count = 0;
};

// Stands in for the host's encryption: the new file holds "new".
bool MakeDeclareFile(THost& host, IBaseFuncs& funcs, int mode, const std::wstring& source,
                     const std::wstring& dest) {
  host.GlobalAccess->DeclareFileMode = mode;
  host.GlobalAccess->OnEncryptDeclareFile = [](const TEncryptRequest& request) {
    WriteFileBytes(request.Dest, "new");
    return true;
  };
  return funcs.MakeDeclareFile(source, dest);
}

int Run(THost& host, IBaseFuncs& funcs, const std::vector<std::wstring>& args) {
  const auto job = [&](std::wstring_view name, size_t count) {
    return args.size() == count + 1 && args[0] == name;
  };
  const auto answer = [](int value) {
    std::printf("%d\n", value);
    return 0;
  };
  if (job(L"blank-paths", 0)) return RefusesBlanksAndRoots(funcs) ? 0 : 1;
  if (job(L"copy", 2)) return answer(funcs.CopyDir(args[1], args[2]));
  if (job(L"digest-codes", 0)) {
    const int encrypted = funcs.EncryptFileDigest(L"plain", L".\\container", L"key");
    std::printf("%d %d\n", encrypted, funcs.DecryptFileDigest(L"container", L".\\back", L"key"));
    return 0;
  }
  if (job(L"clear", 1))
    funcs.ClearDir(args[1], true);
  else if (job(L"delete", 1))
    funcs.DeleteDirFull(args[1]);
  else if (job(L"delete-ex", 1))
    return answer(funcs.DeleteDirFullEx(args[1]));
  else if (job(L"declare", 3))
    return answer(MakeDeclareFile(host, funcs, std::stoi(args[1]), args[2], args[3]));
  else if (job(L"find", 1)) {
    const auto list = MakeRef<TCountingList>();
    funcs.FindFiles(args[1], list, L"*");
    return answer(list->count);
  } else {
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace keelhall

int wmain(int argc, wchar_t* argv[]) {
  keelhall::THost host;
  const keelhall::TLibrary library(host);
  const auto funcs = library.DefaultBaseFuncs();
  return keelhall::Run(host, *funcs, std::vector<std::wstring>(argv + 1, argv + argc));
}

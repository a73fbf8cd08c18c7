// The archive slots as commands, for the script that sets them against other programs. Exits with 1 for
// False.
//
//   archive_tool zip ARCHIVE PASSWORD FILE...    archive_tool gzip SOURCE DEST
//   archive_tool unzip ARCHIVE PASSWORD FOLDER   archive_tool gunzip SOURCE DEST
//   archive_tool repair ARCHIVE FOLDER
#include <string>
#include <vector>

#include "host/Library.h"
#include "rtl/Files.h"

namespace keelhall {
namespace {

bool Run(IBaseFuncs& funcs, const std::vector<std::wstring>& args) {
  const std::wstring& command = args.at(1);
  if (command == L"zip") {
    std::wstring list;
    for (size_t i = 4; i < args.size(); ++i) list += args[i] + L"\r\n";
    return funcs.ZipFileListPwd(list, args.at(2), args.at(3));
  }
  if (command == L"unzip") return funcs.UnZipFilePwd(args.at(2), args.at(4), true, args.at(3));
  if (command == L"repair") {
    WideString list;
    return funcs.UnZipAndList(args.at(2), args.at(3), list);
  }
  std::string result;
  if (command == L"gzip") {
    result = funcs.GetGZCompressStr(ReadFileBytes(args.at(2)));
  } else if (!funcs.DecompressGZString(ReadFileBytes(args.at(2)), result)) {
    return false;
  }
  WriteFileBytes(args.at(3), result);
  return true;
}

}  // namespace
}  // namespace keelhall

int wmain(int argc, wchar_t** argv) {
  const keelhall::TLibraryModule library;
  keelhall::Ref<keelhall::IBaseFuncs> funcs;
  library.NewBaseFuncs(funcs);
  return keelhall::Run(*funcs, {argv, argv + argc}) ? 0 : 1;
}

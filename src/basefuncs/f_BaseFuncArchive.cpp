// TBaseFuncs: zip archives and gzip strings.
#include "basefuncs/archive/Gzip.h"
#include "basefuncs/archive/ZipFiles.h"
#include "basefuncs/archive/f_CompressUnit.h"
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/f_Logging.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// As far as the first NUL. A character that GBK lacks becomes "?", which names no file, so the call fails.
std::wstring PathText(const WideString& text) { return ThroughGbk(text.c_str()); }

// The names of a list, one a line. A name that GBK can't hold would name no file: that is said as it is.
std::vector<std::wstring> FileListOf(const WideString& text) {
  std::vector<std::wstring> files = SplitFileList(text.c_str());
  for (const std::wstring& file : files) {
    if (ThroughGbk(file) != file) throw EArchiveError(L"要压缩的文件名含有GBK无法表示的字符：" + file);
  }
  return files;
}

template <class Work>
bool Logged(std::wstring_view method_name, Work work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    DebugLogFailure(method_name, error);
    return false;
  }
}

template <class Work>
bool Traced(std::wstring_view method_name, Work work) {
  DebugEnterMethod(method_name);
  const bool done = Logged(method_name, work);
  DebugExitMethod(method_name);
  return done;
}

}  // namespace

bool TBaseFuncs::ZipFileList(const WideString& file_list, const WideString& zip_name) {
  return Logged(L"TBaseFuncs.ZipFileList", [&] { PackFiles(FileListOf(file_list), PathText(zip_name), {}); });
}

bool TBaseFuncs::ZipFileList2(const WideString& file_list, const WideString& zip_name) {
  return Logged(L"TBaseFuncs.ZipFileList2",
                [&] { PackFiles(FileListOf(file_list), PathText(zip_name), {}); });
}

bool TBaseFuncs::UnZipAndList(const WideString& zip_name, const WideString& dest_dir, WideString& file_list) {
  std::wstring listing;
  const bool done = Logged(L"TBaseFuncs.UnZipAndList", [&] {
    UncompressOrRepairAndListFiles(PathText(zip_name), PathText(dest_dir), listing);
  });
  file_list = listing;
  return done;
}

bool TBaseFuncs::UnZipFile(const WideString& zip_name, const WideString& dest_dir, bool recreate_dirs) {
  return Logged(L"TBaseFuncs.UnZipFile",
                [&] { UnpackFiles(PathText(zip_name), PathText(dest_dir), recreate_dirs, {}); });
}

bool TBaseFuncs::ZipFileListPwd(const WideString& file_list, const WideString& zip_name,
                                const WideString& password) {
  return Logged(L"TBaseFuncs.ZipFileListPwd",
                [&] { PackFiles(FileListOf(file_list), PathText(zip_name), ToGbk(password)); });
}

bool TBaseFuncs::UnZipFilePwd(const WideString& zip_name, const WideString& dest_dir, bool recreate_dirs,
                              const WideString& password) {
  return Logged(L"TBaseFuncs.UnZipFilePwd",
                [&] { UnpackFiles(PathText(zip_name), PathText(dest_dir), recreate_dirs, ToGbk(password)); });
}

std::string TBaseFuncs::GetGZCompressStr(const std::string& s) {
  std::string member;
  Traced(L"TBaseFuncs.GetGZCompressStr", [&] { member = GzipCompress(s); });
  return member;
}

bool TBaseFuncs::DecompressGZString(const std::string& s, std::string& r) {
  // The result is set last, since a caller may pass one string for both.
  std::string data;
  const bool done = Traced(L"TBaseFuncs.DecompressGZString", [&] { data = GzipDecompress(s); });
  r = std::move(data);
  return done;
}

}  // namespace keelhall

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
  return CompressFiles(PathText(file_list), PathText(zip_name));
}

bool TBaseFuncs::ZipFileList2(const WideString& file_list, const WideString& zip_name) {
  return CompressFilesEx(PathText(file_list), PathText(zip_name));
}

bool TBaseFuncs::UnZipAndList(const WideString& zip_name, const WideString& dest_dir, WideString& file_list) {
  std::wstring listing;
  const bool done = UncompressOrRepairAndListFiles(PathText(zip_name), PathText(dest_dir), listing);
  file_list = listing;
  return done;
}

bool TBaseFuncs::UnZipFile(const WideString& zip_name, const WideString& dest_dir, bool recreate_dirs) {
  return UncompressFiles(PathText(zip_name), PathText(dest_dir), recreate_dirs);
}

bool TBaseFuncs::ZipFileListPwd(const WideString& file_list, const WideString& zip_name,
                                const WideString& password) {
  return Logged(L"TBaseFuncs.ZipFileListPwd",
                [&] { PackFiles(SplitFileList(PathText(file_list)), PathText(zip_name), ToGbk(password)); });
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

// TBaseFuncs: zip archives and gzip strings.
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/NotBuiltYet.h"

namespace keelhall {

bool TBaseFuncs::ZipFileList(const WideString& file_list, const WideString& zip_name) { NotBuiltYet(); }

bool TBaseFuncs::ZipFileList2(const WideString& file_list, const WideString& zip_name) { NotBuiltYet(); }

bool TBaseFuncs::UnZipAndList(const WideString& zip_name, const WideString& dest_dir, WideString& file_list) {
  NotBuiltYet();
}

bool TBaseFuncs::UnZipFile(const WideString& zip_name, const WideString& dest_dir, bool recreate_dirs) {
  NotBuiltYet();
}

bool TBaseFuncs::ZipFileListPwd(const WideString& file_list, const WideString& zip_name,
                                const WideString& password) {
  NotBuiltYet();
}

bool TBaseFuncs::UnZipFilePwd(const WideString& zip_name, const WideString& dest_dir, bool recreate_dirs,
                              const WideString& password) {
  NotBuiltYet();
}

std::string TBaseFuncs::GetGZCompressStr(const std::string& s) { NotBuiltYet(); }

bool TBaseFuncs::DecompressGZString(const std::string& s, std::string& r) { NotBuiltYet(); }

}  // namespace keelhall

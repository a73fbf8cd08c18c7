// TBaseFuncs: files, folders, system services and declaration files.
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/NotBuiltYet.h"

namespace keelhall {

WideString TBaseFuncs::NewTempFileName(const WideString& suffix) { NotBuiltYet(); }

WideString TBaseFuncs::CheckFolderPath(const WideString& path) { NotBuiltYet(); }

WideString TBaseFuncs::GetTempDir() { NotBuiltYet(); }

void TBaseFuncs::DeleteDirFull(const WideString& path) { NotBuiltYet(); }

int64_t TBaseFuncs::GetDiskFree(char drive) { NotBuiltYet(); }

int64_t TBaseFuncs::GetDiskSize(char drive) { NotBuiltYet(); }

void TBaseFuncs::ListLogicalDrives(const Ref<IStringsInf>& list) { NotBuiltYet(); }

bool TBaseFuncs::IsValidFileName(const WideString& name) { NotBuiltYet(); }

void TBaseFuncs::ClearDir(const WideString& path, bool recursive) { NotBuiltYet(); }

int TBaseFuncs::CopyDir(const WideString& source, const WideString& dest) { NotBuiltYet(); }

void TBaseFuncs::FindFiles(const WideString& folder, const Ref<IStringsInf>& list, const WideString& mask) {
  NotBuiltYet();
}

bool TBaseFuncs::IsFileInUse(const char* file_name) { NotBuiltYet(); }

bool TBaseFuncs::CheckExportFile(const WideString& file_name) { NotBuiltYet(); }

bool TBaseFuncs::GetUniqueFileName(WideString& file_name) { NotBuiltYet(); }

bool TBaseFuncs::IsFileInUseW(const wchar_t* file_name) { NotBuiltYet(); }

int TBaseFuncs::DeleteDirFullEx(const WideString& path) { NotBuiltYet(); }

int TBaseFuncs::RunAndWait(const WideString& cmd_line, uint16_t show_cmd) { NotBuiltYet(); }

bool TBaseFuncs::IsCapsLockOn() { NotBuiltYet(); }

bool TBaseFuncs::IsNumLockOn() { NotBuiltYet(); }

bool TBaseFuncs::IsScrollLockOn() { NotBuiltYet(); }

WideString TBaseFuncs::GetLocalIP() { NotBuiltYet(); }

void TBaseFuncs::IniEraseSection(const WideString& file_name, const WideString& section) { NotBuiltYet(); }

bool TBaseFuncs::IniSectionExists(const WideString& file_name, const WideString& section) { NotBuiltYet(); }

void TBaseFuncs::IniDeleteKey(const WideString& file_name, const WideString& section, const WideString& key) {
  NotBuiltYet();
}

WideString TBaseFuncs::IniReadString(const WideString& file_name, const WideString& section,
                                     const WideString& key, const WideString& fallback) {
  NotBuiltYet();
}

bool TBaseFuncs::IniWriteString(const WideString& file_name, const WideString& section, const WideString& key,
                                const WideString& value) {
  NotBuiltYet();
}

WideString TBaseFuncs::RegReadString(const WideString& key_path, const WideString& sub_key,
                                     const WideString& value_name, const WideString& fallback) {
  NotBuiltYet();
}

void TBaseFuncs::RegWriteString(const WideString& key_path, const WideString& sub_key,
                                const WideString& value_name, const WideString& value) {
  NotBuiltYet();
}

bool TBaseFuncs::GetClipboardText(WideString& r) { NotBuiltYet(); }

WideString TBaseFuncs::GetShellFolder(const WideString& name) { NotBuiltYet(); }

bool TBaseFuncs::KillAllProcessByFileName(const char* exe_name) { NotBuiltYet(); }

bool TBaseFuncs::FindProcessByFileName(const char* exe_name, int& process_id) { NotBuiltYet(); }

bool TBaseFuncs::RegisterComDll(const std::string& file_name) { NotBuiltYet(); }

WideString TBaseFuncs::GetMACAddress() { NotBuiltYet(); }

bool TBaseFuncs::MakeDeclareFile(const WideString& source, const WideString& dest) { NotBuiltYet(); }

void TBaseFuncs::GlobalAccessCall(int a, int b) { NotBuiltYet(); }

}  // namespace keelhall

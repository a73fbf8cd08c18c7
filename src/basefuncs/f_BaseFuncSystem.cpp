// TBaseFuncs: files, folders, system services and declaration files. Paths and command lines stay wide where
// they can: in GBK, a character that it lacks would become the wildcard "?". Paths end at their first NUL:
// the shell would read what follows as further paths, and a name joined on behind it would be lost.
#include "basefuncs/DeclareFiles.h"
#include "basefuncs/FileUtils.h"
#include "basefuncs/FolderTrees.h"
#include "basefuncs/Processes.h"
#include "basefuncs/Required.h"
#include "basefuncs/Settings.h"
#include "basefuncs/SystemInfo.h"
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/f_HostLink.h"
#include "rtl/Files.h"
#include "rtl/IniFile.h"
#include "rtl/Text.h"
#include "ui/f_MsgDlgBox.h"

namespace keelhall {

WideString TBaseFuncs::NewTempFileName(const WideString& suffix) { return keelhall::NewTempFileName(suffix); }

WideString TBaseFuncs::CheckFolderPath(const WideString& path) {
  return keelhall::CheckFolderPath(path.c_str());
}

WideString TBaseFuncs::GetTempDir() { return TempFolder(); }

void TBaseFuncs::DeleteDirFull(const WideString& path) { keelhall::DeleteDirFull(path.c_str()); }

int64_t TBaseFuncs::GetDiskFree(char drive) { return GetDiskSpace(drive).free; }

int64_t TBaseFuncs::GetDiskSize(char drive) { return GetDiskSpace(drive).size; }

void TBaseFuncs::ListLogicalDrives(const Ref<IStringsInf>& list) {
  keelhall::ListLogicalDrives(Required(list));
}

bool TBaseFuncs::IsValidFileName(const WideString& name) {
  return keelhall::IsValidFileName(ThroughGbk(name));
}

void TBaseFuncs::ClearDir(const WideString& path, bool recursive) {
  keelhall::ClearDir(path.c_str(), recursive);
}

int TBaseFuncs::CopyDir(const WideString& source, const WideString& dest) {
  return keelhall::CopyDir(source.c_str(), dest.c_str()) ? 1 : 0;
}

void TBaseFuncs::FindFiles(const WideString& folder, const Ref<IStringsInf>& list, const WideString& mask) {
  keelhall::FindFiles(folder.c_str(), Required(list), mask);
}

bool TBaseFuncs::IsFileInUse(const char* file_name) {
  return keelhall::IsFileInUse(FromGbk(TextOrEmpty(file_name)));
}

bool TBaseFuncs::CheckExportFile(const WideString& file_name) {
  return keelhall::CheckExportFile(file_name, [](int type, std::wstring_view text) {
    return ShowMessageByType(static_cast<TMsgDlgType>(type), text);
  });
}

bool TBaseFuncs::GetUniqueFileName(WideString& file_name) {
  file_name = UniqueFileName(file_name.c_str());
  return true;
}

bool TBaseFuncs::IsFileInUseW(const wchar_t* file_name) {
  return keelhall::IsFileInUse(TextOrEmpty(file_name));
}

int TBaseFuncs::DeleteDirFullEx(const WideString& path) { return keelhall::DeleteDirFullEx(path.c_str()); }

int TBaseFuncs::RunAndWait(const WideString& cmd_line, uint16_t show_cmd) {
  return keelhall::RunAndWait(cmd_line, show_cmd);
}

bool TBaseFuncs::IsCapsLockOn() { return IsKeyToggled(VK_CAPITAL); }

bool TBaseFuncs::IsNumLockOn() { return IsKeyToggled(VK_NUMLOCK); }

bool TBaseFuncs::IsScrollLockOn() { return IsKeyToggled(VK_SCROLL); }

WideString TBaseFuncs::GetLocalIP() { return keelhall::GetLocalIP(); }

void TBaseFuncs::IniEraseSection(const WideString& file_name, const WideString& section) {
  keelhall::IniEraseSection(file_name, ThroughGbk(section));
}

bool TBaseFuncs::IniSectionExists(const WideString& file_name, const WideString& section) {
  return keelhall::IniSectionExists(file_name, ThroughGbk(section));
}

void TBaseFuncs::IniDeleteKey(const WideString& file_name, const WideString& section, const WideString& key) {
  keelhall::IniDeleteKey(file_name, ThroughGbk(section), ThroughGbk(key));
}

WideString TBaseFuncs::IniReadString(const WideString& file_name, const WideString& section,
                                     const WideString& key, const WideString& fallback) {
  return keelhall::IniReadString(file_name, ThroughGbk(section), ThroughGbk(key), fallback);
}

bool TBaseFuncs::IniWriteString(const WideString& file_name, const WideString& section, const WideString& key,
                                const WideString& value) {
  TIniFile(file_name).WriteString(ThroughGbk(section), ThroughGbk(key), ThroughGbk(value));
  return true;
}

WideString TBaseFuncs::RegReadString(const WideString& key_path, const WideString& sub_key,
                                     const WideString& value_name, const WideString& fallback) {
  return keelhall::RegReadString(ThroughGbk(key_path) + ThroughGbk(sub_key), ThroughGbk(value_name),
                                 fallback);
}

void TBaseFuncs::RegWriteString(const WideString& key_path, const WideString& sub_key,
                                const WideString& value_name, const WideString& value) {
  keelhall::RegWriteString(ThroughGbk(key_path) + ThroughGbk(sub_key), ThroughGbk(value_name),
                           ThroughGbk(value));
}

bool TBaseFuncs::GetClipboardText(WideString& r) { return keelhall::GetClipboardText(r); }

WideString TBaseFuncs::GetShellFolder(const WideString& name) { return keelhall::GetShellFolder(name); }

bool TBaseFuncs::KillAllProcessByFileName(const char* exe_name) {
  return keelhall::KillAllProcessByFileName(FromGbk(TextOrEmpty(exe_name)));
}

bool TBaseFuncs::FindProcessByFileName(const char* exe_name, int& process_id) {
  const auto id = keelhall::FindProcessByFileName(FromGbk(TextOrEmpty(exe_name)));
  if (id) process_id = static_cast<int>(*id);
  return id.has_value();
}

bool TBaseFuncs::RegisterComDll(const std::string& file_name) {
  return keelhall::RegisterComDll(FromGbk(file_name));
}

WideString TBaseFuncs::GetMACAddress() { return keelhall::GetMACAddress(); }

bool TBaseFuncs::MakeDeclareFile(const WideString& source, const WideString& dest) {
  return keelhall::MakeDeclareFile(source.c_str(), dest.c_str());
}

void TBaseFuncs::GlobalAccessCall(int a, int b) { GetGlobalSystemInfo()->SetIntPair(a, b); }

}  // namespace keelhall

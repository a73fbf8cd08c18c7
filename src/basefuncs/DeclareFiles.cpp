#include "basefuncs/DeclareFiles.h"

#include "frame/f_HostLink.h"
#include "frame/f_Logging.h"
#include "rtl/Files.h"
#include "rtl/Text.h"

namespace keelhall {

bool MakeDeclareFile(std::wstring_view source_path, std::wstring_view dest_path) {
  constexpr int kDatMode = 1;
  // On purpose: a name that GBK cannot hold answers False and touches nothing.
  // The host works with GBK names. It could not use these, and the old file would go for nothing.
  if (ThroughGbk(source_path) != source_path || ThroughGbk(dest_path) != dest_path) return false;
  const std::wstring source = NormalPath(source_path);
  const std::wstring dest = NormalPath(dest_path);
  ForceDirectories(ExtractFilePath(dest));
  const bool as_dat = GetGlobalDeclareInfo()->GetDeclareFileMode() == kDatMode;
  const std::wstring target = as_dat ? ChangeFileExt(dest, L".dat") : dest;
  if (IsSameFile(source, target)) return false;
  // On purpose: a link in the old file's place stays unless it goes as a link; nothing is written through it.
  if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES && !RemoveEntry(target)) return false;

  WideString key;
  bool written;
  if (as_dat) {
    GetGlobalAccess()->GetAESKey(key);
    written = GetGlobalCryptService()->EncryptDeclareFileEx(source, target, key, 0);
  } else {
    GetGlobalAccess()->GetDeclareKey(key);
    written = GetGlobalCryptService()->EncryptDeclareFile(source, target, key, 0);
  }
  if (!written) DebugSend(L"组织申报文件失败，原因：总局加密失败。");
  return written;
}

}  // namespace keelhall

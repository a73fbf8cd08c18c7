#include "controls/trovRegIniFile.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TTrovRegIniFile::Class() {
  using Self = TTrovRegIniFile;
  static const TClassInfo info = Describe<Self, TComponent>(
      L"TTrovRegIniFile",
      {
          Property(L"Path", &Self::Path, &Self::SetPath),
          Property(L"PathType", &Self::PathType, &Self::SetPathType).Default(ptIniFile),
          Property(L"RegKey", &Self::RegKey, &Self::SetRegKey).Default(hkeyCurrentUser),
          Property(L"RegAccess", &Self::RegAccess, &Self::SetRegAccess).Default(TTrovRegAccess{keyAllAccess}),
      });
  return info;
}

}  // namespace keelhall

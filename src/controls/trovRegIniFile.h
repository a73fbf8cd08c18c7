// A component that says where a program keeps its settings: in an INI file or in the registry.
#pragma once

#include <string>
#include <type_traits>

#include "rtl/Component.h"

namespace keelhall {

KEELHALL_ENUM(TTrovPathType, ptIniFile, ptRegistry)
KEELHALL_ENUM(TTrovRegKey, hkeyClassesRoot, hkeyCurrentUser, hkeyLocalMachine, hkeyUsers, hkeyPerformanceData,
              hkeyCurrentConfig, hkeyDynData)
KEELHALL_ENUM(TTrovRegAccessKey, keyQueryValue, keySetValue, keyCreateSubKey, keyEnumerateSubKeys, keyNotify,
              keyCreateLink, keyRead, keyWrite, keyExecute, keyAllAccess)

using TTrovRegAccess = TSet<TTrovRegAccessKey>;

// It opens nothing itself.
class TTrovRegIniFile : public TComponent {
  KEELHALL_CLASS()

 public:
  const std::wstring& Path() const { return path_; }
  virtual void SetPath(const std::wstring& value) { Change(path_, value); }
  TTrovPathType PathType() const { return path_type_; }
  virtual void SetPathType(TTrovPathType value) { Change(path_type_, value); }
  TTrovRegKey RegKey() const { return reg_key_; }
  virtual void SetRegKey(TTrovRegKey value) { Change(reg_key_, value); }
  TTrovRegAccess RegAccess() const { return reg_access_; }
  virtual void SetRegAccess(TTrovRegAccess value) { Change(reg_access_, value); }

  // Set by every change, for whoever opens the storage to clear.
  bool SettingsChanged = true;

 private:
  template <class T>
  void Change(T& field, const std::type_identity_t<T>& value) {
    SettingsChanged |= field != value;
    field = value;
  }

  std::wstring path_;
  TTrovPathType path_type_ = ptIniFile;
  TTrovRegKey reg_key_ = hkeyCurrentUser;
  TTrovRegAccess reg_access_ = {keyAllAccess};
};

}  // namespace keelhall

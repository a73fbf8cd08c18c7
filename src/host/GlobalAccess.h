// A global-access object for any host: plain settings, and hooks where a host puts its own logic.
#pragma once

#include <functional>
#include <string>

#include "keelhall/f_GlobalAccessIntf.h"

namespace keelhall {

// A call of EncryptDeclareFile or, with Ex set, of EncryptDeclareFileEx.
struct TEncryptRequest {
  bool operator==(const TEncryptRequest&) const = default;

  bool Ex;
  std::wstring Source;
  std::wstring Dest;
  std::wstring Key;
  int Flag = 0;
};

class THostGlobalAccess final : public Implements<IGlobalAccess> {
 public:
  void GetCryptService(Ref<IGlobalCryptService>& service) override;
  void GetSystemInfo(Ref<IGlobalSystemInfo>& info) override;
  void GetDeclareInfo(Ref<IGlobalDeclareInfo>& info) override;
  void GetDeclareKey(WideString& key) override { key = DeclareKey; }
  void GetAESKey(WideString& key) override { key = AESKey; }

  std::wstring SystemCode;
  std::wstring DeclareKey;
  std::wstring AESKey;
  int DeclareFileMode = 0;

  // The tax authority's encryption goes here. This object has none, and says so.
  std::function<bool(const TEncryptRequest&)> OnEncryptDeclareFile = [](const TEncryptRequest&) {
    return false;
  };
  std::function<void(int a, int b)> OnSetIntPair = [](int, int) {};
};

}  // namespace keelhall

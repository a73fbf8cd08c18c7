#include "GlobalAccess.h"

namespace keelhall {
namespace {

// One of the object's three parts; it keeps the whole alive.
template <class I>
class TPart : public Implements<I> {
 public:
  explicit TPart(THostGlobalAccess* access) : access_(access) {}

 protected:
  const Ref<THostGlobalAccess> access_;
};

class TCryptService final : public TPart<IGlobalCryptService> {
 public:
  using TPart::TPart;

  bool EncryptDeclareFile(const WideString& source, const WideString& dest, const WideString& key,
                          int flag) override {
    return access_->OnEncryptDeclareFile({false, source.str(), dest.str(), key.str(), flag});
  }
  bool EncryptDeclareFileEx(const WideString& source, const WideString& dest, const WideString& key,
                            int flag) override {
    return access_->OnEncryptDeclareFile({true, source.str(), dest.str(), key.str(), flag});
  }
};

class TSystemInfo final : public TPart<IGlobalSystemInfo> {
 public:
  using TPart::TPart;

  void GetSystemCode(WideString& code) override { code = access_->SystemCode; }
  void SetIntPair(int a, int b) override { access_->OnSetIntPair(a, b); }
};

class TDeclareInfo final : public TPart<IGlobalDeclareInfo> {
 public:
  using TPart::TPart;

  int GetDeclareFileMode() override { return access_->DeclareFileMode; }
};

}  // namespace

void THostGlobalAccess::GetCryptService(Ref<IGlobalCryptService>& service) {
  service = MakeRef<TCryptService>(this);
}

void THostGlobalAccess::GetSystemInfo(Ref<IGlobalSystemInfo>& info) { info = MakeRef<TSystemInfo>(this); }

void THostGlobalAccess::GetDeclareInfo(Ref<IGlobalDeclareInfo>& info) { info = MakeRef<TDeclareInfo>(this); }

}  // namespace keelhall

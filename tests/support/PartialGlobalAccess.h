// A host's global-access object that lacks some of its parts: their getters answer null.
#pragma once

#include <utility>

#include "host/GlobalAccess.h"

namespace keelhall {

// Passes every other call to the whole object. Register it with the factory before the library first asks.
class TPartialGlobalAccess final : public Implements<IGlobalAccess> {
 public:
  explicit TPartialGlobalAccess(Ref<IGlobalAccess> whole) : whole_(std::move(whole)) {}

  void GetCryptService(Ref<IGlobalCryptService>& service) override {
    service = nullptr;
    if (HasCryptService) whole_->GetCryptService(service);
  }
  void GetSystemInfo(Ref<IGlobalSystemInfo>& info) override {
    info = nullptr;
    if (HasSystemInfo) whole_->GetSystemInfo(info);
  }
  void GetDeclareInfo(Ref<IGlobalDeclareInfo>& info) override {
    info = nullptr;
    if (HasDeclareInfo) whole_->GetDeclareInfo(info);
  }
  void GetDeclareKey(WideString& key) override { whole_->GetDeclareKey(key); }
  void GetAESKey(WideString& key) override { whole_->GetAESKey(key); }

  bool HasCryptService = true;
  bool HasSystemInfo = true;
  bool HasDeclareInfo = true;

 private:
  const Ref<IGlobalAccess> whole_;
};

}  // namespace keelhall

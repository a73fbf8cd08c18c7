// A service factory for any host: the class lists, and the objects that host and library share.
#pragma once

#include <map>
#include <set>
#include <string>

#include "keelhall/f_GlobalAccessIntf.h"
#include "keelhall/f_ServiceIntf.h"

namespace keelhall {

class THostFactory : public Implements<IServiceFactory> {
 public:
  THostFactory(Ref<IDebugger> debugger, Ref<IGlobalAccess> global_access);

  void GetRegistry(Ref<IHostRegistry>& registry) override { registry = registry_; }
  void GetDebugger(Ref<IDebugger>& debugger) override { debugger = debugger_; }
  void FindSingleton(const GUID& iid, Ref<IInterface>& object) override;
  void FindNamedInstance(const GUID& iid, const WideString& name, Ref<IInterface>& object) override;
  void RegisterSingleton(const GUID& iid, const Ref<IInterface>& object) override;
  void RegisterNamedInstance(const GUID& iid, const WideString& name, const Ref<IInterface>& object) override;
  void RegisterIntfVar(void* address) override { intf_vars_.insert(address); }
  bool IsIntfVarRegistered(void* address) override { return intf_vars_.contains(address); }
  bool CreateSingleton(const WideString& class_id, const GUID& iid, Ref<IInterface>& object) override;
  bool CreateNamedInstance(const WideString& class_id, const GUID& iid, const WideString& name,
                           Ref<IInterface>& object) override;

  // Drops every registered object. Their code may be the library's, so this precedes its unloading.
  void ReleaseInstances();

 private:
  const Ref<IHostRegistry> registry_;
  const Ref<IDebugger> debugger_;
  const Ref<IGlobalAccess> global_access_;
  // By the GUID's text and the name; a singleton's name is empty.
  std::map<std::wstring, Ref<IInterface>> instances_;
  std::set<void*> intf_vars_;
};

}  // namespace keelhall

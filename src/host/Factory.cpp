#include "Factory.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace keelhall {
namespace {

class TNamedClassList final : public Implements<INamedClassList> {
 public:
  const TServiceClass* GetObject(int index) override { return entries_.at(index).service_class; }
  void SetObject(int index, const TServiceClass* service_class) override {
    entries_.at(index).service_class = service_class;
  }
  void AddObject(const WideString& name, const TServiceClass* service_class) override {
    entries_.push_back({name, service_class});
  }
  int IndexOf(const WideString& name) override {
    const auto found = std::ranges::find(entries_, name, &TEntry::name);
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
  }
  void Delete(int index) override { entries_.erase(entries_.begin() + index); }

 private:
  struct TEntry {
    WideString name;
    const TServiceClass* service_class;
  };
  std::vector<TEntry> entries_;
};

class TRegistry final : public Implements<IHostRegistry> {
 public:
  void GetNamedClassList(int list_id, Ref<INamedClassList>& list) override {
    if (!lists_.contains(list_id)) lists_[list_id] = MakeRef<TNamedClassList>();
    list = lists_[list_id];
  }

 private:
  std::map<int, Ref<INamedClassList>> lists_;
};

std::wstring InstanceKey(const GUID& iid, const WideString& name) { return GuidToString(iid) + name.str(); }

}  // namespace

THostFactory::THostFactory(Ref<IDebugger> debugger, Ref<IGlobalAccess> global_access)
    : registry_(MakeRef<TRegistry>()),
      debugger_(std::move(debugger)),
      global_access_(std::move(global_access)) {}

void THostFactory::FindSingleton(const GUID& iid, Ref<IInterface>& object) {
  FindNamedInstance(iid, {}, object);
}

void THostFactory::FindNamedInstance(const GUID& iid, const WideString& name, Ref<IInterface>& object) {
  const auto found = instances_.find(InstanceKey(iid, name));
  object = found == instances_.end() ? nullptr : found->second;
}

void THostFactory::RegisterSingleton(const GUID& iid, const Ref<IInterface>& object) {
  RegisterNamedInstance(iid, {}, object);
}

void THostFactory::RegisterNamedInstance(const GUID& iid, const WideString& name,
                                         const Ref<IInterface>& object) {
  instances_[InstanceKey(iid, name)] = object;
}

bool THostFactory::CreateSingleton(const WideString& class_id, const GUID& iid, Ref<IInterface>& object) {
  if (iid != IGlobalAccess::kIID) return CreateNamedInstance(class_id, iid, {}, object);
  object = global_access_;
  return static_cast<bool>(object);
}

bool THostFactory::CreateNamedInstance(const WideString& class_id, const GUID&, const WideString&,
                                       Ref<IInterface>& object) {
  Ref<INamedClassList> classes;
  registry_->GetNamedClassList(kServiceClassListId, classes);
  const int index = classes->IndexOf(class_id);
  object = index < 0 ? nullptr : classes->GetObject(index)->Create();
  return static_cast<bool>(object);
}

void THostFactory::ReleaseInstances() {
  // A dying object may still ask the factory for others, so the map is empty before the first one goes.
  const auto released = std::exchange(instances_, {});
  intf_vars_.clear();
}

}  // namespace keelhall

#include "frame/f_HostLink.h"

#include "frame/f_BusinessIntf.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr wchar_t kDefaultName[] = L"Default";

TFactoryGetterRec factory_getter;

// Not counted: the host keeps both alive, and decides when they go.
IBaseFuncs* default_base_funcs = nullptr;
IGlobalAccess* global_access = nullptr;

// Asked in the other character set than a class was registered in, Windows gives a handle in place of the
// window procedure: a 16-bit number behind 0xFFFF.
bool IsProcedureHandle(WNDPROC procedure) {
  const uintptr_t high = reinterpret_cast<uintptr_t>(procedure) >> 16;
  return high == 0xFFFF || high == UINTPTR_MAX >> 16;
}

const TFactoryGetterRec* FindFactoryGetter() {
  WNDCLASSW wide;
  if (!GetClassInfoW(LibraryModule(), kServiceLibraryClass, &wide)) return nullptr;
  WNDPROC procedure = wide.lpfnWndProc;
  if (IsProcedureHandle(procedure)) {
    WNDCLASSA ansi;
    if (!GetClassInfoA(LibraryModule(), ToGbk(kServiceLibraryClass).c_str(), &ansi)) return nullptr;
    procedure = ansi.lpfnWndProc;
  }
  return reinterpret_cast<const TFactoryGetterRec*>(procedure);
}

Ref<IBaseFuncs> FindOrCreateDefaultBaseFuncs(IServiceFactory& factory) {
  const GUID& iid = IBaseFuncs::kIID;
  Ref<IInterface> object;
  factory.FindNamedInstance(iid, kDefaultName, object);
  if (!object) {
    if (!factory.CreateNamedInstance(GuidToString(iid), iid, kDefaultName, object)) return nullptr;
    factory.RegisterNamedInstance(iid, kDefaultName, object);
  }
  return object.As<IBaseFuncs>();
}

Ref<IGlobalAccess> FindOrCreateGlobalAccess(IServiceFactory& factory) {
  const GUID& iid = IGlobalAccess::kIID;
  Ref<IInterface> object;
  factory.FindSingleton(iid, object);
  if (!object) {
    if (!factory.CreateSingleton(GuidToString(iid), iid, object)) return nullptr;
    factory.RegisterSingleton(iid, object);
  }
  return object.As<IGlobalAccess>();
}

// The host's getters answer through an out argument.
template <class Owner, class Part>
Ref<Part> PartOf(const Ref<Owner>& owner, void (Owner::*getter)(Ref<Part>&)) {
  Ref<Part> part;
  if (owner) (*owner.*getter)(part);
  return part;
}

// A call through a part that the host lacks would end its process, which no handler could stop.
template <class Part>
Ref<Part> PartOfGlobalAccess(void (IGlobalAccess::*getter)(Ref<Part>&), const wchar_t* missing) {
  Ref<Part> part = PartOf(GetGlobalAccess(), getter);
  if (!part) throw Exception(missing);
  return part;
}

}  // namespace

Ref<IServiceFactory> GetServiceFactory() {
  if (!factory_getter.GetFactory) {
    if (const TFactoryGetterRec* getter = FindFactoryGetter()) factory_getter = *getter;
  }
  Ref<IServiceFactory> factory;
  if (factory_getter.GetFactory) factory_getter.GetFactory(factory);
  return factory;
}

Ref<IHostRegistry> GetHostRegistry() { return PartOf(GetServiceFactory(), &IServiceFactory::GetRegistry); }

Ref<IDebugger> GetDebugger() { return PartOf(GetServiceFactory(), &IServiceFactory::GetDebugger); }

bool IsHostPresent() { return static_cast<bool>(GetServiceFactory()); }

Ref<IBaseFuncs> GetDefaultBaseFuncs() {
  if (default_base_funcs) return default_base_funcs;

  const Ref<IServiceFactory> factory = GetServiceFactory();
  Ref<IBaseFuncs> funcs = factory ? FindOrCreateDefaultBaseFuncs(*factory) : nullptr;
  if (!funcs) throw Exception(L"创建公共函数集组件接口失败！");
  default_base_funcs = funcs.get();
  return funcs;
}

Ref<IGlobalAccess> GetGlobalAccess() {
  if (global_access) return global_access;

  const Ref<IServiceFactory> factory = GetServiceFactory();
  Ref<IGlobalAccess> access = factory ? FindOrCreateGlobalAccess(*factory) : nullptr;
  if (!access) throw Exception(L"创建全局访问接口失败！");
  global_access = access.get();
  if (!factory->IsIntfVarRegistered(&global_access)) factory->RegisterIntfVar(&global_access);
  return access;
}

// On purpose: a part that the host answers null for is a named error, not a null to call later.
Ref<IGlobalCryptService> GetGlobalCryptService() {
  return PartOfGlobalAccess(&IGlobalAccess::GetCryptService, L"获取全局加密服务接口失败！");
}

Ref<IGlobalSystemInfo> GetGlobalSystemInfo() {
  return PartOfGlobalAccess(&IGlobalAccess::GetSystemInfo, L"获取全局系统信息接口失败！");
}

Ref<IGlobalDeclareInfo> GetGlobalDeclareInfo() {
  return PartOfGlobalAccess(&IGlobalAccess::GetDeclareInfo, L"获取全局申报信息接口失败！");
}

// On purpose: the cache forgets the object as it dies, so no shut-down code finds it dangling.
void ForgetDefaultBaseFuncs(const IBaseFuncs* funcs) {
  if (default_base_funcs == funcs) default_base_funcs = nullptr;
}

void FinalizeHostLink() {
  global_access = nullptr;
  default_base_funcs = nullptr;
  factory_getter = {};
}

}  // namespace keelhall

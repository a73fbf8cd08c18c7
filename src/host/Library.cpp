#include "Library.h"

#include "rtl/Files.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

template <class Function>
void Bind(Function& function, HMODULE module, const char* name) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  if (function) return;
  const DWORD error = GetLastError();
  throw EOSError(error, L"Keelhall.dll has no function " + FromUtf8(name));
}

}  // namespace

TLibraryModule::TLibraryModule() {
  const std::wstring folder = ExeFolder();
  module_.reset(LoadLibraryW((folder + L"Keelhall.dll").c_str()));
  if (!module_) {
    const DWORD error = GetLastError();
    throw EOSError(error, L"Cannot load Keelhall.dll from " + folder);
  }
  Bind(SetAppHandle, Handle(), "SetAppHandle_50F165E61988");
  Bind(SetServiceFactory, Handle(), "SetServiceFactory_50F165E61988");
  Bind(services_init_, Handle(), "ServicesInit_50F165E61988");
  Bind(get_service_class_, Handle(), "GetServiceClass_50F165E61988");
  Bind(NewBaseFuncs, Handle(), "NewBaseFuncs");
  Bind(ServicesFinal, Handle(), "ServicesFinal_50F165E61988");
}

TLibraryModule::~TLibraryModule() {
  // An exception on its way may be the library's, and needs the library's code until it has been handled.
  if (std::uncaught_exceptions() > exceptions_at_load_) module_.release();
}

TLibrary::TLibrary(THost& host, HWND app_handle) : host_(host) {
  if (app_handle) SetAppHandle(app_handle);
  ServicesInit(L"SERVICEDLL=" + ModuleFileName(Handle()) + L";");
}

TLibrary::~TLibrary() {
  ServicesFinal();
  host_.Factory->ReleaseInstances();
}

Ref<IBaseFuncs> TLibrary::DefaultBaseFuncs() const {
  Ref<IInterface> object;
  host_.Factory->FindNamedInstance(IBaseFuncs::kIID, L"Default", object);
  if (!object) {
    object = Create(IBaseFuncs::kIID);
    host_.Factory->RegisterNamedInstance(IBaseFuncs::kIID, L"Default", object);
  }
  return object.As<IBaseFuncs>();
}

Ref<IInterface> TLibrary::Create(const GUID& iid) const {
  WideString error;
  const TServiceClass* service_class = GetServiceClass(GuidToString(iid), error);
  if (!service_class) throw Exception(error.str());
  return service_class->Create();
}

}  // namespace keelhall

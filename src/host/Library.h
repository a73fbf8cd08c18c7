// Keelhall.dll, as a host loads, starts, uses and unloads it.
#pragma once

#include <exception>

#include "Host.h"
#include "keelhall/keelhall.h"
#include "rtl/Handles.h"

namespace keelhall {

// The loaded module, from the program's folder, with its six functions. A library that is missing there, or
// lacks one of them, raises EOSError with the file, the folder or the function in its message.
class TLibraryModule {
 public:
  TLibraryModule();
  ~TLibraryModule();

  HMODULE Handle() const { return module_.get(); }

  decltype(&SetAppHandle_50F165E61988) SetAppHandle;
  decltype(&SetServiceFactory_50F165E61988) SetServiceFactory;
  decltype(&keelhall::NewBaseFuncs) NewBaseFuncs;
  decltype(&ServicesFinal_50F165E61988) ServicesFinal;

  // These two take the BSTR itself, which a WideString holds.
  void ServicesInit(const WideString& params) const { services_init_(params.bstr()); }
  const TServiceClass* GetServiceClass(const WideString& class_name, WideString& error_text) const {
    return get_service_class_(class_name.bstr(), error_text);
  }

 private:
  decltype(&ServicesInit_50F165E61988) services_init_;
  decltype(&GetServiceClass_50F165E61988) get_service_class_;
  unique_hmodule module_;
  const int exceptions_at_load_ = std::uncaught_exceptions();
};

// The library with its services running. Every interface from it must be released before it ends.
class TLibrary : public TLibraryModule {
 public:
  explicit TLibrary(THost& host, HWND app_handle = nullptr);
  ~TLibrary();

  // A new object of the service with that interface.
  template <class I>
  Ref<I> Create() const {
    return Create(I::kIID).template As<I>();
  }

  // The base-functions object that the library uses itself. Its stores are those that the dialogs publish to.
  Ref<IBaseFuncs> DefaultBaseFuncs() const;

 private:
  Ref<IInterface> Create(const GUID& iid) const;

  THost& host_;
};

}  // namespace keelhall

// The host's service factory, and the window class through which the library finds it.
#pragma once

#include "keelhall/f_DebugIntf.h"
#include "keelhall/f_ListIntf.h"

namespace keelhall {

// The identifier of the list that holds the service classes.
inline constexpr int kServiceClassListId = 389;

struct IHostRegistry : IInterface {
  // The same list every time for one identifier.
  virtual void GetNamedClassList(int ListId, Ref<INamedClassList>& List) = 0;
};

// The library caches two registered objects without counting. The "Default" base-functions object it forgets
// as that dies, which has to be before the library is unloaded, since its code is the library's. The
// global-access object it keeps until it is unloaded, so the host keeps that alive until FreeLibrary has
// returned.
struct IServiceFactory : IInterface {
  static constexpr GUID kIID = Guid("{B822F3A3-8EEF-4176-A790-35A9112982E5}");

  // Never null.
  virtual void GetRegistry(Ref<IHostRegistry>& Registry) = 0;
  // Never null.
  virtual void GetDebugger(Ref<IDebugger>& Debugger) = 0;
  // The registered object, or null.
  virtual void FindSingleton(const GUID& IID, Ref<IInterface>& Obj) = 0;
  // The object registered under the name, or null.
  virtual void FindNamedInstance(const GUID& IID, const WideString& Name, Ref<IInterface>& Obj) = 0;
  // From now on FindSingleton gives the object.
  virtual void RegisterSingleton(const GUID& IID, const Ref<IInterface>& Obj) = 0;
  // From now on FindNamedInstance gives the object.
  virtual void RegisterNamedInstance(const GUID& IID, const WideString& Name, const Ref<IInterface>& Obj) = 0;
  // The address of an uncounted interface pointer that the library keeps; valid until it is unloaded.
  virtual void RegisterIntfVar(void* Address) = 0;
  // Whether that address has been handed over.
  virtual bool IsIntfVarRegistered(void* Address) = 0;
  // A new object that answers IID, or false. ClassId is the name of its class in the service-class list.
  virtual bool CreateSingleton(const WideString& ClassId, const GUID& IID, Ref<IInterface>& Obj) = 0;
  // The same for an object that is to be registered under a name.
  virtual bool CreateNamedInstance(const WideString& ClassId, const GUID& IID, const WideString& Name,
                                   Ref<IInterface>& Obj) = 0;
};

// The host registers a window class of this name with CS_GLOBALCLASS. Its window procedure is no code but the
// address of a TFactoryGetterRec, so no window of the class may be created.
// Kept: "servcie" is how every host spells the class.
inline constexpr wchar_t kServiceLibraryClass[] = L"_com.corvana.servcie.nva.servicelibraryclass";

struct TFactoryGetterRec {
  // Stores the factory, or null. The library remembers this function until it is unloaded.
  void(__stdcall* GetFactory)(Ref<IServiceFactory>& Factory);
  // The host's own; the library does not use it.
  void* Data;
};

}  // namespace keelhall

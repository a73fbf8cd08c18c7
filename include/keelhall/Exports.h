// The six functions of Keelhall.dll, in the order in which a host calls them. Before it unloads the library,
// a host releases every interface from it and finishes handling every exception that it raised.
#pragma once

#include "keelhall/f_BusinessIntf.h"
#include "rtl/Interface.h"
#include "rtl/WideString.h"
#include "rtl/Win32.h"

#include <wtypes.h>

namespace keelhall {

struct IBaseFuncs;

extern "C" {

// Kept: a text comes as the BSTR itself and ErrorText as the address of one, as hosts pass them.
// Kept: the suffix _50F165E61988 of five names, which hosts look up by name.

// Ordinal 5. Makes the library's windows belong to the host's application window, until it is unloaded.
void __stdcall SetAppHandle_50F165E61988(HWND Handle);

// Ordinal 4. Has no effect: the library finds the factory through kServiceLibraryClass.
void __stdcall SetServiceFactory_50F165E61988(void* Factory);

// Ordinal 3. Registers the service classes with the host. Params, a BSTR, is "KEY=value;" pairs; the one key
// is SERVICEDLL, the library's path. Never raises.
void __stdcall ServicesInit_50F165E61988(BSTR Params);

// Ordinal 1. The class registered under ClassName, a BSTR with GuidToString of a service's kIID, or null and
// the reason. ErrorText is the address of the caller's BSTR variable, which is freed and replaced.
const TServiceClass* __stdcall GetServiceClass_50F165E61988(BSTR ClassName, WideString& ErrorText);

// Ordinal 6. A new base-functions object, without the registry.
void __stdcall NewBaseFuncs(Ref<IBaseFuncs>& Funcs);

// Ordinal 2. Unregisters the service classes. Never raises.
void __stdcall ServicesFinal_50F165E61988();
}

}  // namespace keelhall

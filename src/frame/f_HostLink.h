// The way from the library to its host: the host's service factory, and the objects that the two share.
#pragma once

#include "keelhall/f_BaseFuncIntf.h"
#include "keelhall/f_GlobalAccessIntf.h"
#include "keelhall/f_ServiceIntf.h"

namespace keelhall {

// All three are null while no host has published a factory.
Ref<IServiceFactory> GetServiceFactory();
Ref<IHostRegistry> GetHostRegistry();
Ref<IDebugger> GetDebugger();

bool IsHostPresent();

// The base-functions object that the host keeps under the name "Default", and the host's global-access
// object. Each is created through the host on first use; without a host, or when it refuses, they raise.
// The three parts of the global-access object raise too when the host answers null for one.
Ref<IBaseFuncs> GetDefaultBaseFuncs();
Ref<IGlobalAccess> GetGlobalAccess();
Ref<IGlobalCryptService> GetGlobalCryptService();
Ref<IGlobalSystemInfo> GetGlobalSystemInfo();
Ref<IGlobalDeclareInfo> GetGlobalDeclareInfo();

// Called by a base-functions object as it dies. A host has to drop the default one before it unloads the
// library, and what runs after that must not find it here.
void ForgetDefaultBaseFuncs(const IBaseFuncs* funcs);

void FinalizeHostLink();

}  // namespace keelhall

// The host's side of the contract: its objects, published where the library looks for them.
#pragma once

#include "Arguments.h"
#include "Debugger.h"
#include "Factory.h"
#include "GlobalAccess.h"

namespace keelhall {

// A process has one at a time, and it outlives the library.
class THost {
 public:
  THost();
  THost(const THost&) = delete;
  THost& operator=(const THost&) = delete;
  ~THost();

  const Ref<THostDebugger> Debugger = MakeRef<THostDebugger>();
  const Ref<THostGlobalAccess> GlobalAccess = MakeRef<THostGlobalAccess>();
  Ref<THostFactory> Factory = MakeRef<THostFactory>(Debugger, GlobalAccess);
};

}  // namespace keelhall

// For the benchmarks of the library's windows, which link keelhall_host.
#pragma once

#include <functional>

#include "gui/Application.h"
#include "gui/Timer.h"
#include "host/Library.h"

namespace keelhall::bench {

// Loads the library as a host does, for as long as `measure` runs.
inline void WithUIService(const std::function<void(IUIService&)>& measure) {
  THost host;
  const TLibrary library(host);
  measure(*library.Create<IUIService>());
}

// Idles as a host does, so that only the windows' own work uses the processor.
inline void HandleMessagesFor(int milliseconds) {
  bool over = false;
  TTimer timer;
  timer.SetInterval(milliseconds);
  timer.OnTimer = [&](TObject*) { over = true; };
  while (!over) Application().HandleMessage();
}

}  // namespace keelhall::bench

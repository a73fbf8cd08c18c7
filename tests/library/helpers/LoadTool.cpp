// Loads Keelhall.dll from beside it as a host does, and prints "loaded" or the failure's message.
#include <cstdio>
#include <exception>

#include "host/Library.h"

int wmain() {
  try {
    const keelhall::TLibraryModule module;
    std::puts("loaded");
    return 0;
  } catch (const std::exception& error) {
    std::puts(error.what());
    return 1;
  }
}

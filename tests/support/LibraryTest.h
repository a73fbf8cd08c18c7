// A fixture that runs the built Keelhall.dll under the package's host objects.
#pragma once

#include "host/Library.h"
#include "support/HostTest.h"

namespace keelhall {

class TLibraryTest : public THostTest {
 protected:
  // The one UI service of this test, created on first use.
  IUIService& UI() {
    if (!ui_) ui_ = library_.Create<IUIService>();
    return *ui_;
  }

  const TLibrary library_{host_};
  // The "Default" object, which the library's own code uses too.
  const Ref<IBaseFuncs> funcs_ = library_.DefaultBaseFuncs();

 private:
  Ref<IUIService> ui_;
};

}  // namespace keelhall

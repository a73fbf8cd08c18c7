// The objects through which the host drives the progress, wait and result-list windows. Each owns a window.
#pragma once

#include "keelhall/f_UIIntf.h"

namespace keelhall {

Ref<IProgressView> NewProgressView();
Ref<ISplashView> NewSplashView();
Ref<IResultListView> NewResultListView();

}  // namespace keelhall

// Which thread is the process's main thread.
#pragma once

namespace keelhall {

// True on the thread that loaded the runtime: the first one, since a host links the runtime.
bool IsMainThread();

}  // namespace keelhall

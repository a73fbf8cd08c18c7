#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "support/LibraryTest.h"

namespace keelhall {
namespace {

using GlobalLock = TLibraryTest;
using namespace std::chrono_literals;

TEST_F(GlobalLock, AWaiterGetsInOnlyAfterTheHoldersLastUnlock) {
  funcs_->UnlockGlobal();  // on a free lock, which must not count
  for (int level = 0; level < 3; ++level) funcs_->LockGlobal();

  const auto other_object = library_.Create<IBaseFuncs>();
  std::atomic<int> unlocked = 0;
  std::atomic<bool> asking = false;
  auto waiter = std::async(std::launch::async, [&] {
    asking = true;
    other_object->LockGlobal();
    const int seen = unlocked;
    other_object->UnlockGlobal();
    return seen;
  });
  while (!asking) std::this_thread::yield();
  for (int level = 0; level < 3; ++level) {
    // Time for a lock that let go too soon to let the waiter in; the verdict is what the waiter saw.
    waiter.wait_for(50ms);
    ++unlocked;
    funcs_->UnlockGlobal();
  }
  EXPECT_EQ(waiter.get(), 3);
}

TEST_F(GlobalLock, KeepsThreadsApart) {
  int total = 0;
  const auto count = [&] {
    for (int i = 0; i < 200; ++i) {
      funcs_->LockGlobal();
      const int seen = total;
      funcs_->LockGlobal();
      funcs_->UnlockGlobal();
      std::this_thread::yield();
      total = seen + 1;
      funcs_->UnlockGlobal();
    }
  };
  {
    const std::jthread threads[] = {std::jthread(count), std::jthread(count), std::jthread(count)};
    count();
  }
  EXPECT_EQ(total, 800);
}

// The holder lets go only when the main thread has handled a message, so a plain wait would hang.
TEST_F(GlobalLock, TheMainThreadHandlesMessagesWhileItWaits) {
  const unique_hwnd window(
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
  std::promise<void> held;
  const std::jthread holder([&] {
    funcs_->LockGlobal();
    held.set_value();
    PostMessageW(window.get(), WM_CLOSE, 0, 0);
    while (IsWindow(window.get())) Sleep(1);
    funcs_->UnlockGlobal();
  });
  held.get_future().wait();

  funcs_->LockGlobal();
  EXPECT_FALSE(IsWindow(window.get()));
  funcs_->UnlockGlobal();
}

}  // namespace
}  // namespace keelhall

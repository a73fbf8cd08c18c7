// Owners of Win32 handles, and guards that restore state at the end of a scope.
#pragma once

#include <type_traits>
#include <utility>

#include "rtl/Win32.h"

namespace keelhall {

// How many handles the owners of the whole process hold now. A count that grows is a leak.
long LiveHandleCount();

namespace detail {
void CountHandles(long change);
}

// Owns a handle that the function Close gives back. Null and INVALID_HANDLE_VALUE both mean "none".
template <class Handle, auto Close>
class unique_handle {
 public:
  unique_handle() = default;
  explicit unique_handle(Handle handle) { reset(handle); }
  unique_handle(unique_handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  unique_handle& operator=(unique_handle&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~unique_handle() { reset(); }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  Handle release() {
    if (handle_) detail::CountHandles(-1);
    return std::exchange(handle_, nullptr);
  }

  // Keeps the thread's last error, so that `reset(CreateFileW(...))` can be followed by GetLastError.
  void reset(Handle handle = nullptr) {
    if (Handle old = release()) {
      const DWORD error = GetLastError();
      Close(old);
      SetLastError(error);
    }
    if (!handle || static_cast<const void*>(handle) == INVALID_HANDLE_VALUE) return;
    handle_ = handle;
    detail::CountHandles(+1);
  }

  // For an out argument: `RegOpenKeyExW(..., key.put())`. The owner takes over at the end of the statement.
  auto put() {
    struct Receiver {
      unique_handle& owner;
      Handle handle = nullptr;
      operator Handle*() { return &handle; }
      ~Receiver() { owner.reset(handle); }
    };
    return Receiver{*this};
  }

 private:
  Handle handle_ = nullptr;
};

using unique_kernel_handle = unique_handle<HANDLE, CloseHandle>;
using unique_hfind = unique_handle<HANDLE, FindClose>;
using unique_hkey = unique_handle<HKEY, RegCloseKey>;
using unique_hmodule = unique_handle<HMODULE, FreeLibrary>;
using unique_mapview = unique_handle<void*, UnmapViewOfFile>;
using unique_hwnd = unique_handle<HWND, DestroyWindow>;
using unique_hmenu = unique_handle<HMENU, DestroyMenu>;
using unique_hdc = unique_handle<HDC, DeleteDC>;
using unique_hbitmap = unique_handle<HBITMAP, DeleteObject>;
using unique_hbrush = unique_handle<HBRUSH, DeleteObject>;
using unique_hfont = unique_handle<HFONT, DeleteObject>;
using unique_hpen = unique_handle<HPEN, DeleteObject>;
using unique_hrgn = unique_handle<HRGN, DeleteObject>;

// Runs a function when the scope ends, however it ends: `ScopeExit unlock([&] { Unlock(); });`.
// The function may throw only while no other exception is on its way.
template <class Function>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Function function) : function_(std::move(function)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() noexcept(false) {
    if (armed_) function_();
  }

  void Dismiss() { armed_ = false; }

 private:
  Function function_;
  bool armed_ = true;
};

// Gives a variable a value until the scope ends: `ScopedValue painting(painting_, true);`.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(saved_); }

 private:
  T& variable_;
  T saved_;
};

}  // namespace keelhall

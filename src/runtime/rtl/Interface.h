// Reference-counted interfaces: their root, the counted pointer, and what implements them.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "rtl/Types.h"
#include "rtl/Win32.h"

namespace keelhall {

// Reads "{D5316A9B-D4F8-4416-9E58-8C82FBBF2141}" at compile time.
consteval GUID Guid(const char (&text)[39]) {
  const auto hex = [&](int at, int digits) {
    unsigned long value = 0;
    for (char c : std::string_view(text + at, digits))
      value = value * 16 + (c <= '9' ? c - '0' : c - 'A' + 10);
    return value;
  };
  GUID guid{hex(1, 8), static_cast<WORD>(hex(10, 4)), static_cast<WORD>(hex(15, 4)), {}};
  for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<BYTE>(hex((i < 2 ? 20 : 21) + 2 * i, 2));
  return guid;
}

// The form that Guid reads: upper case, with braces.
std::wstring GuidToString(const GUID& guid);

// Slots 0 to 2 of every interface. An interface adds pure virtual functions in slot order, and its own kIID.
struct IInterface {
  static constexpr GUID kIID = Guid("{00000000-0000-0000-C000-000000000046}");

  // S_OK and a counted pointer, or E_NOINTERFACE and null.
  virtual HRESULT __stdcall QueryInterface(const GUID& IID, void** Obj) = 0;
  // Both answer the new count; the object is destroyed at 0.
  virtual int __stdcall _AddRef() = 0;
  virtual int __stdcall _Release() = 0;

 protected:
  ~IInterface() = default;
};

// A counted pointer to an interface or to an object that implements one.
template <class I>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(I* pointer) : pointer_(pointer) {
    if (pointer_) pointer_->_AddRef();
  }
  template <std::derived_from<I> Other>
  Ref(const Ref<Other>& other) : Ref(other.get()) {}
  Ref(const Ref& other) : Ref(other.pointer_) {}
  Ref(Ref&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~Ref() {
    if (pointer_) pointer_->_Release();
  }

  // Takes over a reference that has been counted already.
  static Ref Adopt(I* pointer) {
    Ref result;
    result.pointer_ = pointer;
    return result;
  }

  I* get() const { return pointer_; }
  I* operator->() const { return pointer_; }
  I& operator*() const { return *pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  bool operator==(const Ref&) const = default;

  // Another interface of the same object; null when it has none, or when this is null.
  template <class Other>
  Ref<Other> As() const {
    void* other = nullptr;
    if (pointer_) pointer_->QueryInterface(Other::kIID, &other);
    return Ref<Other>::Adopt(static_cast<Other*>(other));
  }

 private:
  I* pointer_ = nullptr;
};

// The count of an object that lives as long as references to it do. The count starts at 1, which MakeRef
// takes over, so that a reference taken and dropped in a constructor does not destroy the object.
template <std::derived_from<TObject> Base>
class RefCounted : public Base {
 public:
  using Base::Base;

  HRESULT QueryInterface(const GUID&, void** obj) {
    *obj = nullptr;
    return E_NOINTERFACE;
  }
  int _AddRef() { return ++ref_count_; }
  int _Release() {
    const int count = --ref_count_;
    if (count == 0) Destroy();
    return count;
  }
  int RefCount() const { return ref_count_; }

 private:
  // Out of line, or GCC takes every later use of another reference for a use after free.
  [[gnu::noinline]] void Destroy() { delete this; }

  std::atomic<int> ref_count_ = 1;
};

// Adds an interface to a counted class: `class TBaseFuncs : public Implements<IBaseFuncs, TBusinessObject>`.
template <class I, class Base = RefCounted<TObject>>
class Implements : public Base, public I {
 public:
  using Base::Base;

  HRESULT __stdcall QueryInterface(const GUID& iid, void** obj) override {
    if (Base::QueryInterface(iid, obj) == S_OK) return S_OK;
    if (iid != I::kIID && iid != IInterface::kIID) return E_NOINTERFACE;
    *obj = static_cast<I*>(this);
    _AddRef();
    return S_OK;
  }
  int __stdcall _AddRef() override { return Base::_AddRef(); }
  int __stdcall _Release() override { return Base::_Release(); }
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace keelhall

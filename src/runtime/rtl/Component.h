// Objects with published properties, and components: named objects that own one another.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rtl/Sets.h"
#include "rtl/TypeInfo.h"
#include "rtl/Types.h"

namespace keelhall {

class TPersistent : public TObject {
 public:
  static const TClassInfo& Class();
  virtual const TClassInfo& ClassInfo() const { return Class(); }
  std::wstring ClassName() const { return std::wstring(ClassInfo().Name()); }

  // Copies the source's state. This one, for sources that a class does not know, raises EConvertError.
  virtual void Assign(const TPersistent& source);
};

enum TComponentStateItem { csLoading, csReading, csDesigning, csDestroying };
using TComponentState = TSet<TComponentStateItem>;

// Make creates a component without an owner, Add one that another component owns. Both run
// AfterConstruction, and Free runs BeforeDestruction, while the object has its full type. A component that
// needs neither (a timer, say) can also be a plain member or local variable.
class TComponent : public TPersistent {
  KEELHALL_CLASS()

 public:
  TComponent();
  ~TComponent() override;

  // Destroys a component that came from Make or Add, with all that it owns. Its owner forgets it.
  void Free();

  template <std::derived_from<TComponent> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Complete(new T(std::forward<Args>(args)...), this));
  }
  // The same for a class that is known only at run time.
  TComponent& AddOfClass(const TClassInfo& component_class);

  TComponent* Owner() const { return owner_; }
  // In the order in which they were added.
  const std::vector<TComponent*>& Components() const { return components_; }
  // Among those, ignoring case; null when there is none.
  TComponent* FindComponent(std::wstring_view name) const;

  const std::wstring& Name() const { return name_; }
  // Raises EComponentError when another component of the same owner has the name.
  void SetName(const std::wstring& name);

  TComponentState ComponentState() const { return state_; }
  bool IsLoading() const { return state_.Has(csLoading); }
  bool IsDesigning() const { return state_.Has(csDesigning); }
  bool IsDestroying() const { return state_.Has(csDestroying); }
  // Also for the components that this one owns or will own.
  void SetDesigning(bool value);

  // The steps of reading a form definition: the component's properties are read between BeginLoading and
  // EndReading; EndLoading, which calls Loaded, follows when the whole form has been read.
  void BeginLoading();
  void EndReading();
  void EndLoading();

  // Asks that the listener get ComponentRemoved when this component is destroyed. Owners always get it.
  void FreeNotification(TComponent& listener);

  int Tag = 0;

 protected:
  virtual void AfterConstruction() {}
  // The last call on the whole object; what it owns is still there. It must not throw.
  virtual void BeforeDestruction() {}
  virtual void Loaded() {}
  // The component may be half destroyed already: compare its address and use nothing else of it.
  virtual void ComponentRemoved(TComponent& /*component*/) {}

  // Frees the owned components, the last one first.
  void DestroyComponents();

  // Calls an event's handler with this component as the sender, unless it is being destroyed. The handler may
  // replace itself. When it may free the component, the caller holds a KeepAlive or touches nothing after.
  template <class Event, class... Args>
  void Fire(const Event& event, Args&&... args) {
    if (event && !IsDestroying()) Event{event}(this, std::forward<Args>(args)...);
  }

 private:
  friend class KeepAlive;
  template <class T>
  friend class Weak;
  template <std::derived_from<TComponent> T, class... Args>
  friend auto Make(Args&&... args);

  // Takes over a new object and finishes its construction.
  static TComponent& Complete(TComponent* component, TComponent* owner);
  void MarkDestroying();
  void Withdraw();

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::wstring name_;
  TComponentState state_;
  bool freeing_ = false;
  int keepers_ = 0;
  std::shared_ptr<bool> alive_;
  std::vector<std::pair<std::shared_ptr<bool>, TComponent*>> listeners_;
};

// Keeps a component in memory until the scope ends. Freeing it meanwhile does everything but that last step,
// so that a method which has run a handler can still ask IsDestroying and return.
class [[nodiscard]] KeepAlive {
 public:
  explicit KeepAlive(TComponent& component);
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;
  ~KeepAlive();

 private:
  TComponent& component_;
};

// A pointer to a component that becomes null when the component is destroyed. Hold one across anything that
// runs a handler or processes messages.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* component) : component_(component) {
    if (component) alive_ = static_cast<const TComponent*>(component)->alive_;
  }

  T* get() const { return alive_ && *alive_ ? component_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  T* component_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// Frees its component at the end of its own life, unless something else has done so before.
template <class T>
class Owned {
 public:
  Owned() = default;
  explicit Owned(T* component) : component_(component) {}
  Owned(Owned&& other) noexcept : component_(other.release()) {}
  template <std::derived_from<T> Other>
  Owned(Owned<Other>&& other) : component_(other.release()) {}
  Owned& operator=(Owned&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~Owned() { reset(); }

  T* get() const { return component_.get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  T* release() { return std::exchange(component_, nullptr).get(); }
  void reset(T* component = nullptr) {
    if (T* old = std::exchange(component_, component).get()) old->Free();
  }

 private:
  Weak<T> component_;
};

// Creates a component without an owner; the result is an Owned<T>.
template <std::derived_from<TComponent> T, class... Args>
auto Make(Args&&... args) {
  return Owned<T>(&static_cast<T&>(TComponent::Complete(new T(std::forward<Args>(args)...), nullptr)));
}

}  // namespace keelhall

/*
 * Carries components through creation, naming, loading and staged destruction. Complete attaches a
 * new object to its owner before AfterConstruction runs. Free marks the whole subtree as
 * destroying, calls BeforeDestruction, lets Withdraw cut the links to owner and listeners, and
 * then frees the owned components. The memory itself goes when the last KeepAlive ends. The shared
 * alive_ flag outlives the component and tells listeners and Weak pointers that it is gone.
 */
#include "rtl/Component.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "rtl/Text.h"

namespace keelhall {

TObject::~TObject() = default;

const TClassInfo& TPersistent::Class() {
  static const TClassInfo info(L"TPersistent", nullptr, nullptr, {});
  return info;
}

void TPersistent::Assign(const TPersistent& source) {
  throw EConvertError(L"Cannot assign a " + source.ClassName() + L" to a " + ClassName());
}

const TClassInfo& TComponent::Class() {
  static const TClassInfo info = Describe<TComponent, TPersistent>(
      L"TComponent", {
                         Property(L"Name", &TComponent::Name, &TComponent::SetName),
                         Property(L"Tag", &TComponent::Tag).Default(0),
                     });
  return info;
}

TComponent::TComponent() : alive_(std::make_shared<bool>(true)) {}

// After Free these calls find nothing left to do. They matter for a component that is a plain
// member or local variable, and BeforeDestruction isn't called for it.
TComponent::~TComponent() {
  MarkDestroying();
  Withdraw();
  DestroyComponents();
}

TComponent& TComponent::Complete(TComponent* component, TComponent* owner) {
  // If AfterConstruction throws, this frees the component, and Withdraw takes it off the owner's
  // list again.
  Owned<TComponent> unfinished(component);
  if (owner) {
    owner->components_.push_back(component);
    component->owner_ = owner;
    if (owner->IsDesigning()) component->SetDesigning(true);
  }
  component->AfterConstruction();
  unfinished.release();
  return *component;
}

TComponent& TComponent::AddOfClass(const TClassInfo& component_class) {
  if (!component_class.GetFactory() || !component_class.InheritsFrom(Class())) {
    throw EComponentError(L"Cannot create a component of class " + std::wstring(component_class.Name()));
  }
  return Complete(static_cast<TComponent*>(component_class.GetFactory()()), this);
}

void TComponent::Free() {
  // A second call, say from BeforeDestruction, returns at once.
  if (std::exchange(freeing_, true)) return;
  const KeepAlive keep(*this);
  MarkDestroying();
  BeforeDestruction();
  Withdraw();
  DestroyComponents();
}

KeepAlive::KeepAlive(TComponent& component) : component_(component) { ++component_.keepers_; }

KeepAlive::~KeepAlive() {
  // If the caller of Free holds a KeepAlive, Free takes keepers_ from 1 to 2 and back to 1; the
  // caller's own then brings it to 0 and deletes.
  if (--component_.keepers_ == 0 && component_.freeing_) delete &component_;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* component = components_.back();
    if (component->freeing_) {
      // It is its own BeforeDestruction that frees us; it finishes without an owner.
      component->Withdraw();
    } else {
      component->Free();
    }
  }
}

void TComponent::MarkDestroying() {
  if (IsDestroying()) return;
  state_.Include(csDestroying);
  for (TComponent* component : components_) component->MarkDestroying();
}

// Ends every reference that others hold to this component.
void TComponent::Withdraw() {
  *alive_ = false;
  if (TComponent* owner = std::exchange(owner_, nullptr)) {
    std::erase(owner->components_, this);
    if (*owner->alive_) owner->ComponentRemoved(*this);
  }
  // The list is moved out first, so that a ComponentRemoved which changes listeners_ can't disturb
  // the loop.
  for (const auto& [alive, listener] : std::exchange(listeners_, {})) {
    if (*alive) listener->ComponentRemoved(*this);
  }
}

void TComponent::FreeNotification(TComponent& listener) {
  // Drops listeners that are gone, and an earlier entry for this one, so that it is told once. The
  // owner isn't entered, as Withdraw tells it anyway.
  std::erase_if(listeners_, [&](const auto& entry) { return !*entry.first || entry.second == &listener; });
  if (&listener != owner_) listeners_.emplace_back(listener.alive_, &listener);
}

TComponent* TComponent::FindComponent(std::wstring_view name) const {
  // Unnamed components are not found, so SetName lets several share the empty name.
  if (name.empty()) return nullptr;
  const auto found = std::ranges::find_if(components_, [&](auto* c) { return SameText(c->name_, name); });
  return found == components_.end() ? nullptr : *found;
}

void TComponent::SetName(const std::wstring& name) {
  const TComponent* namesake = owner_ ? owner_->FindComponent(name) : nullptr;
  if (namesake && namesake != this) throw EComponentError(L"A component named " + name + L" already exists");
  name_ = name;
}

void TComponent::SetDesigning(bool value) {
  state_.Set(csDesigning, value);
  for (TComponent* component : components_) component->SetDesigning(value);
}

void TComponent::BeginLoading() { state_ = state_ | TComponentState{csLoading, csReading}; }

void TComponent::EndReading() { state_.Exclude(csReading); }

void TComponent::EndLoading() {
  if (!IsLoading()) return;
  // Cleared first, so that Loaded runs on a component that no longer counts as loading.
  state_ = state_ - TComponentState{csLoading, csReading};
  Loaded();
}

}  // namespace keelhall

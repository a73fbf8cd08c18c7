// The base of every service object: counted references, and reflection over its published properties.
#pragma once

#include <concepts>
#include <optional>
#include <span>

#include "keelhall/f_BusinessIntf.h"
#include "rtl/Component.h"
#include "rtl/Interface.h"

namespace keelhall {

// A service derives as `class TService : public Implements<IService, TBusinessObject>` and is created with
// MakeRef. Only the release of its last reference destroys it.
class TBusinessObject : public Implements<IBusinessObject, RefCounted<TPersistent>> {
  KEELHALL_CLASS()

 public:
  using TPropList = std::span<const TPropInfo* const>;

  // An object whose indexed operations see `props`, which must outlive it, instead of its class's list.
  template <std::derived_from<TBusinessObject> T>
  static Ref<T> CreateWithPropList(std::optional<TPropList> props) {
    Ref<T> object = MakeRef<T>();
    static_cast<TBusinessObject&>(*object).given_props_ = props;
    return object;
  }

  WideString GetTagText() override { return tag_text_; }
  int GetRefCount() final { return RefCount(); }
  TPropDataKind GetPropKind(int index) override;
  TPropDataKind GetPropKindByName(const WideString& name) override;
  int GetPropCount() override;
  WideString GetPropName(int index) override;
  WideString GetPropText(int index) override;
  WideString GetPropTextByName(const WideString& name) override;
  void SetTagText(const WideString& text) override { tag_text_ = text; }
  void SetPropText(int index, const WideString& text) override;
  void SetPropTextByName(const WideString& name, const WideString& text) override;
  TObject* GetInstance() override { return this; }
  void CopyFrom(const Ref<IBusinessObject>& source) override;
  void ClearProps() override;
  bool HasProperty(const WideString& name) override;
  int IndexOfProperty(const WideString& name) override;

 protected:
  ~TBusinessObject() override = default;

  virtual void SetPropFromText(const TPropInfo& prop, const WideString& text);

 private:
  TPropList PropList() const;
  const TPropInfo& PropAt(int index) const;

  std::optional<TPropList> given_props_;
  WideString tag_text_;
};

// What a unit registers so that the host can create objects of T, a class with KEELHALL_CLASS.
template <std::derived_from<TBusinessObject> T>
const TServiceClass* ServiceClassOf() {
  static const std::wstring name(T::Class().Name());
  static const TServiceClass service_class{name.c_str(),
                                           [] { return MakeRef<T>().template As<IInterface>(); }};
  return &service_class;
}

}  // namespace keelhall

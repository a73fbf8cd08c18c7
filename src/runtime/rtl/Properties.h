// How a class declares its published properties: once, in a table in its .cpp.
//
//   const TClassInfo& TGauge::Class() {
//     static const TClassInfo info = Describe<TGauge, TControl>(L"TGauge", {
//         Property(L"Step", &TGauge::Step, &TGauge::SetStep).Default(1),  // getter and setter
//         Property(L"Percent", &TGauge::Percent),                         // read-only
//         Property(L"Font", &TGauge::Font),                               // a sub-object, by reference
//         Property(L"OnFull", &TGauge::OnFull),                           // a plain field, here an event
//         Handler(L"TimerTick", &TGauge::TimerTick),                      // for form definitions to bind
//         Obsolete(L"Style"),
//     });
//     return info;
//   }
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <type_traits>

#include "rtl/Component.h"
#include "rtl/Currency.h"
#include "rtl/Interface.h"
#include "rtl/Sets.h"
#include "rtl/Text.h"
#include "rtl/TypeInfo.h"
#include "rtl/Variant.h"
#include "rtl/WideString.h"

namespace keelhall {
namespace detail {

int64_t FirstMemberValue(std::string_view members);
TTypeInfo EnumType(TTypeKind kind, TEnumDeclaration declaration);

// Tells a C++ type's kind, and carries its values to and from the form of that kind (see TPropValue).
template <class T, class Form = T>
struct CastTraits {
  static TPropValue Box(const T& value) { return static_cast<Form>(value); }
  static T Unbox(const TPropValue& value) { return static_cast<T>(std::any_cast<const Form&>(value)); }
};

template <class T>
struct PropTraits : CastTraits<T> {
  static TTypeInfo Type() { return std::is_class_v<T> ? TTypeInfo{tkRecord, "Record"} : TTypeInfo{}; }
};

template <class T, size_t N>
struct PropTraits<std::array<T, N>> : CastTraits<std::array<T, N>> {
  static TTypeInfo Type() { return {tkArray, "Array"}; }
};

template <class T>
struct PropTraits<std::vector<T>> : CastTraits<std::vector<T>> {
  static TTypeInfo Type() { return {tkDynArray, "DynArray"}; }
};

template <>
struct PropTraits<Variant> : CastTraits<Variant> {
  static TTypeInfo Type() { return {tkVariant, "Variant"}; }
};

template <std::integral T>
struct PropTraits<T> : CastTraits<T, int64_t> {
  static TTypeInfo Type() {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::same_as<T, bool>) return EnumType(tkEnumeration, {"Boolean", "False, True"});
    if constexpr (std::same_as<T, char>) return {tkChar, "Char", 0, 0xFF};
    if constexpr (std::same_as<T, wchar_t>) return {tkWChar, "WideChar", 0, 0xFFFF};
    if constexpr (sizeof(T) == 8) return {tkInt64, "Int64", Limits::min(), INT64_MAX};
    return {tkInteger, "Integer", Limits::min(), static_cast<int64_t>(Limits::max())};
  }
};

template <class T>
requires std::is_enum_v<T>
struct PropTraits<T> : CastTraits<T, int64_t> {
  static TTypeInfo Type() { return EnumType(tkEnumeration, DeclarationOf(T{})); }
};

template <class Enum>
struct PropTraits<TSet<Enum>> {
  static TTypeInfo Type() { return EnumType(tkSet, DeclarationOf(Enum{})); }
  static TPropValue Box(TSet<Enum> value) { return int64_t{value.Bits()}; }
  static TSet<Enum> Unbox(const TPropValue& value) {
    return TSet<Enum>::FromBits(static_cast<uint32_t>(std::any_cast<int64_t>(value)));
  }
};

template <std::floating_point T>
struct PropTraits<T> : CastTraits<T, long double> {
  static TTypeInfo Type() { return {tkFloat, "Float"}; }
};

template <>
struct PropTraits<Currency> {
  static TTypeInfo Type() { return {tkFloat, "Currency"}; }
  static TPropValue Box(Currency value) { return static_cast<long double>(value.ToFloat()); }
  static Currency Unbox(const TPropValue& value) {
    return Currency::FromFloat(std::any_cast<long double>(value));
  }
};

template <class T>
requires std::same_as<T, std::wstring> || std::same_as<T, std::wstring_view> || std::same_as<T, WideString>
struct PropTraits<T> : CastTraits<T, std::wstring> {
  static TTypeInfo Type() { return {tkWString, "WideString"}; }
};

template <>
struct PropTraits<std::string> {
  static TTypeInfo Type() { return {tkLString, "String"}; }
  static TPropValue Box(const std::string& value) { return FromGbk(value); }
  static std::string Unbox(const TPropValue& value) {
    return ToGbk(std::any_cast<const std::wstring&>(value));
  }
};

// A reference to an object that lives elsewhere.
template <std::derived_from<TPersistent> T>
struct PropTraits<T*> {
  static TTypeInfo Type() { return {.kind = tkClass, .name = "Class", .class_info = &T::Class}; }
  static TPropValue Box(const T* value) {
    return const_cast<TPersistent*>(static_cast<const TPersistent*>(value));
  }
  static T* Unbox(const TPropValue& value) {
    TPersistent* object = std::any_cast<TPersistent*>(value);
    T* typed = dynamic_cast<T*>(object);
    if (object && !typed) throw std::bad_any_cast();
    return typed;
  }
};

// A sub-object.
template <std::derived_from<TPersistent> T>
struct PropTraits<T> {
  static TTypeInfo Type() { return PropTraits<T*>::Type(); }
  static TPropValue Box(const T& value) { return PropTraits<T*>::Box(&value); }
  static T& Unbox(const TPropValue& value) {
    if (T* object = PropTraits<T*>::Unbox(value)) return *object;
    throw std::bad_any_cast();
  }
};

template <class I>
struct PropTraits<Ref<I>> {
  static TTypeInfo Type() { return {tkInterface, "Interface"}; }
  static TPropValue Box(const Ref<I>& value) { return value.template As<IInterface>(); }
  static Ref<I> Unbox(const TPropValue& value) { return std::any_cast<Ref<IInterface>>(value).As<I>(); }
};

template <class... Args>
struct PropTraits<std::function<void(Args...)>> {
  using Event = std::function<void(Args...)>;
  static TTypeInfo Type() {
    return {tkMethod, std::same_as<Event, TNotifyEvent> ? "TNotifyEvent" : "TEvent"};
  }
  static TPropValue Box(const Event& value) { return value; }
  static Event Unbox(const TPropValue& value) {
    if (std::any_cast<std::nullptr_t>(&value)) return nullptr;
    if (auto* plain = std::any_cast<std::function<void()>>(&value)) return [run = *plain](Args...) { run(); };
    return std::any_cast<Event>(value);
  }
};

template <class T>
using TraitsOf = PropTraits<std::remove_cvref_t<T>>;

}  // namespace detail

// A field, which is read and written directly, or a getter alone.
template <class Member, class C>
TPropInfo Property(std::wstring_view name, Member C::*member) {
  using Value = std::invoke_result_t<decltype(member), C&>;
  using Traits = detail::TraitsOf<Value>;
  TPropInfo info{name, Traits::Type()};
  info.getter = [member](TPersistent& object) {
    return Traits::Box(std::invoke(member, static_cast<C&>(object)));
  };
  if constexpr (!std::is_function_v<Member> && std::is_copy_assignable_v<std::remove_reference_t<Value>>) {
    info.setter = [member](TPersistent& object, const TPropValue& value) {
      static_cast<C&>(object).*member = Traits::Unbox(value);
    };
    info.is_data_member = true;
  }
  return info;
}

// A getter (or a field) and a setter.
template <class Getter, class C, class Value>
TPropInfo Property(std::wstring_view name, Getter getter, void (C::*setter)(Value)) {
  TPropInfo info = Property(name, getter);
  info.is_data_member = false;
  info.setter = [setter](TPersistent& object, const TPropValue& value) {
    (static_cast<C&>(object).*setter)(detail::TraitsOf<Value>::Unbox(value));
  };
  return info;
}

// A method that a form definition binds to events by name. It has the event's arguments, or none. It reads
// as a property whose value is the method bound to the object.
template <class C, class... Args>
TPropInfo Handler(std::wstring_view name, void (C::*method)(Args...)) {
  using Event = std::function<void(Args...)>;
  return {
      name, detail::PropTraits<Event>::Type(), [method](TPersistent& object) -> TPropValue {
        return Event([method, self = static_cast<C*>(&object)](Args... args) { (self->*method)(args...); });
      }};
}

// A name from old form definitions whose value is skipped, or handed to a reader as text.
TPropInfo Obsolete(std::wstring_view name);

template <class C>
TPropInfo Obsolete(std::wstring_view name, void (C::*reader)(const std::wstring& value)) {
  TPropInfo info = Obsolete(name);
  info.setter = [reader](TPersistent& object, const TPropValue& value) {
    (static_cast<C&>(object).*reader)(std::any_cast<const std::wstring&>(value));
  };
  return info;
}

template <class T, class Parent>
TClassInfo Describe(std::wstring_view name, std::vector<TPropInfo> properties = {}) {
  static_assert(std::derived_from<T, Parent> && !std::same_as<T, Parent>);
  TClassInfo::Factory factory = nullptr;
  if constexpr (requires { new T; }) factory = []() -> TPersistent* { return new T; };
  return {name, &Parent::Class(), factory, std::move(properties)};
}

}  // namespace keelhall

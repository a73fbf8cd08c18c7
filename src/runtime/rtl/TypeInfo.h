// What is known at run time about a class and its published properties. Business objects, the frame
// controller and the form-definition reader work from this; Properties.h is how a class declares it.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keelhall {

class TClassInfo;
class TPersistent;

enum TTypeKind {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
};

struct TTypeInfo {
  TTypeKind kind = tkUnknown;
  std::string_view name = {};
  // The range of an ordinal type, or of a set's members.
  int64_t min = 0;
  int64_t max = 0;
  // The members of an enumeration or a set, as KEELHALL_ENUM records them.
  std::string_view members = {};
  // The declared class of a class-typed property.
  const TClassInfo& (*class_info)() = nullptr;

  // Empty for a value that is no member.
  std::wstring MemberName(int64_t value) const;
  // Ignores case.
  std::optional<int64_t> MemberValue(std::wstring_view member) const;
};

// A property's value, in the one form that its kind has:
//
//   tkInteger, tkInt64, tkChar, tkWChar, tkEnumeration   int64_t
//   tkSet                                                int64_t, a bit for each member
//   tkFloat                                              long double
//   tkString, tkLString, tkWString                       std::wstring
//   tkClass                                              TPersistent*
//   tkInterface                                          Ref<IInterface>
//   tkMethod                                             the std::function, or to write also nullptr
//                                                        or one without arguments
//   all others                                           the C++ value itself
using TPropValue = std::any;

struct TPropInfo {
  std::wstring_view name;
  TTypeInfo type;
  // Either may be missing. The object must be of the class that declares the property.
  std::function<TPropValue(TPersistent&)> getter = {};
  std::function<void(TPersistent&, const TPropValue&)> setter = {};
  // What a form definition leaves out for an ordinal property. A constructor may start with another value.
  std::optional<int64_t> declared_default = {};
  // A name that old form definitions may still carry: the reader hands the setter the value's text.
  bool obsolete = false;
  // A plain data member, which the getter and the setter read and write directly.
  bool is_data_member = false;
  // A form's component field that its definition may leave empty; the reader refuses any other
  // (FormReader.h).
  bool may_stay_empty = false;

  // Both raise EPropertyError without the accessor; Set raises EPropertyConvertError for another form.
  TPropValue Get(TPersistent& object) const;
  void Set(TPersistent& object, const TPropValue& value) const;

  // For the declaring table.
  template <class T>
  TPropInfo Default(T value) && {
    if constexpr (requires { value.Bits(); }) {
      declared_default = value.Bits();
    } else {
      declared_default = static_cast<int64_t>(value);
    }
    return std::move(*this);
  }
  TPropInfo Range(int64_t min, int64_t max) &&;
  // Names a type that C++ cannot tell from another: "TDateTime", "TDate" and "TTime" are all double.
  TPropInfo OfType(std::string_view type_name) &&;
  TPropInfo MayStayEmpty() &&;
};

class TClassInfo {
 public:
  // Creates an object that its caller owns.
  using Factory = TPersistent* (*)();

  TClassInfo(std::wstring_view name, const TClassInfo* parent, Factory factory, std::vector<TPropInfo> own);
  TClassInfo(TClassInfo&&) = default;
  ~TClassInfo();

  // Names the class's form definition, a resource of the module that holds this description.
  TClassInfo WithDefinition(std::wstring_view resource_name) &&;

  std::wstring_view Name() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  std::wstring_view Definition() const { return definition_; }
  // Null for a class that cannot be created without arguments.
  Factory GetFactory() const { return factory_; }
  bool InheritsFrom(const TClassInfo& ancestor) const;

  // In the order of declaration, the ancestors' first, without obsolete ones. A property that is declared
  // again keeps its place.
  const std::vector<const TPropInfo*>& Properties() const { return properties_; }
  // Both ignore case and answer null for an unknown name.
  const TPropInfo* FindProperty(std::wstring_view name) const;
  const TPropInfo* FindObsoleteProperty(std::wstring_view name) const;

 private:
  std::wstring_view name_;
  const TClassInfo* parent_;
  Factory factory_;
  std::wstring_view definition_;
  std::vector<TPropInfo> own_;
  std::vector<const TPropInfo*> properties_;
};

// Opens a class that publishes properties; its .cpp defines Class() with Describe (Properties.h).
#define KEELHALL_CLASS()                        \
 public:                                        \
  static const ::keelhall::TClassInfo& Class(); \
  const ::keelhall::TClassInfo& ClassInfo() const override { return Class(); }

}  // namespace keelhall

#include "gui/FormReader.h"

#include <algorithm>
#include <utility>

#include "gui/Action.h"
#include "gui/Application.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/FileDialogs.h"
#include "gui/FormDefinition.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Menus.h"
#include "gui/Panel.h"
#include "gui/RichEdit.h"
#include "gui/Shape.h"
#include "gui/Timer.h"
#include "rtl/Numbers.h"
#include "rtl/Resources.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

using Kind = TPropertyDefinition::Kind;

constexpr const TClassInfo& (*kStandardClasses[])() = {
    TAction::Class,
    TApplicationEvents::Class,
    TCheckBox::Class,
    TComboBox::Class,
    TEdit::Class,
    TImage::Class,
    TLabel::Class,
    TMemo::Class,
    TMenuItem::Class,
    TOpenDialog::Class,
    TOpenPictureDialog::Class,
    TPanel::Class,
    TPopupMenu::Class,
    TRichEdit::Class,
    TSaveDialog::Class,
    TShape::Class,
    TTimer::Class,
};

constexpr std::pair<std::wstring_view, int> kCharsets[] = {
    {L"ANSI_CHARSET", ANSI_CHARSET},
    {L"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {L"SYMBOL_CHARSET", SYMBOL_CHARSET},
    {L"GB2312_CHARSET", GB2312_CHARSET},
};

template <class T>
T Require(std::optional<T> value, const std::wstring& text) {
  if (!value) throw EPropertyConvertError(L"invalid value " + text);
  return *value;
}

std::optional<int64_t> NamedNumber(const std::wstring& name) {
  for (const auto& [known, charset] : kCharsets) {
    if (SameText(known, name)) return charset;
  }
  return IdentToColor(name);
}

int64_t OrdinalValue(const TTypeInfo& type, Kind kind, const std::wstring& text) {
  std::optional<int64_t> value;
  if (kind == Kind::kNumber) value = TryStrToInt64(text);
  if (kind == Kind::kName) value = type.kind == tkEnumeration ? type.MemberValue(text) : NamedNumber(text);
  if (kind == Kind::kText && text.size() == 1 && (type.kind == tkChar || type.kind == tkWChar))
    value = text[0];
  if (value < type.min || value > type.max) value.reset();
  return Require(value, text);
}

std::vector<std::wstring> ItemsOf(const TPropertyDefinition& definition) {
  std::vector<std::wstring> items;
  for (const std::string& item : definition.items) items.push_back(FromUtf8(item));
  return items;
}

// The value of any property but an event or a reference.
TPropValue PlainValue(const TTypeInfo& type, const TPropertyDefinition& definition) {
  const std::wstring text = FromUtf8(definition.value);
  switch (type.kind) {
    case tkInteger:
    case tkInt64:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
      return OrdinalValue(type, definition.kind, text);
    case tkFloat:
      if (definition.kind != Kind::kNumber) break;
      return static_cast<long double>(Require(TryStrToFloat(text, TFormatSettings()), text));
    case tkString:
    case tkLString:
    case tkWString:
      if (definition.kind != Kind::kText) break;
      return text;
    case tkSet: {
      if (definition.kind != Kind::kSet) break;
      int64_t bits = 0;
      for (const std::wstring& name : ItemsOf(definition))
        bits |= int64_t{1} << Require(type.MemberValue(name), name);
      return bits;
    }
    case tkDynArray:
      if (definition.kind != Kind::kLines) break;
      return ItemsOf(definition);
    default:
      break;
  }
  throw EPropertyConvertError(L"the value is of the wrong kind");
}

const TPropInfo& PropertyOf(const TPersistent& object, const std::wstring& name) {
  const TPropInfo* property = object.ClassInfo().FindProperty(name);
  if (!property) property = object.ClassInfo().FindObsoleteProperty(name);
  if (!property) throw EPropertyError(object.ClassName() + L" has no property " + name);
  return *property;
}

TPersistent& SubObject(TPersistent& object, const std::wstring& name) {
  const TPropInfo& property = PropertyOf(object, name);
  auto* found = property.type.kind == tkClass ? std::any_cast<TPersistent*>(property.Get(object)) : nullptr;
  if (!found) throw EPropertyError(name + L" is no object");
  return *found;
}

// A component that is defined inside another becomes its child.
void Nest(TComponent& component, TComponent& outer) {
  if (auto* control = dynamic_cast<TControl*>(&component)) {
    auto* parent = dynamic_cast<TWinControl*>(&outer);
    if (!parent) throw EComponentError(outer.Name() + L" cannot hold controls");
    control->SetParent(parent);
  } else if (auto* item = dynamic_cast<TMenuItem*>(&component)) {
    auto* parent = dynamic_cast<TMenuNode*>(&outer);
    if (!parent) throw EComponentError(outer.Name() + L" cannot hold menu items");
    parent->AddItem(*item);
  }
}

bool IsComponentField(const TPropInfo& property) {
  const auto class_of = property.type.class_info;
  return property.is_data_member && property.type.kind == tkClass && class_of &&
         class_of().InheritsFrom(TComponent::Class());
}

class TFormReader {
 public:
  explicit TFormReader(TComponent& root) : root_(root) {}

  void ReadClass(const TClassInfo& form_class) {
    if (form_class.Parent()) ReadClass(*form_class.Parent());
    if (form_class.Definition().empty()) return;
    const std::wstring name(form_class.Definition());
    const HMODULE module = ModuleOf(&form_class);
    Read(name, ResourceBytes(module, name), module);
  }

  void Read(const std::wstring& name, std::string_view text, HMODULE module) {
    form_name_ = name;
    module_ = module;
    TObjectDefinition definition;
    try {
      definition = ParseFormDefinition(text);
    } catch (const EFormSyntax& error) {
      Fail(error.line, error.subject, MessageOf(error));
    }
    root_.SetName(FreeName(FromUtf8(definition.name)));
    root_.BeginLoading();
    ReadComponent(root_, definition);
    for (const auto& resolve : std::exchange(references_, {})) resolve();
  }

  // Only a form that has a definition has component fields to fill.
  void CheckFields() const {
    if (form_name_.empty()) return;
    for (const TPropInfo* field : root_.ClassInfo().Properties()) {
      if (!IsComponentField(*field) || field->may_stay_empty) continue;
      if (!std::any_cast<TPersistent*>(field->Get(root_))) {
        throw EReadError(L"Form " + root_.ClassName() + L", " + std::wstring(field->name) +
                         L": the definition has no component of this name");
      }
    }
  }

  void Finish() {
    for (const Weak<TComponent>& component : loading_) {
      if (component) component->EndLoading();
    }
    root_.EndLoading();
  }

 private:
  // A form can be open twice under one owner; the second is "frmLogin_1".
  std::wstring FreeName(const std::wstring& wanted) const {
    std::wstring name = wanted;
    for (int number = 1; root_.Owner(); ++number) {
      const TComponent* namesake = root_.Owner()->FindComponent(name);
      if (!namesake || namesake == &root_) break;
      name = wanted + L"_" + std::to_wstring(number);
    }
    return name;
  }

  void ReadComponent(TComponent& component, const TObjectDefinition& definition) {
    for (const TPropertyDefinition& property : definition.properties) {
      Located(property.line, property.path, [&] { ReadProperty(component, property); });
    }
    for (const TObjectDefinition& child : definition.children) {
      TComponent& inner =
          Located(child.line, child.name, [&]() -> TComponent& { return Open(child, component); });
      ReadComponent(inner, child);
      loading_.emplace_back(&inner);
    }
    component.EndReading();
  }

  TComponent& Open(const TObjectDefinition& definition, TComponent& outer) {
    const std::wstring name = FromUtf8(definition.name);
    if (definition.class_name.empty()) {
      TComponent& existing = ComponentNamed(name);
      existing.BeginLoading();
      return existing;
    }
    TComponent& component = root_.AddOfClass(ClassNamed(FromUtf8(definition.class_name)));
    component.BeginLoading();
    component.SetName(name);
    const TPropInfo* field = root_.ClassInfo().FindProperty(name);
    if (field && field->type.kind == tkClass) field->Set(root_, static_cast<TPersistent*>(&component));
    Nest(component, outer);
    return component;
  }

  void ReadProperty(TPersistent& owner, const TPropertyDefinition& definition) {
    TPersistent* object = &owner;
    std::wstring name = FromUtf8(definition.path);
    for (size_t dot; (dot = name.find(L'.')) != name.npos; name.erase(0, dot + 1)) {
      object = &SubObject(*object, name.substr(0, dot));
    }
    const std::wstring text = FromUtf8(definition.value);
    if (definition.kind == Kind::kPicture) {
      auto* picture = dynamic_cast<TLoadablePicture*>(object);
      if (!picture || !SameText(name, L"Data"))
        throw EPropertyError(L"only a picture's Data takes a picture");
      return picture->LoadFromResource(module_, text);
    }

    const TPropInfo& property = PropertyOf(*object, name);
    const bool is_name = definition.kind == Kind::kName;
    if (property.obsolete) {
      property.Set(*object, text);
    } else if (is_name && property.type.kind == tkMethod) {
      property.Set(*object, SameText(text, L"nil") ? TPropValue(nullptr) : HandlerNamed(text));
    } else if (is_name && property.type.kind == tkClass) {
      references_.push_back([=, this, &property, &definition] {
        Located(definition.line, definition.path, [&] {
          property.Set(*object,
                       static_cast<TPersistent*>(SameText(text, L"nil") ? nullptr : &ComponentNamed(text)));
        });
      });
    } else {
      property.Set(*object, PlainValue(property.type, definition));
    }
  }

  const TClassInfo& ClassNamed(const std::wstring& name) const {
    for (const TPropInfo* field : root_.ClassInfo().Properties()) {
      const auto class_of = field->type.class_info;
      if (class_of && SameText(class_of().Name(), name)) return class_of();
    }
    for (const auto class_of : kStandardClasses) {
      if (SameText(class_of().Name(), name)) return class_of();
    }
    throw EComponentError(L"unknown class " + name);
  }

  TComponent& ComponentNamed(const std::wstring& name) const {
    TComponent* component = root_.FindComponent(name);
    if (!component) throw EComponentError(L"the form has no component " + name);
    return *component;
  }

  TPropValue HandlerNamed(const std::wstring& name) const {
    const TPropInfo* handler = root_.ClassInfo().FindProperty(name);
    if (!handler || handler->type.kind != tkMethod || handler->setter) {
      throw EPropertyError(L"the form has no handler " + name);
    }
    return handler->Get(root_);
  }

  template <class Step>
  std::invoke_result_t<Step> Located(int line, const std::string& subject, Step step) const {
    try {
      return step();
    } catch (const Exception& error) {
      Fail(line, subject, error.Message());
    }
  }

  [[noreturn]] void Fail(int line, const std::string& subject, const std::wstring& problem) const {
    throw EReadError(L"Form " + form_name_ + L", line " + std::to_wstring(line) +
                     (subject.empty() ? L"" : L", " + FromUtf8(subject)) + L": " + problem);
  }

  TComponent& root_;
  std::wstring form_name_;
  HMODULE module_ = nullptr;
  std::vector<std::function<void()>> references_;
  std::vector<Weak<TComponent>> loading_;
};

}  // namespace

void ReadFormDefinition(TComponent& root) {
  TFormReader reader(root);
  reader.ReadClass(root.ClassInfo());
  reader.CheckFields();
  reader.Finish();
}

void ReadFormDefinition(TComponent& root, std::string_view text) {
  TFormReader reader(root);
  reader.Read(root.ClassName(), text, GetModuleHandleW(nullptr));
  reader.CheckFields();
  reader.Finish();
}

}  // namespace keelhall

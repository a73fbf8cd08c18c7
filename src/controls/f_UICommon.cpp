#include "controls/f_UICommon.h"

#include "rtl/Text.h"

namespace keelhall {

TComponent* FindComponentByName(std::wstring_view name, const TComponent& root) {
  for (TComponent* component : root.Components()) {
    if (SameText(component->Name(), name)) return component;
    if (TComponent* found = FindComponentByName(name, *component)) return found;
  }
  return nullptr;
}

}  // namespace keelhall

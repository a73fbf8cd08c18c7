#include "gui/Action.h"

#include "gui/Control.h"
#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TAction::Class() {
  static const TClassInfo info = Describe<TAction, TComponent>(
      L"TAction", {
                      Property(L"Caption", &TAction::Caption, &TAction::SetCaption),
                      Property(L"Checked", &TAction::Checked, &TAction::SetChecked).Default(false),
                      Property(L"Enabled", &TAction::Enabled, &TAction::SetEnabled).Default(true),
                      Property(L"Hint", &TAction::Hint, &TAction::SetHint),
                      Property(L"Visible", &TAction::Visible, &TAction::SetVisible).Default(true),
                      Property(L"OnExecute", &TAction::OnExecute),
                  });
  return info;
}

void TAction::Execute() {
  if (enabled_) Fire(OnExecute);
}

void TAction::UpdateClients() {
  const KeepAlive keep(*this);
  for (TControl* client : std::vector(clients_)) {
    if (client) client->ActionChanged(*this);
  }
}

}  // namespace keelhall

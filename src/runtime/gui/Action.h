// A command that several controls share: they show its caption and states, and their clicks execute it.
#pragma once

#include <string>
#include <vector>

#include "rtl/Component.h"

namespace keelhall {

class TControl;

class TAction : public TComponent {
  KEELHALL_CLASS()

 public:
  // Fires OnExecute while the action is enabled.
  void Execute();

  const std::wstring& Caption() const { return caption_; }
  void SetCaption(const std::wstring& value) { Change(caption_, value); }
  const std::wstring& Hint() const { return hint_; }
  void SetHint(const std::wstring& value) { Change(hint_, value); }
  bool Checked() const { return checked_; }
  void SetChecked(bool value) { Change(checked_, value); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { Change(enabled_, value); }
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Change(visible_, value); }

  TNotifyEvent OnExecute;

 private:
  friend class TControl;

  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) UpdateClients();
  }
  void UpdateClients();

  std::vector<Weak<TControl>> clients_;
  std::wstring caption_;
  std::wstring hint_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
};

}  // namespace keelhall

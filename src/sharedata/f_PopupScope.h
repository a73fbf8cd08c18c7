// The bracket in which a dialog publishes itself while it shows.
#pragma once

#include <string_view>

#include "keelhall/f_ShareData_inf.h"
#include "rtl/Win32.h"

namespace keelhall {

// Puts the popup view of the default base-functions object's store aside, and brings it back however the
// scope ends. While the store is suspended, nothing here has any effect.
class [[nodiscard]] TPopupScope {
 public:
  // Raises when there is no host to supply the store.
  TPopupScope();
  TPopupScope(const TPopupScope&) = delete;
  TPopupScope& operator=(const TPopupScope&) = delete;
  ~TPopupScope();

  // Null while the store is suspended.
  Ref<IModuleViewDataInf> View() const;
  // Publishes a control with its own rectangle.
  void AddCommand(const WideString& name, TControl& control, TCommandKind kind,
                  const WideString& caption) const;
  // Makes the view visible as this window, which may be null.
  void Opened(HWND window, std::wstring_view key, std::wstring_view title, TViewKind kind) const;
  // A delayed save, for changes made to the view after Opened.
  void Save() const;

 private:
  Ref<IShareDataInf> store_;
};

}  // namespace keelhall

#include "sharedata/f_PopupScope.h"

#include "frame/f_HostLink.h"
#include "gui/Application.h"
#include "rtl/Text.h"

namespace keelhall {

TPopupScope::TPopupScope() : store_(GetDefaultBaseFuncs()->GetShareData()) { store_->BackupPopupView(); }

TPopupScope::~TPopupScope() {
  Application().Guarded(nullptr, [&] { store_->RestorePopupView(); });
}

Ref<IModuleViewDataInf> TPopupScope::View() const {
  return store_->IsSuspended() ? nullptr : store_->GetPopupView();
}

void TPopupScope::AddCommand(const WideString& name, TControl& control, TCommandKind kind,
                             const WideString& caption) const {
  Ref<IControlDefInf> command;
  if (const Ref<IModuleViewDataInf> view = View())
    view->AddControl(name, &control, kind, caption, 0, 0, 0, 0, command);
}

void TPopupScope::Opened(HWND window, std::wstring_view key, std::wstring_view title, TViewKind kind) const {
  store_->OpenedPopup(HandleToLong(window), ToGbk(key), ToGbk(title), kind);
}

void TPopupScope::Save() const { store_->SaveToShareMem(false); }

}  // namespace keelhall

/*
 * Registers the controls and click handlers that the dialogs share, and describes a dialog to the
 * popup view as one field and two buttons, with the field and content supplied by the derived
 * form.
 */
#include "ui/f_OkCancelForm.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TfrmOkCancel::Class() {
  using C = TfrmOkCancel;
  static const TClassInfo info =
      Describe<C, TfrmBase>(L"TfrmOkCancel", {
                                                 Property(L"pnlBackground", &C::pnlBackground),
                                                 Property(L"btnOk", &C::btnOk),
                                                 Property(L"btnCancel", &C::btnCancel),
                                                 Handler(L"btnOkClick", &C::btnOkClick),
                                                 Handler(L"btnCancelClick", &C::btnCancelClick),
                                             });
  return info;
}

void TfrmOkCancel::Publish(const WideString& content, const WideString& field_name, TControl& field,
                           TCommandKind field_kind, const WideString& field_caption) {
  const Ref<IModuleViewDataInf> view = popup_.View();
  // Without a view there is nothing to describe, and the dialog itself is unaffected.
  if (!view) return;
  view->SetRectFromControl(this);
  view->SetContent(content);
  popup_.AddCommand(field_name, field, field_kind, field_caption);
  popup_.AddCommand(L"enter", *btnOk, ckButton, btnOk->Caption());
  popup_.AddCommand(L"cancel", *btnCancel, ckButton, btnCancel->Caption());
  // The window name is the same for every derived dialog, so the title label must already hold its
  // text here to tell them apart.
  popup_.Opened(Handle(), L"frmInputDialog", lblSysTitle->Caption(), vkConfirm);
}

}  // namespace keelhall

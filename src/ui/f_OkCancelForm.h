// What the input and the selection dialog share: one field, 确定 and 取消, and how they are published.
#pragma once

#include "controls/NVASpeedButton.h"
#include "controls/trovScrollPanel.h"
#include "sharedata/f_PopupScope.h"
#include "ui/f_BaseForm.h"

namespace keelhall {

// It is made for one showing, and is the store's popup view for as long as it exists.
class TfrmOkCancel : public TfrmBase {
  KEELHALL_CLASS()

 public:
  TTrovScrollPanel* pnlBackground = nullptr;
  TNVASpeedButton* btnOk = nullptr;
  TNVASpeedButton* btnCancel = nullptr;

 protected:
  void Publish(const WideString& content, const WideString& field_name, TControl& field,
               TCommandKind field_kind, const WideString& field_caption);

 private:
  void btnOkClick() { SetModalResult(mrOk); }
  void btnCancelClick() { SetModalResult(mrCancel); }

  TPopupScope popup_;
};

}  // namespace keelhall

#include "ui/f_InputDialog.h"

#include "controls/NVAEdit.h"
#include "rtl/Properties.h"
#include "ui/f_OkCancelForm.h"

namespace keelhall {
namespace {

class TfrmInputDialog : public TfrmOkCancel {
  KEELHALL_CLASS()

 public:
  TNVAEdit* edtText = nullptr;

 protected:
  void FormShow() override {
    TfrmOkCancel::FormShow();
    // On purpose: a password is never published.
    // Any process can read what is published.
    Publish(edtText->PasswordChar() ? L"" : edtText->Text(), L"edttext", *edtText, ckEdit, L"输入框");
  }
};

const TClassInfo& TfrmInputDialog::Class() {
  using C = TfrmInputDialog;
  static const TClassInfo info =
      Describe<C, TfrmOkCancel>(L"TfrmInputDialog", {Property(L"edtText", &C::edtText)})
          .WithDefinition(L"frmInputDialog");
  return info;
}

}  // namespace

const TClassInfo& InputDialogClass() { return TfrmInputDialog::Class(); }

bool ShowInputDialog(std::wstring_view title, WideString& value, std::wstring_view default_text,
                     bool password) {
  const auto form = Make<TfrmInputDialog>();
  form->lblSysTitle->SetCaption(std::wstring(title));
  form->edtText->SetPasswordChar(password ? L'*' : 0);
  form->edtText->SetText(std::wstring(default_text));
  if (form->ShowModal() != mrOk) return false;
  value = form->edtText->Text();
  return true;
}

}  // namespace keelhall

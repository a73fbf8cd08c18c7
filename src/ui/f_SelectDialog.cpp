#include "ui/f_SelectDialog.h"

#include <algorithm>

#include "controls/XPComboBox.h"
#include "gui/Application.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"
#include "rtl/StringList.h"
#include "ui/f_OkCancelForm.h"

namespace keelhall {
namespace {

// Kept: the class name "TfrmSelcetDialog", which names its form definition.
class TfrmSelcetDialog : public TfrmOkCancel {
  KEELHALL_CLASS()

 public:
  // The dialog grows by the lines that the text needs, as far as the screen allows.
  void SetInfo(std::wstring_view info);

  TLabel* lblInfo = nullptr;
  TXPComboBox* cbxItems = nullptr;

 protected:
  void FormShow() override;

 private:
  void pnlBackgroundResize() { cbxItems->SetWidth(pnlBackground->Width() - 2 * cbxItems->Left()); }
};

const TClassInfo& TfrmSelcetDialog::Class() {
  using C = TfrmSelcetDialog;
  static const TClassInfo info =
      Describe<C, TfrmOkCancel>(L"TfrmSelcetDialog",
                                {
                                    Property(L"lblInfo", &C::lblInfo),
                                    Property(L"cbxItems", &C::cbxItems),
                                    Handler(L"pnlBackgroundResize", &C::pnlBackgroundResize),
                                })
          .WithDefinition(L"frmSelcetDialog");
  return info;
}

void TfrmSelcetDialog::SetInfo(std::wstring_view info) {
  const int one_line = lblInfo->Height();
  lblInfo->Constraints().SetMaxHeight(one_line + std::max<int>(LargestSize().cy - Height(), 0));
  lblInfo->SetWidth(cbxItems->Width());
  lblInfo->SetCaption(std::wstring(info));

  const int growth = lblInfo->Height() - one_line;
  SetHeight(Height() + growth);
  for (TControl* below : std::initializer_list<TControl*>{cbxItems, btnOk, btnCancel})
    below->SetTop(below->Top() + growth);
}

void TfrmSelcetDialog::FormShow() {
  TfrmOkCancel::FormShow();
  std::wstring joined;
  for (const std::wstring& item : cbxItems->Items()) joined += item + L"||";
  Publish(lblInfo->Caption(), L"cbxitems", *cbxItems, ckComboBox, joined);
}

}  // namespace

const TClassInfo& SelectDialogClass() { return TfrmSelcetDialog::Class(); }

int ShowSelectDialog(std::wstring_view title, std::wstring_view info, std::wstring_view items,
                     WideString& selected) {
  try {
    const Owned<TfrmSelcetDialog> form(&Application().Add<TfrmSelcetDialog>());
    form->lblSysTitle->SetCaption(std::wstring(title));
    form->SetInfo(info);
    form->cbxItems->SetItems(SplitDelimited(items, L','));
    if (form->ShowModal() != mrOk) return -1;
    selected = Trim(form->cbxItems->Text());
    return 0;
  } catch (const std::exception& error) {
    // On purpose: a failed selection answers -1, not the 0 of a choice, so that the caller never takes the
    // Selected that it passed for one.
    DebugOutput(L"[ShowSelectDialog]" + MessageOf(error));
    return -1;
  }
}

}  // namespace keelhall

// A form with one of each standard control, read from an inherited definition.
#pragma once

#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Form.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/RichEdit.h"
#include "rtl/Properties.h"

namespace keelhall {

// First link of a two-step chain: this class carries the title label, the close image and the two
// handlers, and TfrmSample adds the input controls. The tests build only TfrmSample, so whatever
// is declared here reaches them by inheritance.
class TfrmSampleBase : public TForm {
  KEELHALL_CLASS()

 public:
  TLabel* lblTitle = nullptr;
  TImage* imgClose = nullptr;
  std::wstring title_at_creation;

 private:
  // Copies the caption at the moment the handler runs, so a later SetCaption leaves
  // title_at_creation as it was. lblTitle must already point to a label by then, because it is
  // dereferenced at once.
  void FormCreate() { title_at_creation = lblTitle->Caption(); }
  // No code here assigns this to an event. It is registered by name below, and the input tests
  // rely on a click on imgClose closing the form.
  void CloseClick(TObject*) { Close(); }
};

inline const TClassInfo& TfrmSampleBase::Class() {
  using T = TfrmSampleBase;
  // Built once, on the first call, and shared afterwards. The strings are the names that members
  // are registered under, so renaming a member means changing its string as well.
  static const TClassInfo info = Describe<T, TForm>(L"TfrmSampleBase",
                                                    {
                                                        Property(L"lblTitle", &T::lblTitle),
                                                        Property(L"imgClose", &T::imgClose),
                                                        Handler(L"FormCreate", &T::FormCreate),
                                                        Handler(L"CloseClick", &T::CloseClick),
                                                    })
                                     .WithDefinition(L"frmSampleBase");
  return info;
}

class TfrmSample : public TfrmSampleBase {
  KEELHALL_CLASS()

 public:
  TEdit* edtName = nullptr;
  TComboBox* cbxKind = nullptr;
  TCheckBox* chkAgree = nullptr;
  TMemo* memNote = nullptr;
  TRichEdit* rchInfo = nullptr;
};

inline const TClassInfo& TfrmSample::Class() {
  using T = TfrmSample;
  // Lists only the fields this class adds. The second template argument must name the C++ base, so
  // that the inherited members stay within reach.
  static const TClassInfo info = Describe<T, TfrmSampleBase>(L"TfrmSample",
                                                             {
                                                                 Property(L"edtName", &T::edtName),
                                                                 Property(L"cbxKind", &T::cbxKind),
                                                                 Property(L"chkAgree", &T::chkAgree),
                                                                 Property(L"memNote", &T::memNote),
                                                                 Property(L"rchInfo", &T::rchInfo),
                                                             })
                                     .WithDefinition(L"frmSample");
  return info;
}

}  // namespace keelhall

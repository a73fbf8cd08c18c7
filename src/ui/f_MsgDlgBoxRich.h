// The usual message box, whose detail pane is a read-only rich edit.
#pragma once

#include "gui/RichEdit.h"
#include "ui/f_MsgDlgForm.h"

namespace keelhall {

class Tfrm_MsgDlgRich : public Tfrm_MsgDlg {
  KEELHALL_CLASS()

 public:
  using Tfrm_MsgDlg::Tfrm_MsgDlg;

  TRichEdit* moInfo = nullptr;

 protected:
  std::wstring GetDetailText() const override { return moInfo->Text(); }
  void SetDetailText(const std::wstring& text) override { moInfo->SetText(text); }
};

}  // namespace keelhall

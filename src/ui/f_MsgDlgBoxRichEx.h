// The message box whose message has links: web addresses, and the names listed behind "hplSufix=".
#pragma once

#include <optional>

#include "gui/RichEdit.h"
#include "rtl/StringList.h"
#include "ui/f_MsgDlgForm.h"

namespace keelhall {

class Tfrm_MsgDlgRichEx : public Tfrm_MsgDlg {
  KEELHALL_CLASS()

 public:
  using Tfrm_MsgDlg::Tfrm_MsgDlg;

  TRichEdit* redtInfo = nullptr;

 protected:
  void FormCreate() override;
  void AdjustMsgLayout() override;
  std::wstring PublishedContent() const override { return lblMsg->Caption() + redtInfo->Text(); }

 private:
  void redtInfoMouseDown() { HideCaret(redtInfo->Handle()); }
  void redtInfoMouseMove();

  void SetupRichEdit();
  void ApplyLinks();
  void MsgPanelWndProc(TMessage& message, const TWndMethod& previous);
  void OpenLink(int start, int end);

  // As name=target.
  TStringList links_;
  std::optional<TWindowProcHook> panel_hook_;
};

}  // namespace keelhall

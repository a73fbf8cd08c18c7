// The message box whose message has links: web addresses, and the names listed behind "hplSufix=".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/RichEdit.h"
#include "rtl/StringList.h"
#include "ui/f_MsgDlgForm.h"

// After <windows.h>.
#include <richedit.h>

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
  void OpenLink(const ENLINK& link);
  // The target of the name formatted at the character, if one is.
  std::optional<std::wstring> ListedTargetAt(int index) const;

  // Where a listed name was formatted, and the index of its pair in links_.
  struct TNamedRun {
    int start = 0;
    int end = 0;
    int link = 0;
  };

  // As name=target.
  TStringList links_;
  // In the order formatted: a later one may cover part of an earlier one.
  std::vector<TNamedRun> named_runs_;
  std::optional<TWindowProcHook> panel_hook_;
};

}  // namespace keelhall

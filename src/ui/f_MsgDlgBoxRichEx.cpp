#include "ui/f_MsgDlgBoxRichEx.h"

#include <algorithm>

#include "rtl/Properties.h"

// After <windows.h>.
#include <richedit.h>
#include <shellapi.h>

namespace keelhall {
namespace {

constexpr std::wstring_view kLinkListMark = L"hplSufix=";

void FormatSelectionAsLink(TRichEdit& edit) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_LINK | CFM_UNDERLINE | CFM_UNDERLINETYPE | CFM_COLOR;
  format.dwEffects = CFE_LINK | CFE_UNDERLINE;
  format.bUnderlineType = CFU_UNDERLINE;
  format.crTextColor = RGB(0, 0, 255);
  edit.Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

}  // namespace

const TClassInfo& Tfrm_MsgDlgRichEx::Class() {
  using C = Tfrm_MsgDlgRichEx;
  static const TClassInfo info =
      Describe<C, Tfrm_MsgDlg>(L"Tfrm_MsgDlgRichEx",
                               {
                                   Property(L"redtInfo", &C::redtInfo),
                                   Handler(L"redtInfoMouseDown", &C::redtInfoMouseDown),
                                   Handler(L"redtInfoMouseMove", &C::redtInfoMouseMove),
                               })
          .WithDefinition(L"frmMsgDlgRichEx");
  return info;
}

void Tfrm_MsgDlgRichEx::FormCreate() {
  Tfrm_MsgDlg::FormCreate();
  // The rich edit tells its parent of a click on a link.
  panel_hook_.emplace(*pnlMsg, std::bind_front(&Tfrm_MsgDlgRichEx::MsgPanelWndProc, this));
  SetupRichEdit();
}

void Tfrm_MsgDlgRichEx::SetupRichEdit() {
  lblMsg->Hide();
  redtInfo->Send(EM_SETEVENTMASK, 0, redtInfo->Send(EM_GETEVENTMASK) | ENM_LINK);
  redtInfo->Send(EM_AUTOURLDETECT, TRUE);
}

void Tfrm_MsgDlgRichEx::ApplyLinks() {
  const size_t mark = Message().find(kLinkListMark);
  redtInfo->SetText(Message().substr(0, mark));
  if (mark == std::wstring::npos) return;

  links_.SetDelimitedText(Message().substr(mark + kLinkListMark.size()), L';');
  for (int i = 0; i < links_.Count(); ++i) {
    const std::wstring name = links_.Name(i);
    const int start = redtInfo->FindText(name);
    if (start < 0) continue;
    redtInfo->Select(start, static_cast<int>(name.size()));
    FormatSelectionAsLink(*redtInfo);
  }
  redtInfo->Select(0, 0);
}

void Tfrm_MsgDlgRichEx::AdjustMsgLayout() {
  constexpr int kWidth = 468;
  constexpr int kSpareLines = 4;
  ApplyLinks();
  const int line_height = Font().TextExtent(L"高").cy;
  const int needed = (redtInfo->LineCount() + kSpareLines) * line_height;
  if (needed >= redtInfo->Height()) {
    const int around = pnlMsg->Height() - redtInfo->Height() + 20;
    const int height = std::min(needed, MaxMsgHeight() - around);
    // A text that has to be scrolled must be within reach of the keyboard.
    redtInfo->SetTabStop(height < needed);
    SetWidth(kWidth);
    pnlMsg->SetHeight(height + around);
    redtInfo->SetHeight(height + 5);
  }

  // The first line stands beside the icon.
  TRect text = redtInfo->ClientRect();
  text.top = imgInfo->BoundsRect().Center().y - line_height / 2 - redtInfo->Top();
  redtInfo->Send(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&text));
}

void Tfrm_MsgDlgRichEx::redtInfoMouseMove() {
  PostMessageW(redtInfo->Handle(), EM_SETSEL, -1, -1);
  HideCaret(redtInfo->Handle());
}

void Tfrm_MsgDlgRichEx::MsgPanelWndProc(TMessage& message, const TWndMethod& previous) {
  if (message.Msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(message.LParam)->code == EN_LINK) {
    const auto& link = *reinterpret_cast<const ENLINK*>(message.LParam);
    if (link.msg == WM_LBUTTONDOWN) OpenLink(link.chrg.cpMin, link.chrg.cpMax);
  }
  previous(message);
}

void Tfrm_MsgDlgRichEx::OpenLink(int start, int end) {
  redtInfo->Select(start, end - start);
  std::wstring target = redtInfo->SelText();
  if (const int index = links_.IndexOfName(target); index >= 0) target = links_.ValueFromIndex(index);
  if (!target.empty()) ShellExecuteW(Handle(), L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace keelhall

#include "ui/f_MsgDlgBoxRichEx.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "rtl/Properties.h"
#include "rtl/Text.h"

// After <windows.h>.
#include <shellapi.h>
#include <windowsx.h>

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

// On purpose: of the addresses that the rich edit detects, only these are opened: a "file:" one, say, would
// run a program.
bool IsWebOrMailAddress(std::wstring_view text) {
  return std::ranges::any_of(
      std::initializer_list<std::wstring_view>{L"http://", L"https://", L"www.", L"mailto:"},
      [&](std::wstring_view scheme) {
        return text.size() > scheme.size() && SameText(text.substr(0, scheme.size()), scheme);
      });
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
  named_runs_.clear();
  if (mark == std::wstring::npos) return;

  links_.SetDelimitedText(Message().substr(mark + kLinkListMark.size()), L';');
  for (int i = 0; i < links_.Count(); ++i) {
    const std::wstring name = links_.Name(i);
    const int start = redtInfo->FindText(name);
    if (start < 0) continue;
    redtInfo->Select(start, static_cast<int>(name.size()));
    FormatSelectionAsLink(*redtInfo);
    named_runs_.push_back({start, start + static_cast<int>(name.size()), i});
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
    if (link.msg == WM_LBUTTONDOWN) OpenLink(link);
  }
  previous(message);
}

// On purpose: the rich edit reports names side by side as one run, so the character clicked tells which.
void Tfrm_MsgDlgRichEx::OpenLink(const ENLINK& link) {
  const POINTL point{GET_X_LPARAM(link.lParam), GET_Y_LPARAM(link.lParam)};
  const int index = static_cast<int>(redtInfo->Send(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point)));
  const std::wstring target = TargetAt(index, link.chrg);
  if (!target.empty()) ShellExecuteW(Handle(), L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// The target of the name formatted at the character, else the detected address of the run if it is a web or
// mail one, else nothing.
std::wstring Tfrm_MsgDlgRichEx::TargetAt(int index, const CHARRANGE& run) {
  for (auto named = named_runs_.rbegin(); named != named_runs_.rend(); ++named) {
    if (named->start <= index && index < named->end) return links_.ValueFromIndex(named->link);
  }
  redtInfo->Select(run.cpMin, run.cpMax - run.cpMin);
  std::wstring address = redtInfo->SelText();
  return IsWebOrMailAddress(address) ? address : L"";
}

}  // namespace keelhall

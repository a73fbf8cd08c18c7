#include "ui/f_MsgDlgBoxRichEx.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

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

// A detected address, read as a URL, and the scheme whose own handler opens it.
struct TWebAddress {
  const wchar_t* scheme;
  std::wstring url;
};

// Between the slashes.
std::vector<std::wstring_view> Segments(std::wstring_view text) {
  std::vector<std::wstring_view> segments;
  for (size_t start = 0;; start += segments.back().size() + 1) {
    segments.push_back(text.substr(start, text.find(L'/', start) - start));
    if (start + segments.back().size() == text.size()) return segments;
  }
}

bool IsDotSegment(std::wstring_view segment) { return segment == L"." || segment == L".."; }

// A URL's path, empty or from its first slash, as a browser resolves it: "/a/./b/../c" is "/a/c".
std::wstring WithoutDotSegments(std::wstring_view path) {
  if (path.empty()) return {};
  const std::vector<std::wstring_view> segments = Segments(path.substr(1));
  std::vector<std::wstring_view> kept;
  for (const std::wstring_view segment : segments) {
    if (segment == L".." && !kept.empty()) kept.pop_back();
    if (!IsDotSegment(segment)) kept.push_back(segment);
  }
  // "/a/.." is "/", and "/a/." is "/a/".
  if (IsDotSegment(segments.back())) kept.push_back({});
  std::wstring resolved;
  for (const std::wstring_view segment : kept) resolved.append(L"/").append(segment);
  return resolved;
}

// On purpose: the shell takes any text that it is handed for a file first. "www.setup.exe" or
// "mailto:..\up.exe" would run a program from the current folder, and even a scheme's handler may be handed
// the path of a file that the text names, as "https://x/../../h2.exe" names h2.exe there. So only a URL
// opens, through its own scheme's handler, and spelt so that it names no file: http, https or mail ("www."
// being http without its scheme), a host (for mail, an address) that is not empty, no backslash, which no
// URL holds, and no "." or ".." between slashes once a web path has been resolved. A "file:" address, say,
// would run a program.
std::optional<TWebAddress> ReadWebAddress(std::wstring_view text) {
  struct TScheme {
    const wchar_t* name;
    std::wstring_view prefix;
    bool has_path;
  };
  constexpr TScheme kSchemes[] = {
      {L"http", L"http://", true}, {L"https", L"https://", true}, {L"mailto", L"mailto:", false}};
  const auto begins = [](std::wstring_view text, std::wstring_view prefix) {
    return text.size() > prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
  };
  std::wstring url = (begins(text, L"www.") ? L"http://" : L"") + std::wstring(text);
  if (url.find(L'\\') != url.npos) return std::nullopt;
  for (const TScheme& scheme : kSchemes) {
    if (!begins(url, scheme.prefix)) continue;
    const size_t path = std::min(url.find_first_of(L"/?#", scheme.prefix.size()), url.size());
    if (path == scheme.prefix.size()) return std::nullopt;
    if (scheme.has_path) {
      const size_t rest = std::min(url.find_first_of(L"?#", path), url.size());
      url.replace(path, rest - path, WithoutDotSegments(std::wstring_view(url).substr(path, rest - path)));
    }
    if (std::ranges::any_of(Segments(url), IsDotSegment)) return std::nullopt;
    return TWebAddress{scheme.name, url};
  }
  return std::nullopt;
}

void OpenWithSchemeHandler(HWND owner, const TWebAddress& address) {
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_CLASSNAME | SEE_MASK_FLAG_NO_UI;
  execute.hwnd = owner;
  execute.lpVerb = L"open";
  execute.lpFile = address.url.c_str();
  execute.lpClass = address.scheme;
  execute.nShow = SW_SHOWNORMAL;
  ShellExecuteExW(&execute);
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
    // A name listed again keeps its first target.
    if (links_.IndexOfName(name) != i) continue;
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
  const int index = redtInfo->CharacterAt({GET_X_LPARAM(link.lParam), GET_Y_LPARAM(link.lParam)});
  if (const std::optional<std::wstring> target = ListedTargetAt(index)) {
    // The caller's, opened as it stands.
    if (!target->empty()) ShellExecuteW(Handle(), L"open", target->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return;
  }
  redtInfo->Select(link.chrg.cpMin, link.chrg.cpMax - link.chrg.cpMin);
  if (const std::optional<TWebAddress> address = ReadWebAddress(redtInfo->SelText())) {
    OpenWithSchemeHandler(Handle(), *address);
  }
}

std::optional<std::wstring> Tfrm_MsgDlgRichEx::ListedTargetAt(int index) const {
  for (auto named = named_runs_.rbegin(); named != named_runs_.rend(); ++named) {
    if (named->start <= index && index < named->end) return links_.ValueFromIndex(named->link);
  }
  return std::nullopt;
}

}  // namespace keelhall

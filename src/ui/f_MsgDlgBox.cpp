#include "ui/f_MsgDlgBox.h"

#include "rtl/StringList.h"
#include "rtl/Text.h"
#include "ui/f_MsgDlgBoxRich.h"
#include "ui/f_MsgDlgBoxRichEx.h"

namespace keelhall {

constinit TMsgDlgClass DefaultMsgDlgClass = MsgDlgClassOf<Tfrm_MsgDlgRich>;
constinit TMsgDlgClass UrlMsgDlgClass = MsgDlgClassOf<Tfrm_MsgDlgRichEx>;
constinit TMsgDlgClass WebMsgDlgClass = nullptr;

namespace {

constexpr std::wstring_view kDetailMark = L"#3";

bool RemovePrefix(std::wstring_view& text, std::wstring_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// On purpose: html=, htmlfile= and json= details show as text while no web class is set.
TContentKind TakeContentKind(std::wstring_view& message, std::wstring_view& detail) {
  if (RemovePrefix(detail, L"html=")) return TContentKind::kHtml;
  if (RemovePrefix(detail, L"htmlfile=")) return TContentKind::kHtmlFile;
  if (RemovePrefix(message, L"url=")) return TContentKind::kUrl;
  if (RemovePrefix(detail, L"json=")) return TContentKind::kJson;
  return TContentKind::kPlain;
}

TMsgDlgClass ClassFor(TContentKind kind) {
  if (kind == TContentKind::kUrl) return UrlMsgDlgClass;
  return kind != TContentKind::kPlain && WebMsgDlgClass ? WebMsgDlgClass : DefaultMsgDlgClass;
}

Owned<Tfrm_MsgDlg> NewBox(TMsgDlgType type, std::wstring_view message,
                          TContentKind kind = TContentKind::kPlain) {
  Owned<Tfrm_MsgDlg> box = ClassFor(kind)(kind);
  box->MsgDlgType = type;
  box->SetMessage(message);
  return box;
}

}  // namespace

int ShowMessageByType(TMsgDlgType type, std::wstring_view text, std::wstring_view detail) {
  if (type <= mdWarning && IsBlank(text)) return 1;
  const size_t mark = text.find(kDetailMark);
  if (mark != text.npos) detail = text.substr(mark + kDetailMark.size());
  return ShowMessageDialog(type, text.substr(0, mark), detail);
}

int ShowMessageDialog(TMsgDlgType type, std::wstring_view message, std::wstring_view detail) {
  const TContentKind kind = TakeContentKind(message, detail);
  const auto box = NewBox(type, message, kind);
  box->SetDetail(detail);
  box->Setup();
  return box->Execute();
}

int ShowThreeButtonDialog(TMsgDlgType type, std::wstring_view title, std::wstring_view message,
                          std::wstring_view captions) {
  const auto box = NewBox(type, message);
  box->SetupThreeButtons(title, SplitDelimited(captions, L';'));
  return box->Execute();
}

int ShowOneButtonDialog(TMsgDlgType type, std::wstring_view title, std::wstring_view message,
                        std::wstring_view caption) {
  const auto box = NewBox(type, message);
  box->SetupOneButton(title, caption);
  return box->Execute();
}

int ShowCheckDialog(std::wstring_view title, TMsgDlgType type, std::wstring_view message, bool& checked,
                    std::wstring_view check_text, std::wstring_view confirm_text) {
  const auto box = NewBox(type, message);
  box->SetCheckText(check_text);
  box->ConfirmText = confirm_text;
  box->SetChecked(checked);
  box->Setup();
  if (!title.empty()) box->SetTitle(title);
  const int answer = box->Execute();
  checked = box->GetChecked();
  return answer;
}

int ShowCheckMessage(TMsgDlgType type, std::wstring_view message, bool& checked,
                     std::wstring_view check_text) {
  return ShowCheckDialog({}, type, message, checked, check_text, {});
}

int ShowConfirmCheckMessage(TMsgDlgType type, std::wstring_view message, bool& checked,
                            std::wstring_view check_text, std::wstring_view confirm_text) {
  return ShowCheckDialog({}, type, message, checked, check_text, confirm_text);
}

}  // namespace keelhall

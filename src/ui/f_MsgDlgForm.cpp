/*
 * Turns a message, an optional detail text and a choice of buttons into a modal box, and its
 * closing into a number. The set-up functions size the message pane first and then pass each
 * button through OfferButton; the resulting list, commands_, decides the first focus, the
 * positions and what is published. The texts have to be set before the set-up, because every width
 * and height is worked out from them. Publish describes the shown box to the popup view, reading
 * the state that the set-up left behind.
 */
#include "ui/f_MsgDlgForm.h"

#include <algorithm>
#include <array>

#include "controls/f_TrovImageButton.h"
#include "controls/trovPanel.h"
#include "gui/RichEdit.h"
#include "rtl/Properties.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr int kRightMargin = 20;
constexpr int kBottomMargin = 10;
constexpr int kOneLineHeight = 20;
constexpr int kButtonWidth = 60;
constexpr int kButtonMargin = 10;
constexpr int kCaptionPadding = 20;
// No screen holds a longer message, so it isn't worth measuring.
constexpr size_t kLongestLabel = 4000;

// A null caption means that the button isn't offered: Setup skips it and leaves its kind, width
// and visibility alone.
struct TButtonSetup {
  const wchar_t* caption = nullptr;
  const wchar_t* command = nullptr;
  TModalButtonKind kind = mbkNormal;
  int width = kButtonWidth;
};

struct TWindowKey {
  const wchar_t* name = nullptr;
  TViewKind kind = vkTip;
};

// The icon is a pointer to member, so a setup can be described without a form; Setup applies it to
// this.
struct TBoxSetup {
  const wchar_t* title = nullptr;
  TImage* Tfrm_MsgDlg::*icon = nullptr;
  TWindowKey key{};
  TButtonSetup left{};
  TButtonSetup center{};
  TButtonSetup right{};
};

constexpr TWindowKey kTipKey{L"frmOptSucceedForm", vkTip};
constexpr TWindowKey kConfirmKey{L"frmConfirm", vkConfirm};

// The slot decides the answer, not the caption: left gives 1, centre 2, and right 3 or, without a
// centre button, 2. A type that isn't listed gets no title, icon, key or buttons.
TBoxSetup SetupOf(TMsgDlgType type) {
  using C = Tfrm_MsgDlg;
  constexpr TButtonSetup kOk{L"确定", L"enter"};
  constexpr TButtonSetup kCancel{L"取消", L"cancel", mbkClose};
  constexpr TButtonSetup kYes{L"是", L"yes"};
  constexpr TButtonSetup kNo{L"否", L"no", mbkClose};
  constexpr TButtonSetup kOpen{L"打开", L"open"};
  constexpr TButtonSetup kOpenFolder{L"打开文件夹", L"openfolder", mbkNormal, 88};
  constexpr TButtonSetup kClose{L"关闭", L"close", mbkClose};
  switch (type) {
    case mdInfo:
      return {L"提示信息", &C::imgInfo, kTipKey, kOk};
    case mdError:
      return {L"错误信息", &C::imgError, kTipKey, kOk};
    case mdWarning:
      return {L"警告信息", &C::imgWarn, kTipKey, kOk};
    case mdConfirm:
    case mdConfirmChecked:
      // The empty centre slot makes Cancel answer 2, which is also the initial closed_result_, so
      // Escape and Cancel look the same to the caller.
      return {L"确认信息", &C::imgConfirm, kConfirmKey, kOk, {}, kCancel};
    case mdYesNoCancel:
    case mdYesNoCancelCheck:
      return {L"确认信息", &C::imgConfirm, kConfirmKey, kYes, kNo, kCancel};
    case mdYesNo:
    case mdYesNoCheck:
    case mdYesNoConfirmCheck:
      return {L"确认信息", &C::imgConfirm, kConfirmKey, kYes, {}, kNo};
    case mdSuccessCheck:
      return {L"确认信息", &C::imgConfirm, kTipKey, kOk};
    case mdOpenFolderClose:
      return {L"提示信息", &C::imgConfirm, kConfirmKey, kOpen, kOpenFolder, kClose};
    case mdInfoChecked:
      // The empty key has a null name, so Publish adds no button commands and doesn't call Opened
      // for this type.
      return {L"提示信息", &C::imgConfirm, {}, kOk};
    default:
      return {};
  }
}

int CaptionWidth(TControl& control) { return control.Font().TextExtent(control.Caption()).cx; }

}  // namespace

const TClassInfo& Tfrm_MsgDlg::Class() {
  using C = Tfrm_MsgDlg;
  static const TClassInfo info = Describe<C, TfrmBase>(L"Tfrm_MsgDlg",
                                                       {
                                                           Property(L"pnlMsg", &C::pnlMsg),
                                                           Property(L"imgConfirm", &C::imgConfirm),
                                                           Property(L"imgError", &C::imgError),
                                                           Property(L"imgInfo", &C::imgInfo),
                                                           Property(L"imgWarn", &C::imgWarn),
                                                           Property(L"lblMsg", &C::lblMsg),
                                                           Property(L"pnlCheck", &C::pnlCheck),
                                                           Property(L"chk", &C::chk),
                                                           Property(L"pnlDetail", &C::pnlDetail),
                                                           Property(L"pnlButton", &C::pnlButton),
                                                           Property(L"btnLeft", &C::btnLeft),
                                                           Property(L"btnCenter", &C::btnCenter),
                                                           Property(L"btnRight", &C::btnRight),
                                                           Property(L"btnDetail", &C::btnDetail),
                                                           Handler(L"FormKeyDown", &C::FormKeyDown),
                                                           Handler(L"btnLeftClick", &C::btnLeftClick),
                                                           Handler(L"btnCenterClick", &C::btnCenterClick),
                                                           Handler(L"btnRightClick", &C::btnRightClick),
                                                           Handler(L"btnDetailClick", &C::btnDetailClick),
                                                           Handler(L"chkClick", &C::chkClick),
                                                           Handler(L"Image2Click", &C::Image2Click),
                                                       })
                                     .WithDefinition(L"frmMsgDlg");
  return info;
}

// Without a parent window the box is a top-level window of its own, and the tool window style
// keeps it off the taskbar. Both changes must follow the base call, which would otherwise have the
// last word.
void Tfrm_MsgDlg::CreateParams(TCreateParams& params) const {
  TfrmBase::CreateParams(params);
  params.WndParent = nullptr;
  params.ExStyle |= WS_EX_TOOLWINDOW;
}

void Tfrm_MsgDlg::FormCreate() {
  TfrmBase::FormCreate();
  SetWidth(MinWidth());
}

// The two spaces go to the label alone. They count in its measured width and in PublishedContent,
// while ScrollMessage shows message_ without them.
void Tfrm_MsgDlg::SetMessage(std::wstring_view text) {
  message_ = text;
  lblMsg->SetCaption(message_ + L"  ");
}

void Tfrm_MsgDlg::SetDetail(std::wstring_view text) {
  has_detail_ = !IsBlank(text);
  if (has_detail_) SetDetailText(std::wstring(text));
}

// The panel's visibility is the record of whether there is a check box: the height sums, Setup and
// Publish all read it.
void Tfrm_MsgDlg::SetCheckText(std::wstring_view text) {
  pnlCheck->SetVisible(!IsBlank(text));
  if (pnlCheck->Visible()) chk->SetCaption(std::wstring(text));
}

void Tfrm_MsgDlg::SetTitle(std::wstring_view title) { lblSysTitle->SetCaption(std::wstring(title)); }

// AdjustMsgLayout sets the width outright, so it has to run before the calls to Widen, whose
// effect it would undo.
void Tfrm_MsgDlg::Setup() {
  AdjustMsgLayout();
  if (pnlCheck->Visible()) {
    Widen(chk->Left() + chk->ThumbWidth() + chk->IconSpace() + CaptionWidth(*chk) + kRightMargin);
    chk->SetWidth(std::max(chk->Width(), Width() - chk->Left()));
  }

  const TBoxSetup setup = SetupOf(MsgDlgType);
  if (setup.title) SetTitle(setup.title);
  if (setup.icon) (this->*setup.icon)->Show();
  window_key_ = setup.key.name;
  view_kind_ = setup.key.kind;
  // Left to right, so that the front of commands_ gets the first focus and the back is the
  // rightmost button, beside which btnDetail is placed.
  for (const auto& [button, offer] :
       {std::pair{btnLeft, setup.left}, {btnCenter, setup.center}, {btnRight, setup.right}}) {
    if (!offer.caption) continue;
    button->SetButtonKind(offer.kind);
    button->SetWidth(offer.width);
    OfferButton(*button, offer.caption, offer.command);
  }
  // With three buttons the right one answers 3, and closing the box has to match it: Escape in a
  // yes, no and cancel box means Cancel, not No.
  if (btnCenter->Visible()) closed_result_ = 3;
  if (NeedsCheck()) btnLeft->SetEnabled(GetChecked());
  // Without its check box, the mouse would have no way out of this one.
  if (MsgDlgType == mdInfoChecked && pnlCheck->Visible()) btnSysClose->Hide();

  SetCaption(lblSysTitle->Caption());
  btnDetail->SetCaption(GetShowDetailCaption());
  btnDetail->SetVisible(has_detail_);
  PlaceStandardButtons();
  if (has_detail_) {
    // The buttons are centred, so they move by half of what the box grows.
    Widen(Width() + 2 * (btnDetail->BoundsRect().right + kButtonMargin - Width()));
    // Centres again in the new width. With a width of 300, one button and a btnDetail 120 wide,
    // btnDetail first ends at 315, which is 25 too far with its margin. At 350 it ends at 340,
    // leaving exactly the margin of 10.
    PlaceStandardButtons();
  }
  AdjustHeight();
}

void Tfrm_MsgDlg::SetupThreeButtons(std::wstring_view title, const std::vector<std::wstring>& captions) {
  SetupCustom(title);
  const std::array<TCommand, 3> offers{
      {{L"button1", btnLeft}, {L"button2", btnCenter}, {L"button3", btnRight}}};
  if (captions.size() != offers.size()) return;
  int widest = 0;
  for (size_t i = 0; i < offers.size(); ++i) {
    // A skipped slot doesn't renumber the others: captions "A", "" and "B" are offered as button1
    // and button3.
    if (captions[i].empty()) continue;
    OfferButton(*offers[i].button, captions[i], offers[i].name);
    widest = std::max(widest, CaptionWidth(*offers[i].button));
  }
  PlaceEqualButtons(widest + kCaptionPadding);
}

void Tfrm_MsgDlg::SetupOneButton(std::wstring_view title, std::wstring_view caption) {
  constexpr int kFrameWidth = 4;
  SetupCustom(title);
  OfferButton(*btnLeft, std::wstring(caption), L"button1");
  const int width = CaptionWidth(*btnLeft);
  // A caption 52 wide fits with its frame in the usual 60; one of 53 would need 61, so the button
  // becomes 73.
  PlaceEqualButtons(width + 2 * kFrameWidth <= kButtonWidth ? kButtonWidth : width + kCaptionPadding);
}

void Tfrm_MsgDlg::SetupCustom(std::wstring_view title) {
  SetTitle(title);
  imgInfo->Show();
  AdjustMsgLayout();
  window_key_ = kConfirmKey.name;
  view_kind_ = kConfirmKey.kind;
  closed_result_ = 3;
}

// The command name is kept as a bare pointer and must outlive the box, as the callers' string
// literals do. Offer a button once only, or PlaceEqualButtons counts it twice.
void Tfrm_MsgDlg::OfferButton(TNVASpeedButton& button, const std::wstring& caption, const wchar_t* command) {
  button.SetCaption(caption);
  button.Show();
  commands_.push_back({command, &button});
}

// The label is first given the greatest width with automatic sizing off; turning it on again then
// fits the label to the text. A message over the limit stays unmeasured, so its bounds aren't
// consulted before ScrollMessage replaces it.
void Tfrm_MsgDlg::AdjustMsgLayout() {
  const bool measurable = message_.size() <= kLongestLabel;
  lblMsg->SetAutoSize(false);
  lblMsg->SetWidth(MaxWidth() - lblMsg->Left() - kRightMargin);
  lblMsg->SetAutoSize(measurable);
  if (!measurable || lblMsg->BoundsRect().bottom + kBottomMargin > MaxMsgHeight()) {
    ScrollMessage();
  } else if (lblMsg->Height() <= kOneLineHeight) {
    // A single line is centred on the icon: with an icon at 20 that is 32 high, a label 16 high
    // goes to 28.
    lblMsg->SetTop(imgInfo->Top() + (imgInfo->Height() - lblMsg->Height()) / 2);
  }
  // This holds for a scrolled message too, since ScrollMessage gives the hidden label the bounds
  // of the rich edit.
  SetWidth(std::max<int>(lblMsg->BoundsRect().right + kRightMargin, MinWidth()));
  pnlMsg->SetHeight(std::max<int>(lblMsg->BoundsRect().bottom + kBottomMargin, MinMsgHeight()));
  AdjustHeight();
}

// In the label's place, so that the buttons stay on the screen and the whole text can still be read.
void Tfrm_MsgDlg::ScrollMessage() {
  lblMsg->Hide();
  lblMsg->SetAutoSize(false);
  lblMsg->SetSize(MaxWidth() - lblMsg->Left() - kRightMargin, MaxMsgHeight() - lblMsg->Top() - kBottomMargin);

  // Each call adds another control of the same name, so the layout should run once for a box.
  TRichEdit& text = Add<TRichEdit>();
  text.SetName(L"redtMsg");
  text.AutoSelect = false;
  text.SetBorderStyle(bsNone);
  text.SetReadOnly(true);
  text.SetScrollBars(ssVertical);
  text.SetColor(pnlMsg->Color());
  text.SetFont(lblMsg->Font());
  text.SetBoundsRect(lblMsg->BoundsRect());
  text.SetText(message_);
  text.SetParent(pnlMsg);
}

// The detail pane is counted even while closed, so that opening it later doesn't push the buttons
// off the screen. If 700 is available and the other parts take 260, the message gets 440; on a
// very small screen MinMsgHeight() wins.
int Tfrm_MsgDlg::MaxMsgHeight() const {
  const int rest = pnltitle->Height() + pnlButton->Height() + (pnlCheck->Visible() ? pnlCheck->Height() : 0) +
                   (has_detail_ ? DetailHeight() : 0);
  return std::max<int>(LargestSize().cy - rest, MinMsgHeight());
}

// Unlike MaxMsgHeight, this counts the detail pane only while it is open, so btnDetailClick can
// call it after each toggle.
void Tfrm_MsgDlg::AdjustHeight() {
  SetHeight(pnltitle->Height() + pnlMsg->Height() + pnlButton->Height() +
            (pnlCheck->Visible() ? pnlCheck->Height() : 0) + (pnlDetail->Visible() ? DetailHeight() : 0));
}

void Tfrm_MsgDlg::PlaceStandardButtons() {
  constexpr int kGapOfThree = 10;
  constexpr int kGap = 15;
  const int middle = (Width() - kButtonWidth) / 2;
  if (btnCenter->Visible()) {
    btnCenter->SetLeft(middle);
    btnLeft->SetLeft(middle - kGapOfThree - kButtonWidth);
    // Placed from the real right edge, as the centre button may be wider than kButtonWidth: at a
    // width of 300 it starts at 120, and one 88 wide puts this button at 218 instead of 190.
    btnRight->SetLeft(btnCenter->BoundsRect().right + kGapOfThree);
  } else if (btnRight->Visible()) {
    btnLeft->SetLeft(Width() / 2 - kButtonWidth - 5);
    btnRight->SetLeft(btnLeft->BoundsRect().right + kGap);
  } else {
    btnLeft->SetLeft(middle);
  }
  btnDetail->SetLeft(commands_.empty() ? middle : commands_.back().button->BoundsRect().right + kGap);
}

void Tfrm_MsgDlg::PlaceEqualButtons(int width) {
  constexpr int kGap = 20;
  const int count = static_cast<int>(commands_.size());
  if (count == 0) return;
  const int gaps = (count - 1) * kGap;
  Widen(count * width + gaps + 2 * kButtonMargin);
  // Shares out what there is if the form is still too narrow. Three buttons of 90 want 330; in a
  // form of 300 each gets 80, and they start at 10, 110 and 210.
  width = std::min(width, (Width() - gaps - 2 * kButtonMargin) / count);

  int left = (Width() - count * width - gaps) / 2;
  for (const TCommand& command : commands_) {
    command.button->SetBounds(left, command.button->Top(), width, command.button->Height());
    left += width + kGap;
  }
}

int Tfrm_MsgDlg::Execute() {
  if (!commands_.empty()) {
    TWinControl* first = commands_.front().button;
    // The first button is disabled while it waits for the tick, and then the focus goes to the
    // check box that enables it.
    SetActiveControl(first->Enabled() ? first : chk);
  }
  // EndWith is what sets mrOk, so button_result_ is read only after a button has stored its
  // number; Escape ends with mrCancel.
  return ShowModal() == mrOk ? button_result_ : closed_result_;
}

void Tfrm_MsgDlg::FormShow() {
  TfrmBase::FormShow();
  Publish();
}

// Again whenever the buttons move or one is enabled, or the other process would click by what is past.
void Tfrm_MsgDlg::Publish() {
  const Ref<IModuleViewDataInf> view = popup_.View();
  if (!view) return;
  if (window_key_) {
    for (const auto& [name, button] : commands_)
      popup_.AddCommand(name, *button, ckButton, button->Caption());
    popup_.Opened(Handle(), window_key_, lblSysTitle->Caption(), view_kind_);
  }
  view->SetRectFromControl(this);
  view->SetTitle(lblSysTitle->Caption());
  view->SetContent(PublishedContent());
  // Outside the test of window_key_, so the check box is added even for a box without a key.
  if (pnlCheck->Visible()) popup_.AddCommand(L"chkbox", *chk, ckCheckBox, chk->Caption());
  popup_.Save();
}

void Tfrm_MsgDlg::FormKeyDown(TObject*, WORD& key, TShiftState) {
  if (key != VK_ESCAPE) return;
  key = 0;
  SetModalResult(mrCancel);
}

void Tfrm_MsgDlg::EndWith(int button_result) {
  // Every button ends with mrOk, No and Cancel included; this number is what tells them apart.
  button_result_ = button_result;
  SetModalResult(mrOk);
}

void Tfrm_MsgDlg::btnDetailClick() {
  // Toggled first, because the caption and AdjustHeight both read the new state.
  pnlDetail->SetVisible(!pnlDetail->Visible());
  btnDetail->SetCaption(pnlDetail->Visible() ? GetHideDetailCaption() : GetShowDetailCaption());
  AdjustHeight();
  Publish();
}

void Tfrm_MsgDlg::chkClick() {
  // Only ticking asks; any answer but 1 takes the tick back. Clearing it can't ask again, since
  // GetChecked() is false by then.
  if (MsgDlgType == mdYesNoConfirmCheck && GetChecked() && ShowMessageByType(mdConfirm, ConfirmText) != 1)
    SetChecked(false);
  if (NeedsCheck()) {
    btnLeft->SetEnabled(GetChecked());
    Publish();
  }
}

}  // namespace keelhall

#include "ui/f_ResultListForm.h"

#include <algorithm>

#include "gui/FileDialogs.h"
#include "rtl/Files.h"
#include "rtl/StringList.h"
#include "rtl/Text.h"
#include "ui/f_MsgDlgBox.h"

namespace keelhall {
namespace {

constexpr int kMargin = 5;
constexpr int kButtonGap = 10;
constexpr int kButtonHeight = 30;
// Above and below the buttons.
constexpr int kBarPadding = 8;
constexpr int kTitleHeight = 44;
// Whatever the number of rows, the text keeps the height it has over a single row.
constexpr int kTextHeight = 255;
constexpr int kHeightOverBar = kTitleHeight + kMargin + kTextHeight;
constexpr int kReadableLines = 5;
constexpr int kTextFrame = 3;
constexpr int kNarrowestButton = 40;
constexpr TColor kButtonColor = 0xCA8B42;
constexpr TColor kHotButtonColor = 0xB9610E;
constexpr std::wstring_view kSaveCaptions[] = {L"保存", L"导出结果", L"保存提示"};

struct TButtonRow {
  size_t first = 0;
  size_t end = 0;
  int width = -kButtonGap;
};

std::vector<TButtonRow> WrapButtons(const std::vector<Owned<TModalSpeedButton>>& buttons, int room) {
  std::vector<TButtonRow> rows;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int width = buttons[i]->Width();
    if (rows.empty() || rows.back().width + kButtonGap + width > room) rows.push_back({i, i});
    rows.back().end = i + 1;
    rows.back().width += kButtonGap + width;
  }
  return rows;
}

}  // namespace

TResultListForm::TResultListForm(TComponent* owner)
    : TCommonForm(owner), memResult(Form().Add<TMemo>()), pnlResult(Form().Add<TTranPanel>()) {
  TfrmBase& form = Form();
  form.SetCaption(L"结果");
  form.pnlOper->SetHeight(46);
  form.pnlOper->Show();
  lblLeft.SetWidth(kMargin);
  lblRight.SetWidth(kMargin);
  lblTop.SetHeight(kMargin);
  lblBottom.SetHeight(0);
  form.SetSize(500, 350);
  form.SetBorderIcons({biSystemMenu});

  pnlResult.SetName(L"pnlResult");
  pnlResult.SetAlign(alClient);
  pnlResult.SetTransparent(true);
  pnlResult.SetBorderWidth(1);
  pnlResult.SetParent(&pnlClient);

  memResult.SetName(L"memResult");
  memResult.SetAlign(alClient);
  memResult.SetReadOnly(true);
  memResult.SetBorderStyle(bsNone);
  memResult.SetScrollBars(ssVertical);
  memResult.SetParent(&pnlResult);
  memResult.Font().SetSize(9);

  Reset();
}

void TResultListForm::Reset() {
  text_.clear();
  result_ = -1;
  on_button_click_ = nullptr;
  SetButtonCaptions(L"确定;");
}

void TResultListForm::SetText(const char* value) {
  text_ = TextOrEmpty(value);
  memResult.LoadFromMemory(text_);
}

bool TResultListForm::LoadFile(std::wstring_view file_name) {
  const std::string bytes = ReadFileBytes(file_name);
  memResult.LoadFromMemory(bytes);
  return !bytes.empty();
}

void TResultListForm::SetButtonCaptions(std::wstring_view value) {
  std::wstring captions = Trim(value);
  if (SameText(captions, captions_)) return;
  captions_ = std::move(captions);
  BuildButtons();
}

void TResultListForm::BuildButtons() {
  buttons_.clear();
  for (const std::wstring& item : SplitDelimited(captions_, L';')) {
    if (!IsBlank(item)) AddButton(Trim(item));
  }
  LayoutButtons();
  // Or the other process would press the new buttons by the names and places of the old.
  PublishButtons();
}

void TResultListForm::AddButton(const std::wstring& caption) {
  auto& button = Form().Add<TModalSpeedButton>();
  buttons_.emplace_back(&button);
  button.Tag = GetButtonCount();
  button.SetName(L"btn" + std::to_wstring(button.Tag));
  button.SetCaption(caption);
  button.OnClick = [this](TObject* sender) { ButtonClick(sender); };
  button.SetTabStop(true);

  TFont& font = button.Font();
  font.SetCharset(GB2312_CHARSET);
  font.SetColor(clWhite);
  font.SetHeight(-12);
  font.SetName(L"微软雅黑");
  font.SetStyle({});
  button.SetSize(std::max<int>(67, font.TextExtent(caption).cx + 8), kButtonHeight);

  button.SetColor(kButtonColor);
  button.SetColorWhenDown(kButtonColor);
  button.SetLightColor(kButtonColor);
  button.SetShadowColor(kButtonColor);
  button.SetHotTrackColor(kHotButtonColor);
  button.SetFlat(true);
  button.SetStyle(bsNormal);
  button.SetParent(Form().pnlOper);
}

// On purpose: what the widest window can't hold in one row goes on to further rows, each right-aligned, and
// the window grows by them, so that the text keeps its height. Where the work area can't hold that many rows
// over a readable text, the buttons narrow to equal widths, their captions cut short, until it can.
void TResultListForm::LayoutButtons() {
  TfrmBase& form = Form();
  TWinControl& bar = *form.pnlOper;
  int total = buttons_.empty() ? 0 : -kButtonGap;
  for (const auto& button : buttons_) total += button->Width() + kButtonGap;
  if (const int lack = total + 2 * kMargin - bar.ClientWidth(); lack > 0) form.Widen(form.Width() + lack);

  const int room = bar.ClientWidth() - 2 * kMargin;
  for (const auto& button : buttons_) button->SetWidth(std::min(button->Width(), room));
  std::vector<TButtonRow> rows = WrapButtons(buttons_, room);
  if (const int most = MostButtonRows(); std::ssize(rows) > most) {
    const int per_row = static_cast<int>((buttons_.size() + most - 1) / most);
    const int width = std::max((room + kButtonGap) / per_row - kButtonGap, kNarrowestButton);
    for (const auto& button : buttons_) {
      button->SetWidth(std::min(button->Width(), width));
      button->Hint = button->Caption();
      button->SetShowHint(true);
    }
    rows = WrapButtons(buttons_, room);
  }
  const int row_count = std::max<int>(rows.size(), 1);
  const int bar_height = 2 * kBarPadding + row_count * kButtonHeight + (row_count - 1) * kButtonGap;
  form.SetHeight(kHeightOverBar + bar_height);
  bar.SetHeight(bar_height);

  int top = kBarPadding;
  for (const auto& [first, end, width] : rows) {
    int left = bar.ClientWidth() - kMargin - width;
    for (size_t i = first; i < end; ++i) {
      TModalSpeedButton& button = *buttons_[i];
      button.SetBounds(left, top, button.Width(), button.Height());
      left += button.Width() + kButtonGap;
    }
    top += kButtonHeight + kButtonGap;
  }
}

// The rows of buttons that the work area holds, and their places, are others now.
void TResultListForm::WorkAreaChanged() {
  LayoutButtons();
  PublishButtons();
}

// Over a text of kReadableLines lines, in the work area.
int TResultListForm::MostButtonRows() const {
  const int text = kReadableLines * memResult.Font().TextExtent(L"bp").cy + 2 * kTextFrame;
  const int room = Form().WorkArea().Height() - kTitleHeight - kMargin - text - 2 * kBarPadding;
  return std::max((room + kButtonGap) / (kButtonHeight + kButtonGap), 1);
}

void TResultListForm::ButtonClick(TObject* sender) {
  result_ = -1;
  const auto* button = dynamic_cast<TModalSpeedButton*>(sender);
  if (!button) return;
  // The callback may rebuild the buttons, or release the view.
  const std::wstring caption = button->Caption();
  const int tag = button->Tag;
  const Weak<TMemo> alive = &memResult;
  if (!DoButtonClick(caption, tag) || !alive) return;

  if (std::ranges::count(kSaveCaptions, caption)) return SaveText();
  result_ = tag;
  Form().Close();
}

bool TResultListForm::DoButtonClick(const WideString& caption, int tag) const {
  bool allow = true;
  // A copy, since the callback may replace itself.
  if (const TResultButtonEvent callback = on_button_click_) callback(caption, tag, allow);
  return allow;
}

void TResultListForm::SaveText() {
  const Owned<TSaveDialog> dialog(&Form().Add<TSaveDialog>());
  dialog->Title = L"保存";
  dialog->Filter = L"文本文件(*.txt)|*.txt";
  dialog->Options = dialog->Options | TOpenOptions{ofOverwritePrompt, ofPathMustExist};
  dialog->DefaultExt = L".txt";
  dialog->FileName = default_file_name_;
  // False also when the dialog has been freed, with the form, while it showed.
  if (!dialog->Execute()) return;
  memResult.SaveToFile(dialog->FileName);
  ShowMessageByType(mdInfo, L"保存成功！");
}

int TResultListForm::ShowModal() {
  TfrmBase& form = Form();
  const TPopupScope popup;
  const ScopedValue publishing(popup_, &popup);
  const ScopedValue view(published_, popup.View());
  if (published_) {
    published_->SetContent(memResult.Text());
    popup.Opened(form.Handle(), L"frmResponse", form.lblSysTitle->Caption(), vkCustom);
  }
  // The window and its buttons have their places only when it shows.
  const ScopedValue on_show(form.OnShow, [this, base_handler = form.OnShow](TObject* sender) {
    base_handler(sender);
    PublishButtons();
  });
  TCommonForm::ShowModal();
  return result_;
}

void TResultListForm::PublishButtons() {
  if (!published_) return;
  published_->ClearControls();
  for (const auto& button : buttons_) {
    Ref<IControlDefInf> command;
    published_->AddControl(button->Name(), button.get(), ckButton, button->Caption(), 0, 0, 0, 0, command);
  }
  published_->SetRectFromControl(&Form());
  popup_->Save();
}

}  // namespace keelhall

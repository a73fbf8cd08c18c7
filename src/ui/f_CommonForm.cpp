#include "ui/f_CommonForm.h"

#include "controls/trovPanel.h"

namespace keelhall {
namespace {

constexpr int kMargin = 10;
constexpr int kDialogFrameHeight = 25;
constexpr TColor kBackgroundColor = 0x0FFFFFFF;

Owned<TfrmBase> NewForm(TComponent* owner) {
  return owner ? Owned<TfrmBase>(&owner->Add<TfrmBase>()) : Make<TfrmBase>();
}

}  // namespace

TCommonForm::TCommonForm(TComponent* owner)
    : form_(NewForm(owner)),
      pnlBackground(AddTransparentPanel(*form_, *form_, L"pnlBackground", alClient)),
      lblLeft(AddLabel(*form_, pnlBackground, L"lblLeft", alLeft)),
      lblRight(AddLabel(*form_, pnlBackground, L"lblRight", alRight)),
      lblBottom(AddLabel(*form_, pnlBackground, L"lblBottom", alBottom)),
      lblTop(AddLabel(*form_, pnlBackground, L"lblTop", alTop)),
      pnlClient(AddTransparentPanel(*form_, pnlBackground, L"pnlClient", alClient)) {
  form_->OnClose = [](TObject*, TCloseAction& action) { action = caHide; };
  form_->OnWorkAreaChange = [this](TObject*) { WorkAreaChanged(); };
  form_->SetClientSize(465, 33);
  form_->pnltitle->SetBorderWidth(1);
  form_->SetPosition(poOwnerFormCenter);

  pnlBackground.SetTransparent(false);
  pnlBackground.SetGradientColorStart(kBackgroundColor);
  pnlBackground.SetGradientColorStop(kBackgroundColor);
  pnlBackground.SetUseGradient(true);
  // On purpose: the theme's gradient starts with a caption's text colour, where dark prompts can't be read.
  pnlBackground.SetThemeAware(false);

  lblLeft.SetWidth(kMargin);
  lblRight.SetWidth(kMargin);
  lblBottom.SetHeight(kMargin);
  lblTop.SetHeight(kMargin);
}

void TCommonForm::SetHasBorder(bool value) {
  if (value == GetHasBorder()) return;
  form_->SetHeight(form_->Height() + (value ? kDialogFrameHeight : -kDialogFrameHeight));
  form_->SetBorderStyle(value ? bsDialog : bsNone);
  if (value) return form_->SetBorderIcons({});
  const HWND window = form_->Handle();
  SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | WS_THICKFRAME);
}

void TCommonForm::Show() {
  if (!CountShow()) return;
  form_->Show();
  form_->AttachShadowToMainForm();
}

void TCommonForm::Hide() {
  if (CountHide()) form_->Hide();
}

bool TCommonForm::CountHide() {
  if (show_count_ > 0) --show_count_;
  return show_count_ == 0;
}

// On purpose: a busy window refuses a close that its host did not ask for.
// The host's Hide does not ask the form, so only the others are refused.
void TCommonForm::RefuseCloseWhileShown() {
  form_->OnClose = [this](TObject*, TCloseAction& action) { action = show_count_ > 0 ? caNone : caHide; };
}

TTranPanel& TCommonForm::AddTransparentPanel(TComponent& owner, TWinControl& parent, const std::wstring& name,
                                             TAlign align) {
  auto& panel = owner.Add<TTranPanel>();
  panel.SetName(name);
  panel.SetBorderSides({});
  panel.SetTransparent(true);
  panel.SetAlign(align);
  panel.SetParent(&parent);
  return panel;
}

TLabel& TCommonForm::AddLabel(TComponent& owner, TWinControl& parent, const std::wstring& name,
                              TAlign align) {
  auto& label = owner.Add<TLabel>();
  label.SetName(name);
  label.SetAutoSize(false);
  label.SetTransparent(true);
  // The host's texts hold names such as "A&B".
  label.SetShowAccelChar(false);
  label.SetAlign(align);
  label.SetParent(&parent);
  return label;
}

TTimer& TCommonForm::AddTimer(const std::wstring& name, int interval, TNotifyEvent handler) {
  auto& timer = form_->Add<TTimer>();
  timer.SetName(name);
  timer.SetEnabled(false);
  timer.SetInterval(interval);
  timer.OnTimer = std::move(handler);
  return timer;
}

}  // namespace keelhall

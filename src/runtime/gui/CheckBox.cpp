#include "gui/CheckBox.h"

#include "gui/Action.h"
#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TCustomCheckBox::Class() {
  using T = TCustomCheckBox;
  static const TClassInfo info = Describe<T, TWinControl>(
      L"TCustomCheckBox", {
                              Property(L"Alignment", &T::Alignment, &T::SetAlignment).Default(taRightJustify),
                              Property(L"AllowGrayed", &T::AllowGrayed).Default(false),
                              Property(L"Checked", &T::Checked, &T::SetChecked).Default(false),
                              Property(L"State", &T::State, &T::SetState).Default(cbUnchecked),
                              Property(L"TabStop", &T::TabStop, &T::SetTabStop).Default(true),
                              Property(L"WordWrap", &T::WordWrap, &T::SetWordWrap).Default(false),
                          });
  return info;
}

const TClassInfo& TCheckBox::Class() {
  static const TClassInfo info = Describe<TCheckBox, TCustomCheckBox>(L"TCheckBox");
  return info;
}

TCustomCheckBox::TCustomCheckBox() {
  SetControlStyle({csDoubleClicks, csOpaque});
  SetSize(97, 17);
  SetTabStop(true);
}

void TCustomCheckBox::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.SubClass = L"BUTTON";
  params.Style |= BS_3STATE;
  if (alignment_ == taLeftJustify) params.Style |= BS_LEFTTEXT;
  if (word_wrap_) params.Style |= BS_MULTILINE;
}

void TCustomCheckBox::CreateWnd() {
  TWinControl::CreateWnd();
  SendMessageW(Handle(), BM_SETCHECK, state_, 0);
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  if (value == state_) return;
  const KeepAlive keep(*this);
  ShowState(value);
  if (!IsLoading()) Click();
}

void TCustomCheckBox::ShowState(TCheckBoxState state) {
  static_assert(cbChecked == BST_CHECKED && cbGrayed == BST_INDETERMINATE);
  state_ = state;
  if (HandleAllocated()) SendMessageW(Handle(), BM_SETCHECK, state, 0);
}

void TCustomCheckBox::Toggle() {
  SetState(state_ == cbChecked ? cbUnchecked : state_ == cbUnchecked && AllowGrayed ? cbGrayed : cbChecked);
}

void TCustomCheckBox::SetAlignment(TAlignment value) {
  if (ChangeAndInvalidate(alignment_, value)) UpdateWindowStyle(BS_LEFTTEXT, 0);
}

void TCustomCheckBox::SetWordWrap(bool value) {
  if (ChangeAndInvalidate(word_wrap_, value)) UpdateWindowStyle(BS_MULTILINE, 0);
}

bool TCustomCheckBox::Command(WORD code) {
  if (code != BN_CLICKED) return false;
  Toggle();
  return true;
}

bool TCustomCheckBox::DialogChar(wchar_t character) {
  if (!IsAccel(character, Caption()) || !CanFocus()) return false;
  SetFocus();
  Toggle();
  return true;
}

void TCustomCheckBox::ActionChanged(const TAction& action) {
  TWinControl::ActionChanged(action);
  if (action.Checked() != Checked()) ShowState(action.Checked() ? cbChecked : cbUnchecked);
}

}  // namespace keelhall

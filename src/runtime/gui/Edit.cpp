#include "gui/Edit.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TCustomEdit::Class() {
  using T = TCustomEdit;
  static const TClassInfo info = Describe<T, TWinControl>(
      L"TCustomEdit", {
                          Property(L"AutoSelect", &T::AutoSelect).Default(true),
                          Property(L"AutoSize", &T::AutoSize, &T::SetAutoSize).Default(true),
                          Property(L"BorderStyle", &T::BorderStyle, &T::SetBorderStyle)
                              .Default(bsSingle)
                              .Range(bsNone, bsSingle),
                          Property(L"CharCase", &T::CharCase, &T::SetCharCase).Default(ecNormal),
                          Property(L"HideSelection", &T::HideSelection, &T::SetHideSelection).Default(true),
                          Property(L"ImeMode", &T::ImeMode).Default(imDontCare),
                          Property(L"ImeName", &T::ImeName),
                          Property(L"MaxLength", &T::MaxLength, &T::SetMaxLength).Default(0),
                          Property(L"OEMConvert", &T::OEMConvert, &T::SetOEMConvert).Default(false),
                          Property(L"PasswordChar", &T::PasswordChar, &T::SetPasswordChar).Default(0),
                          Property(L"ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false),
                          Property(L"TabStop", &T::TabStop, &T::SetTabStop).Default(true),
                          Property(L"Text", &T::Text, &T::SetText),
                          Property(L"OnChange", &T::OnChange),
                      });
  return info;
}

const TClassInfo& TEdit::Class() {
  static const TClassInfo info = Describe<TEdit, TCustomEdit>(L"TEdit");
  return info;
}

TCustomEdit::TCustomEdit() {
  SetControlStyle({csClickEvents, csDoubleClicks, csOpaque});
  SetSize(121, 25);
  SetColor(clWindow);
  SetTabStop(true);
  SetAutoSize(true);
}

void TCustomEdit::CreateParams(TCreateParams& params) const {
  constexpr DWORD kCharCases[] = {0, ES_UPPERCASE, ES_LOWERCASE};
  TWinControl::CreateParams(params);
  params.SubClass = L"EDIT";
  params.Style |= ES_AUTOHSCROLL | kCharCases[char_case_];
  if (!hide_selection_) params.Style |= ES_NOHIDESEL;
  if (oem_convert_) params.Style |= ES_OEMCONVERT;
  if (password_char_) params.Style |= ES_PASSWORD;
  if (read_only_) params.Style |= ES_READONLY;
  if (border_style_ == bsNone) return;
  Ctl3D() ? params.ExStyle |= WS_EX_CLIENTEDGE : params.Style |= WS_BORDER;
}

void TCustomEdit::CreateWnd() {
  const ScopedValue changing(changing_text_, true);
  TWinControl::CreateWnd();
  ApplyMaxLength();
  if (password_char_) Send(EM_SETPASSWORDCHAR, password_char_);
}

void TCustomEdit::SetText(const std::wstring& value) {
  if (value != Text()) ChangeText([&] { TWinControl::SetText(value); });
}

// Whether the system reports a change that the program makes depends on the control's style.
void TCustomEdit::ChangeText(const std::function<void()>& edit) {
  {
    const ScopedValue changing(changing_text_, true);
    edit();
  }
  if (!changing_text_) Change();
}

bool TCustomEdit::Command(WORD code) {
  if (code != EN_CHANGE) return false;
  if (!changing_text_) Change();
  return true;
}

void TCustomEdit::Change() {
  if (!IsLoading()) Fire(OnChange);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  ChangeStyle(border_style_, value);
  AdjustSize();
}

void TCustomEdit::SetMaxLength(int value) {
  max_length_ = value;
  if (HandleAllocated()) ApplyMaxLength();
}

void TCustomEdit::SetReadOnly(bool value) {
  read_only_ = value;
  if (HandleAllocated()) Send(EM_SETREADONLY, value);
}

LRESULT TCustomEdit::Send(UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(Handle(), message, wparam, lparam);
}

int TCustomEdit::SelStart() {
  DWORD start = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start));
  return start;
}

int TCustomEdit::SelLength() {
  DWORD end = 0;
  Send(EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
  return end - SelStart();
}

std::wstring TCustomEdit::SelText() {
  const int start = SelStart();
  return Text().substr(start, SelLength());
}

void TCustomEdit::FocusGained(HWND previous) {
  ime_.emplace(WindowHandle(), ImeMode, ImeName);
  TWinControl::FocusGained(previous);
}

void TCustomEdit::FocusLost(HWND next) {
  ime_.reset();
  TWinControl::FocusLost(next);
}

void TCustomEdit::DoEnter() {
  if (AutoSelect && !CurrentShiftState().Has(ssLeft)) SelectAll();
  TWinControl::DoEnter();
}

bool TCustomEdit::CanAutoSize(int& /*width*/, int& height) {
  if (IsLoading()) return false;
  const int frame = border_style_ == bsNone ? 0 : Ctl3D() ? 8 : 6;
  height = Font().Metrics().tmHeight + frame;
  return true;
}

void TCustomEdit::FontChanged() {
  TWinControl::FontChanged();
  AdjustSize();
}

void TCustomEdit::Ctl3DChanged() {
  TWinControl::Ctl3DChanged();
  RecreateWnd();
  AdjustSize();
}

}  // namespace keelhall

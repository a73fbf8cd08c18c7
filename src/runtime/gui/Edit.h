// The system's edit control.
#pragma once

#include <optional>

#include "gui/Ime.h"
#include "gui/WinControl.h"

namespace keelhall {

KEELHALL_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

// AutoSize, which is on at first, fits the height to the font.
class TCustomEdit : public TWinControl {
  KEELHALL_CLASS()

 public:
  void SetText(const std::wstring& value) override;
  void Clear() { SetText(L""); }

  // Whether reaching it by keyboard selects all.
  bool AutoSelect = true;
  TImeMode ImeMode = imDontCare;
  std::wstring ImeName;

  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle value);
  TEditCharCase CharCase() const { return char_case_; }
  void SetCharCase(TEditCharCase value) { ChangeStyle(char_case_, value); }
  bool HideSelection() const { return hide_selection_; }
  void SetHideSelection(bool value) { ChangeStyle(hide_selection_, value); }
  bool OEMConvert() const { return oem_convert_; }
  void SetOEMConvert(bool value) { ChangeStyle(oem_convert_, value); }
  // 0 shows the text. Windows hides it only in a control without ES_MULTILINE.
  wchar_t PasswordChar() const { return password_char_; }
  void SetPasswordChar(wchar_t value) { ChangeStyle(password_char_, value); }
  // Of what the user can enter; 0 is no limit.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int value);
  bool ReadOnly() const { return read_only_; }
  virtual void SetReadOnly(bool value);

  // These create the window.
  int SelStart();
  int SelLength();
  virtual std::wstring SelText();
  void Select(int start, int length) { Send(EM_SETSEL, start, start + length); }
  void SelectAll() { Send(EM_SETSEL, 0, -1); }
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

  TNotifyEvent OnChange;

 protected:
  TCustomEdit();

  // Once for every change of the text, by the user or by the program; fires OnChange.
  virtual void Change();
  virtual void ApplyMaxLength() { Send(EM_SETLIMITTEXT, max_length_); }
  // Lets `edit` change the text in any number of steps, which count as one change.
  void ChangeText(const std::function<void()>& edit);

  // For a property that is a window style.
  template <class T>
  void ChangeStyle(T& field, T value) {
    if (std::exchange(field, value) != value) RecreateWnd();
  }

  void CreateParams(TCreateParams& params) const override;
  void CreateWnd() override;
  bool Command(WORD code) override;
  bool WantsKey(WORD key) override { return key != VK_TAB; }
  void FocusGained(HWND previous) override;
  void FocusLost(HWND next) override;
  void DoEnter() override;
  bool CanAutoSize(int& width, int& height) override;
  void FontChanged() override;
  void Ctl3DChanged() override;

 private:
  std::optional<TImeSwitch> ime_;
  TBorderStyle border_style_ = bsSingle;
  TEditCharCase char_case_ = ecNormal;
  wchar_t password_char_ = 0;
  int max_length_ = 0;
  bool hide_selection_ = true;
  bool oem_convert_ = false;
  bool read_only_ = false;
  bool changing_text_ = false;
};

class TEdit : public TCustomEdit {
  KEELHALL_CLASS()
};

}  // namespace keelhall

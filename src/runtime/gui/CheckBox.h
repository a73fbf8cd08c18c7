// The system's check box.
#pragma once

#include "gui/WinControl.h"

namespace keelhall {

KEELHALL_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)

// Every change of the state is a Click, also one that the program makes.
class TCustomCheckBox : public TWinControl {
  KEELHALL_CLASS()

 public:
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState value);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  // Goes on to the next state, as a click of the user does.
  virtual void Toggle();

  // The side of the box that the caption is on.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);

  // Whether the user can reach cbGrayed.
  bool AllowGrayed = false;

 protected:
  TCustomCheckBox();

  void CreateParams(TCreateParams& params) const override;
  void CreateWnd() override;
  bool Command(WORD code) override;
  bool DialogChar(wchar_t character) override;
  void ActionChanged(const TAction& action) override;

 private:
  void ShowState(TCheckBoxState state);

  TCheckBoxState state_ = cbUnchecked;
  TAlignment alignment_ = taRightJustify;
  bool word_wrap_ = false;
};

class TCheckBox : public TCustomCheckBox {
  KEELHALL_CLASS()
};

}  // namespace keelhall

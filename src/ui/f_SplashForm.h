// The wait window: a small box with a message, which appears only when the work takes a while.
#pragma once

#include <optional>

#include "gui/Application.h"
#include "ui/f_CommonForm.h"
#include "ui/f_UserWindowLock.h"

namespace keelhall {

// The operations are those of ISplashView. The label follows the text at the next tick.
class TSplashForm : public TCommonForm {
 public:
  explicit TSplashForm(TComponent* owner);

  const std::wstring& GetText() const { return text_; }
  void SetText(std::wstring_view value);
  void ClearText() { text_.clear(); }
  bool GetAnimate() const { return animate_; }
  void SetAnimate(bool value) { animate_ = value; }

  void Show() override;
  void Hide() override;

 private:
  void WorkAreaChanged() override { AutoSizeToText(); }
  void AutoSizeToText();
  void HoldKeys();
  void FormShowTimer();
  void RefreshTimer();

  TLabel& label_;
  TTimer& show_timer_;
  TTimer& refresh_timer_;
  TUserWindowLock user_window_{Form()};
  // Set from the first show to the last hide.
  std::optional<TApplicationEvents> key_filter_;
  std::wstring text_;
  TRunningDots dots_;
  bool animate_ = true;
};

}  // namespace keelhall

#include "ui/f_SplashForm.h"

#include <algorithm>

#include "controls/trovPanel.h"
#include "gui/Application.h"
#include "gui/Screen.h"
#include "rtl/StringList.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// By how much a line may be too long before the box grows instead of wrapping it.
constexpr int kWrapAllowance = 60;
constexpr int kScreenMargin = 20;

int Grown(int length, int growth, int screen_length) {
  return growth > 0 ? std::min(length + growth, screen_length - kScreenMargin) : length;
}

}  // namespace

TSplashForm::TSplashForm(TComponent* owner)
    : TCommonForm(owner),
      label_(AddLabel(Form(), pnlClient, L"lblText", alClient)),
      show_timer_(AddTimer(L"tmFormShow", 100, [this](TObject*) { FormShowTimer(); })),
      refresh_timer_(AddTimer(L"tmInfoRefresh", 500, [this](TObject*) { RefreshTimer(); })) {
  TfrmBase& form = Form();
  form.pnltitle->Hide();
  form.SetPosition(poScreenCenter);
  form.SetCaption(L"等待");
  form.SetBorderIcons({});
  form.SetSize(250, 70);
  form.SetTransparentColorValue(clBtnFace);
  form.SetTransparentColor(true);
  RefuseCloseWhileShown();

  label_.SetWordWrap(true);
  label_.SetLayout(tlCenter);
}

void TSplashForm::SetText(std::wstring_view value) {
  std::wstring text = Trim(value);
  if (text == text_) return;
  text_ = std::move(text);
  AutoSizeToText();
  Application().ProcessMessages();
}

void TSplashForm::AutoSizeToText() {
  TStringList lines;
  lines.SetText(text_ + L"...");
  const TFont& font = label_.Font();
  const int height = (font.TextExtent(L"bp").cy + 4) * lines.Count();
  int width = 0;
  for (const std::wstring& line : lines) width = std::max<int>(width, font.TextExtent(line).cx);

  TfrmBase& form = Form();
  form.SetSize(Grown(form.Width(), width - label_.ClientWidth() - kWrapAllowance, Screen().Width()),
               Grown(form.Height(), height - label_.ClientHeight(), Screen().Height()));
}

void TSplashForm::Show() {
  if (!CountShow()) return;
  show_timer_.SetEnabled(true);
  user_window_.Lock();
}

void TSplashForm::Hide() {
  if (!CountHide()) return;
  show_timer_.SetEnabled(false);
  refresh_timer_.SetEnabled(false);
  user_window_.Unlock();
  Form().Hide();
}

// Both ticks end with the call in which a handler of the host may hide or release the view.
void TSplashForm::FormShowTimer() {
  show_timer_.SetEnabled(false);
  refresh_timer_.SetEnabled(true);
  Form().Show();
}

void TSplashForm::RefreshTimer() {
  refresh_timer_.SetEnabled(false);
  label_.SetCaption(animate_ ? text_ + dots_.Text() : text_);
  if (animate_) dots_.Advance();
  refresh_timer_.SetEnabled(true);
  Application().ProcessMessages();
}

}  // namespace keelhall

#include "ui/f_SplashForm.h"

#include <algorithm>

#include "controls/trovPanel.h"
#include "gui/Application.h"
#include "rtl/StringList.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// By how much a line may be too long before the box grows instead of wrapping it.
constexpr int kWrapAllowance = 60;
constexpr int kAreaMargin = 20;

int Grown(int length, int growth, int area_length) {
  return growth > 0 ? std::min(length + growth, area_length - kAreaMargin) : length;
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
  // The dots run behind the last line.
  const std::wstring text = text_ + L"...";
  TStringList lines;
  lines.SetText(text);
  const TFont& font = label_.Font();
  int width = 0;
  for (const std::wstring& line : lines) width = std::max<int>(width, font.TextExtent(line).cx);
  TfrmBase& form = Form();
  const TRect area = form.WorkArea();
  const int new_width = Grown(form.Width(), width - label_.ClientWidth() - kWrapAllowance, area.Width());

  // On purpose: the lines are counted as the label wraps them at its new width, not at the line breaks alone.
  const int line_height = font.TextExtent(L"bp").cy;
  const int drawn = label_.MeasureText(text, label_.ClientWidth() + new_width - form.Width()).cy;
  const int line_count = (drawn + line_height - 1) / line_height;
  form.SetSize(new_width,
               Grown(form.Height(), line_count * (line_height + 4) - label_.ClientHeight(), area.Height()));
  // On purpose: what the box cannot hold is cut from the end: the start of a message says what it is about.
  label_.SetLayout(drawn > label_.ClientHeight() ? tlTop : tlCenter);
}

void TSplashForm::Show() {
  if (!CountShow()) return;
  show_timer_.SetEnabled(true);
  user_window_.Lock();
  HoldKeys();
}

// On purpose: a disabled window keeps the keyboard focus, so until the box takes it, the keys that the user
// types would reach the host: into its edits, or to start its job once more inside the first run.
void TSplashForm::HoldKeys() {
  key_filter_.emplace().OnMessage = [this](MSG& message, bool& handled) {
    const HWND box = Form().WindowHandle();
    const bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    handled = key && !(box && (message.hwnd == box || IsChild(box, message.hwnd)));
  };
}

void TSplashForm::Hide() {
  if (!CountHide()) return;
  show_timer_.SetEnabled(false);
  refresh_timer_.SetEnabled(false);
  key_filter_.reset();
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

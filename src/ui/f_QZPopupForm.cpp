#include "ui/f_QZPopupForm.h"

#include <algorithm>
#include <ranges>

#include "gui/Application.h"
#include "keelhall/f_BaseFuncIntf.h"
#include "rtl/Properties.h"
#include "ui/f_PopupMessageForm.h"

namespace keelhall {
namespace {

constexpr UINT kRestoreFocusMessage = WM_USER + 1001;

constexpr TSize kUsualSize(400, 208);
constexpr TSize kLeastSize(200, 104);
constexpr int kMargin = 10;

constexpr int kSlideTime = 500;
constexpr int kSlideStep = 15;
constexpr int kFollowInterval = 50;

// Kept: the position timer's published Tag, not a field of the form, holds the toast's state.
// The position timer's tag is either the first, or the number of times that it will still look for a move.
constexpr int kSlidingTag = 100;
constexpr int kFollowChecks = 3;

// No owner, which would free it also when the process ends.
Weak<TfrmQZPopup> toast;

}  // namespace

TfrmQZPopup& Toast() {
  if (!toast) toast = Make<TfrmQZPopup>().release();
  return *toast;
}

void FinalizeToast() {
  if (toast) toast->Free();
}

std::wstring FitTitle(const TCanvas& canvas, int max_width, std::wstring_view text) {
  if (canvas.TextWidth(text) <= max_width) return std::wstring(text);
  const auto shortened = [&](size_t length) { return std::wstring(text.substr(0, length)) + L'…'; };
  const auto lengths = std::views::iota(size_t{1}, std::max(text.size(), size_t{1}));
  const auto too_long = std::ranges::partition_point(
      lengths, [&](size_t length) { return canvas.TextWidth(shortened(length)) <= max_width; });
  return shortened(static_cast<size_t>(too_long - lengths.begin()));
}

const TClassInfo& TfrmQZPopup::Class() {
  using C = TfrmQZPopup;
  static const TClassInfo info =
      Describe<C, TForm>(L"TfrmQZPopup",
                         {
                             Property(L"lblTitle", &C::lblTitle),
                             Property(L"btn_Close", &C::btn_Close),
                             Property(L"Image2", &C::Image2),
                             Property(L"rchContent", &C::rchContent),
                             Property(L"lblView", &C::lblView),
                             Property(L"lblIgio", &C::lblIgio),
                             Property(L"tmrCheckWindowPos", &C::tmrCheckWindowPos),
                             Property(L"tmrAutoClose", &C::tmrAutoClose),
                             Handler(L"FormShow", &C::FormShow),
                             Handler(L"FormCloseQuery", &C::FormCloseQuery),
                             Handler(L"btn_CloseClick", &C::btn_CloseClick),
                             Handler(L"lblViewClick", &C::lblViewClick),
                             Handler(L"lblIgioClick", &C::lblIgioClick),
                             Handler(L"rchContentMouseDown", &C::rchContentMouseDown),
                             Handler(L"ApplicationEvents1Message", &C::ApplicationEvents1Message),
                             Handler(L"tmrCheckWindowPosTimer", &C::tmrCheckWindowPosTimer),
                             Handler(L"tmrAutoCloseTimer", &C::tmrAutoCloseTimer),
                         })
          .WithDefinition(L"frmQZPopup");
  return info;
}

void TfrmQZPopup::AddMessage(HWND sender_wnd, int id, std::wstring_view title, std::wstring_view content,
                             int seconds, int width, int height) {
  TForm* main = Application().MainForm();
  if (!main) throw EInvalidOperation(L"应用程序没有主窗体，无法显示消息提醒。");
  // What was queued for another main form, or for one that is gone, goes with it.
  if (Visible() && (!Showing() || ParentWindow() != main->Handle())) Close();

  prev_focus_ = GetFocus();
  toast_size_ = {width == 0 ? kUsualSize.cx : std::max<LONG>(width, kLeastSize.cx),
                 height == 0 ? kUsualSize.cy : std::max<LONG>(height, kLeastSize.cy)};
  tmrAutoClose->SetEnabled(false);
  if (!IsSliding()) tmrCheckWindowPos->SetEnabled(false);
  SetParentWindow(main->Handle());
  last_parent_rect_ = {};

  lblTitle->SetWidth(toast_size_.cx - lblTitle->Left() - 5);
  const int title_width = toast_size_.cx - btn_Close->Width() - Image2->Left() - lblTitle->Left() - 15;
  queue_.push_back(std::make_shared<const TMsgData>(
      TMsgData{sender_wnd, id, FitTitle(lblTitle->Canvas(), title_width, ThroughGbk(title)),
               std::wstring(title), std::wstring(content), seconds}));
  if (ShowMessageAt(queue_.size() - 1)) Show();
}

bool TfrmQZPopup::ShowMessageAt(size_t index) {
  current_ = nullptr;
  if (index >= queue_.size()) return false;
  current_ = queue_[index];
  rchContent->LoadFromMemory(ToGbk(current_->Content));
  lblTitle->SetCaption(current_->ShortTitle);
  countdown_ = current_->Seconds;
  // A notification's countdown is its own: it gets its whole first second, and the ticks of the one before
  // never count it out.
  tmrAutoClose->SetEnabled(false);
  if (!IsSliding()) StartCountdown();
  return true;
}

void TfrmQZPopup::CloseCurrent(bool ignore) {
  const std::shared_ptr<const TMsgData> closing = current_;
  if (!ignore && closing) {
    tmrAutoClose->SetEnabled(false);
    if (closing->SenderWnd) {
      SendMessageW(closing->SenderWnd, kPopupViewedMessage, static_cast<WPARAM>(closing->Id), 0);
    } else {
      ShowPopupMsg(ThroughGbk(closing->Title), ToGbk(closing->Content));
    }
  }

  // Viewing runs the host's code, which may have added notifications or closed the toast.
  const size_t index = static_cast<size_t>(std::ranges::find(queue_, closing) - queue_.begin());
  std::erase(queue_, closing);
  if (current_ != closing) return;
  if (queue_.empty()) {
    Close();
  } else {
    ShowMessageAt(std::min(index, queue_.size() - 1));
  }
}

void TfrmQZPopup::ClearQueue() {
  tmrAutoClose->SetEnabled(false);
  tmrCheckWindowPos->SetEnabled(false);
  countdown_ = 0;
  current_ = nullptr;
  queue_.clear();
}

void TfrmQZPopup::rchContentMouseDown() {
  ReturnFocus();
  CloseCurrent(false);
}

void TfrmQZPopup::StartCountdown() {
  if (countdown_ < 1) return lblIgio->SetCaption(L"忽略<<");
  tmrAutoClose->SetEnabled(true);
  ShowCountdown();
}

void TfrmQZPopup::ShowCountdown() { lblIgio->SetCaption(L"忽略(" + std::to_wstring(countdown_) + L"s)"); }

void TfrmQZPopup::tmrAutoCloseTimer() {
  if (countdown_ < 1) {
    tmrAutoClose->SetEnabled(false);
    CloseCurrent(true);
  } else {
    --countdown_;
    ShowCountdown();
  }
}

void TfrmQZPopup::FormShow() {
  PostMessageW(Handle(), kRestoreFocusMessage, 1, 1);
  slide_height_ = 0;
  Reposition(1);
  tmrCheckWindowPos->SetInterval(std::max<int>(kSlideTime / (toast_size_.cy / kSlideStep), 10));
  tmrCheckWindowPos->Tag = kSlidingTag;
  tmrCheckWindowPos->SetEnabled(true);
}

void TfrmQZPopup::WndProc(TMessage& message) {
  message.Msg == kRestoreFocusMessage ? WMRestoreFocus() : TForm::WndProc(message);
}

void TfrmQZPopup::WMRestoreFocus() {
  ReturnFocus();
  SetBorderStyle(bsNone);
}

// The user goes on typing where they were.
void TfrmQZPopup::ReturnFocus() {
  const auto is_own = [this](HWND window) { return ContainsControl(FindNearestControl(window)); };
  if (!is_own(GetFocus())) return;
  ::SetFocus(IsWindowVisible(prev_focus_) && !is_own(prev_focus_) ? prev_focus_ : ParentWindow());
}

bool TfrmQZPopup::IsSliding() const {
  return Showing() && tmrCheckWindowPos->Enabled() && tmrCheckWindowPos->Tag == kSlidingTag;
}

void TfrmQZPopup::Slide() {
  if (slide_height_ < toast_size_.cy) {
    slide_height_ = std::min<int>(slide_height_ + kSlideStep, toast_size_.cy);
    Reposition(slide_height_);
    return;
  }
  Reposition(0);
  // On purpose: a notification's countdown starts once it can be seen.
  // A countdown that runs began when its notification showed; one that came while the toast slid in starts
  // now.
  if (!tmrAutoClose->Enabled()) StartCountdown();
  tmrCheckWindowPos->Tag = kFollowChecks;
  tmrCheckWindowPos->SetEnabled(false);
}

void TfrmQZPopup::tmrCheckWindowPosTimer() {
  if (tmrCheckWindowPos->Tag == kSlidingTag) return Slide();
  tmrCheckWindowPos->SetEnabled(!Reposition(0) && --tmrCheckWindowPos->Tag > 0);
}

// The user may just have moved or resized the main form.
void TfrmQZPopup::ApplicationEvents1Message(MSG& message, bool&) {
  if (message.message != WM_LBUTTONUP && message.message != WM_RBUTTONUP) return;
  if (!Showing() || IsSliding()) return;
  tmrCheckWindowPos->SetInterval(kFollowInterval);
  tmrCheckWindowPos->Tag = kFollowChecks;
  tmrCheckWindowPos->SetEnabled(true);
}

// A height of 0 means the full one, and only if the parent has moved. Answers whether the toast was placed.
bool TfrmQZPopup::Reposition(int height) {
  TRect parent, room;
  GetWindowRect(ParentWindow(), &parent);
  if (height == 0 && parent == last_parent_rect_) return false;
  if (height == 0) height = toast_size_.cy;
  // Not the parent's whole size: under a system frame the two links would lie outside its client area.
  GetClientRect(ParentWindow(), &room);
  SetBounds(room.right - toast_size_.cx - kMargin, room.bottom - height - kMargin, toast_size_.cx, height);
  for (TControl* control : std::initializer_list<TControl*>{lblView, btn_Close})
    control->SetLeft(ClientWidth() - control->Width() - kMargin);
  last_parent_rect_ = parent;
  return true;
}

}  // namespace keelhall

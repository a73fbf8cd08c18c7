// The toast: a queue of notifications, shown one at a time in the bottom right corner of the main form.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/f_TrovImageButton.h"
#include "gui/Form.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/RichEdit.h"
#include "gui/Timer.h"

namespace keelhall {

struct TMsgData {
  // Gets kPopupViewedMessage when the notification is viewed; null opens the message window instead.
  HWND SenderWnd = nullptr;
  int Id = 0;
  std::wstring ShortTitle;
  std::wstring Title;
  // RTF or plain text.
  std::wstring Content;
  // Until the notification is ignored; below 1 it stays.
  int Seconds = 0;
};

class TfrmQZPopup : public TForm {
  KEELHALL_CLASS()

 public:
  // Shows the notification at once; the one that it replaces returns later. A width or height of 0 means the
  // usual one. Raises EInvalidOperation, and queues nothing, when the application has no main form.
  void AddMessage(HWND sender_wnd, int id, std::wstring_view title, std::wstring_view content, int seconds,
                  int width, int height);

  TLabel* lblTitle = nullptr;
  TPNGImageButtonEx* btn_Close = nullptr;
  TImage* Image2 = nullptr;
  TRichEdit* rchContent = nullptr;
  TLabel* lblView = nullptr;
  TLabel* lblIgio = nullptr;
  TTimer* tmrCheckWindowPos = nullptr;
  TTimer* tmrAutoClose = nullptr;

 protected:
  void WndProc(TMessage& message) override;

 private:
  void FormShow();
  void FormCloseQuery() { ClearQueue(); }
  void btn_CloseClick() { Close(); }
  void lblViewClick() { CloseCurrent(false); }
  void lblIgioClick() { CloseCurrent(true); }
  void rchContentMouseDown();
  void ApplicationEvents1Message(MSG& message, bool& handled);
  void tmrCheckWindowPosTimer();
  void tmrAutoCloseTimer();
  void WMRestoreFocus();

  bool ShowMessageAt(size_t index);
  void CloseCurrent(bool ignore);
  void ClearQueue();
  void StartCountdown();
  void ShowCountdown();
  bool IsSliding() const;
  void Slide();
  bool Reposition(int height);
  void ReturnFocus();

  // Shared, so that one which is being viewed outlasts whatever happens to the queue meanwhile.
  std::vector<std::shared_ptr<const TMsgData>> queue_;
  std::shared_ptr<const TMsgData> current_;
  HWND prev_focus_ = nullptr;
  TRect last_parent_rect_;
  TSize toast_size_;
  int slide_height_ = 0;
  int countdown_ = 0;
};

// The text, or its longest start that fits with "…" behind it.
std::wstring FitTitle(const TCanvas& canvas, int max_width, std::wstring_view text);

// The library's one toast, made on first use and kept until FinalizeToast.
TfrmQZPopup& Toast();
void FinalizeToast();

}  // namespace keelhall

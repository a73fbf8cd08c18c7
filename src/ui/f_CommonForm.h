// What the progress, wait and result-list windows share: a base form with a padded client panel.
#pragma once

#include <string>

#include "controls/f_UICommon.h"
#include "gui/Label.h"
#include "gui/Timer.h"
#include "ui/f_BaseForm.h"

namespace keelhall {

// Whoever calls an operation that shows, hides or processes messages keeps the wrapper alive meanwhile. The
// handlers of timers and buttons have no such caller, and expect it to go at any time.
class TCommonForm {
 public:
  // The owner, which may be null, becomes the form's and must outlive the wrapper.
  explicit TCommonForm(TComponent* owner);
  TCommonForm(const TCommonForm&) = delete;
  TCommonForm& operator=(const TCommonForm&) = delete;
  virtual ~TCommonForm() = default;

  TfrmBase& Form() const { return *form_; }

  bool GetStayOnTop() const { return form_->FormStyle() == fsStayOnTop; }
  // Has no effect: these windows never cover another program's.
  void SetStayOnTop(bool /*value*/) {}
  // The window's own caption, not the title.
  std::wstring GetCaption() const { return form_->Caption(); }
  void SetTitle(const std::wstring& value) { form_->lblSysTitle->SetCaption(value); }
  bool GetHasBorder() const { return form_->BorderStyle() != bsNone; }
  void SetHasBorder(bool value);

  // Counted. Closing the window hides it and leaves the count alone, unless RefuseCloseWhileShown.
  virtual void Show();
  virtual void Hide();
  virtual int ShowModal() { return form_->ShowModal(); }

 private:
  const Owned<TfrmBase> form_;

 protected:
  // After the window has moved back inside a changed work area, for a layout that depends on that area.
  virtual void WorkAreaChanged() {}
  // These tell whether the call is the first outstanding show, and whether none is left.
  bool CountShow() { return show_count_++ == 0; }
  bool CountHide();
  // For a window without a close button, behind which the host waits disabled: were the user's Alt+F4 or
  // another program to close it, the host would look frozen with nothing on the screen to say why.
  void RefuseCloseWhileShown();

  // Without a frame.
  static TTranPanel& AddTransparentPanel(TComponent& owner, TWinControl& parent, const std::wstring& name,
                                         TAlign align);
  // Transparent and of fixed size.
  static TLabel& AddLabel(TComponent& owner, TWinControl& parent, const std::wstring& name, TAlign align);
  // Not running yet.
  TTimer& AddTimer(const std::wstring& name, int interval, TNotifyEvent handler);

  TTranPanel& pnlBackground;
  TLabel& lblLeft;
  TLabel& lblRight;
  TLabel& lblBottom;
  TLabel& lblTop;
  TTranPanel& pnlClient;

 private:
  int show_count_ = 0;
};

// The zero to three full stops that run behind a text.
class TRunningDots {
 public:
  std::wstring Text() const { return std::wstring(count_, L'.'); }
  void Advance() { count_ = (count_ + 1) % 4; }

 private:
  size_t count_ = 0;
};

}  // namespace keelhall

// The borderless form that every window of the library descends from: title bar, shadow and skin.
#pragma once

#include "controls/f_ShadowFrame.h"
#include "gui/Form.h"
#include "gui/Label.h"
#include "gui/Panel.h"

namespace keelhall {

class TPNGImageButtonEx;
class TTrovPanel;

class TfrmBase : public TForm {
  KEELHALL_CLASS()

 public:
  // As an ordinary window of the main form, even when the definition asks to stay on top.
  TModalResult ShowModal() override;
  // Applies SysSkin.ini, for the hosts that have a skin. It never raises.
  virtual void SetXPControls();
  // Makes the main form, if there is one, the owner of this window and its shadow.
  void AttachShadowToMainForm();
  // Whether the window is in the foreground afterwards.
  static bool ForceForeground(HWND window);
  // Never narrows the window, nor widens it past LargestSize.
  void Widen(int width);
  // Every place and size the library gives the window, when it opens and while it shows, ends inside the work
  // area of its monitor: the window is no larger than that area and moves in as far as it must. A move by the
  // user is not a place the library gives.
  void SetBounds(int left, int top, int width, int height) override;
  // Of the monitor that holds the window's centre.
  TRect WorkArea() const;

  // After a window that shows has moved back inside a changed work area, for one that lays out its own
  // controls to fit the work area.
  TNotifyEvent OnWorkAreaChange;

  TPanel* pnlOper = nullptr;
  TTrovPanel* pnltitle = nullptr;
  TLabel* lblSysTitle = nullptr;
  TPNGImageButtonEx* btnSysClose = nullptr;

 protected:
  // The largest size at which a dialog stays well clear of the edges of its work area.
  TSize LargestSize() const;

  // The definition binds these, so an override needs no entry of its own. It calls this one.
  virtual void FormCreate();
  virtual void FormShow();
  virtual void FormHide() {}
  virtual void FormDestroy();
  virtual void FormActivate();

  void imgSysMouseDown() { DragWindow(); }
  void btnSysCloseClick() { Close(); }
  void imgSysCloseClick();

  void Resize() override;
  void WorkAreaChanged() override;

 private:
  void LimitTitle();

  Owned<TFormShadow> shadow_;
  bool is_modal_ = false;
};

}  // namespace keelhall

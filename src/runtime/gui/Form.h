// A top-level window, shown modelessly or modally, and built from its form definition.
#pragma once

#include "gui/CustomControl.h"

namespace keelhall {

KEELHALL_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize)
KEELHALL_ENUM(TFormStyle, fsNormal, fsStayOnTop)
// The first two leave a form where its bounds put it.
KEELHALL_ENUM(TPosition, poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter)
KEELHALL_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)

using TBorderIcons = TSet<TBorderIcon>;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = IDOK;
inline constexpr TModalResult mrCancel = IDCANCEL;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& can_close)>;

// Created with Make or Add, which read the definition and fire OnCreate. A failure in OnCreate or OnShow
// reaches whoever creates or shows the form. No property of a form changes its window handle.
class TForm : public TCustomControl {
  KEELHALL_CLASS()

 public:
  TForm();
  ~TForm() override;

  // Shows and activates the form.
  void Show() override;
  // Shows it with the thread's other windows disabled until it has a modal result, and gives the focus back.
  // A form that is hidden or freed meanwhile, or whose application ends, answers mrCancel.
  virtual TModalResult ShowModal();
  bool IsModal() const { return modal_; }
  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult value) { modal_result_ = value; }
  // Asks OnCloseQuery and OnClose. A modal form ends with mrCancel; the main form ends the application.
  void Close();
  virtual bool CloseQuery();
  // Frees the form once the messages now waiting have been handled.
  void Release();
  // Lets the user move the form with the mouse button that is down; returns when it is let go.
  void DragWindow();

  bool Active() const;
  TWinControl* ActiveControl() const { return active_control_; }
  void SetActiveControl(TWinControl* control);
  void SetFocus() override;

  TBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TBorderStyle value);
  TBorderIcons BorderIcons() const { return border_icons_; }
  void SetBorderIcons(TBorderIcons value);
  TFormStyle FormStyle() const { return form_style_; }
  void SetFormStyle(TFormStyle value);
  // Applied each time the form is shown, before OnShow, and again when OnShow changes its size.
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }
  TWindowState WindowState() const;
  void SetWindowState(TWindowState value);

  bool AlphaBlend() const { return alpha_blend_; }
  void SetAlphaBlend(bool value);
  uint8_t AlphaBlendValue() const { return alpha_blend_value_; }
  void SetAlphaBlendValue(uint8_t value);
  bool TransparentColor() const { return transparent_color_; }
  void SetTransparentColor(bool value);
  TColor TransparentColorValue() const { return transparent_color_value_; }
  void SetTransparentColorValue(TColor value);

  void SetBorderWidth(int value) override;
  void SetClientSize(int width, int height) override;

  // The form's key events see a key before the focused control's do.
  bool KeyPreview = false;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void CreateParams(TCreateParams& params) const override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void ShowingChanged() override;
  bool StandsAlone() const override { return created_; }
  void FocusGained(HWND previous) override;
  void Paint() override;
  // The display has changed, or the work area of a monitor has: a task bar has come, gone or moved.
  virtual void WorkAreaChanged() {}

 private:
  friend class TApplication;
  friend class TScreen;
  friend class TWinControl;

  bool IsTopLevel() const { return !Parent() && !ParentWindow(); }
  void ChangeFrame(const std::function<void()>& change);
  void UpdateLayering();
  void ApplyPosition();
  void Appear();
  void Disappear();
  void LimitTrackSize(MINMAXINFO& limits);
  void HandleActivation(bool active);
  void RunModalLoop();
  static void RaiseModalForm();
  TCloseAction AskToClose();

  TWinControl* NextControl(TWinControl* from, bool forward, bool siblings_only) const;
  void FocusActiveControl();
  void ControlFocused(TWinControl& control);
  void ControlWithdrawn(TWinControl& control);

  Weak<TWinControl> active_control_;
  // The innermost control that has had DoEnter and no DoExit yet.
  Weak<TWinControl> entered_control_;
  TBorderStyle border_style_ = bsSizeable;
  TBorderIcons border_icons_ = {biSystemMenu, biMinimize, biMaximize};
  TFormStyle form_style_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState window_state_ = wsNormal;
  TModalResult modal_result_ = mrNone;
  TColor transparent_color_value_ = clBlack;
  uint8_t alpha_blend_value_ = 255;
  bool alpha_blend_ = false;
  bool transparent_color_ = false;
  bool sized_by_client_ = false;
  bool created_ = false;
  bool modal_ = false;
};

}  // namespace keelhall

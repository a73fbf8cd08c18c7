// A control with a window: it holds other controls, lays them out, and can have the keyboard focus.
#pragma once

#include <memory>
#include <vector>

#include "gui/Canvas.h"
#include "gui/Control.h"
#include "rtl/Handles.h"

namespace keelhall {

class TDockTree;

struct TCreateParams {
  DWORD Style = 0;
  DWORD ExStyle = 0;
  UINT ClassStyle = 0;
  // The owner of a top-level window. A child window gets its parent's by itself.
  HWND WndParent = nullptr;
  // The system's window class to build on, such as L"EDIT"; its procedure becomes the DefaultHandler.
  const wchar_t* SubClass = nullptr;
  TRect Bounds;
  // Gives the window its text last: it cannot be created with a long one, and a new font would wrap it again.
  bool LongText = false;
};

class TWinControl : public TControl {
  KEELHALL_CLASS()

 public:
  TWinControl();
  ~TWinControl() override;

  // Creates the window when there is none; a child without a parent raises EInvalidOperation. Null for a
  // control that is being destroyed and has lost its window.
  HWND Handle();
  bool HandleAllocated() const { return static_cast<bool>(window_); }
  // Null while there is none.
  HWND WindowHandle() const { return window_.get(); }
  // Makes a control without a Parent the child of any window.
  HWND ParentWindow() const { return parent_window_; }
  void SetParentWindow(HWND window);
  // Visible, as are all its parents up to a form.
  bool Showing() const { return showing_; }

  // From the back to the front. Those that have an owner are freed with their parent.
  const std::vector<TControl*>& Controls() const { return controls_; }
  // True for the control itself too.
  bool ContainsControl(const TControl* control) const;
  // The visible and enabled child without a window at a point of the client area.
  TControl* ControlAtPos(TPoint position) const;
  void Realign();
  // Counted; the last EnableAlign makes up for what was put off.
  void DisableAlign() { ++align_locks_; }
  void EnableAlign();
  // Mirrors the children from left to right.
  void FlipChildren(bool all_levels);

  bool CanFocus() const;
  bool Focused() const;
  // On a form that is not on the screen yet, chooses the control that will have the focus.
  virtual void SetFocus();
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool value) { tab_stop_ = value; }
  // The place among the parent's windowed children; -1 without a parent.
  int TabOrder() const;
  void SetTabOrder(int value);

  // A band in the control's colour around the client area.
  int BorderWidth() const { return border_width_; }
  virtual void SetBorderWidth(int value);
  bool Ctl3D() const { return ctl3d_; }
  void SetCtl3D(bool value);
  bool ParentCtl3D() const { return parent_ctl3d_; }
  void SetParentCtl3D(bool value) { Follow(parent_ctl3d_, value); }
  bool DoubleBuffered() const { return double_buffered_; }
  void SetDoubleBuffered(bool value) { double_buffered_ = value; }
  bool ParentBackground() const { return ControlStyle().Has(csParentBackground); }
  virtual void SetParentBackground(bool value);
  // Of the control's Color.
  TBrush& Brush() { return brush_; }
  // Erases and paints the client area, with the children that have no window, on any device context.
  void PaintTo(HDC dc);
  // Paints what the parent shows beneath this control, in this control's client coordinates.
  void PaintParentTo(HDC dc);

  bool DockSite() const { return dock_site_; }
  void SetDockSite(bool value);
  bool UseDockManager() const { return use_dock_manager_; }
  void SetUseDockManager(bool value);
  std::vector<TControl*> DockClients() const;
  // The client area, less what AdjustClientRect keeps free.
  TRect AdjustedClientRect();

  void SetParent(TWinControl* parent) override;
  TRect ClientRect() const override;
  void SetClientSize(int width, int height) override;
  TPoint ClientOrigin() override;
  std::wstring Text() const override;
  void SetText(const std::wstring& value) override;
  void BringToFront() override;
  void Invalidate() override;
  void Update() override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TGetSiteInfoEvent OnGetSiteInfo;
  TDockOverEvent OnDockOver;
  TDockDropEvent OnDockDrop;
  TUnDockEvent OnUnDock;

 protected:
  void BeforeDestruction() override;
  void WndProc(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  LRESULT CallDefault(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

  // Also asked, for the size of the frame, while there is no window.
  virtual void CreateParams(TCreateParams& params) const;
  // An override calls this one first and then gives the new window its state.
  virtual void CreateWnd();
  // The last chance to take state out of the window, whoever destroys it.
  virtual void WindowDestroying() {}
  // For a style that a window cannot change; the focus stays.
  void RecreateWnd();
  // Gives the window these bits of its style and extended style as CreateParams has them now.
  void UpdateWindowStyle(DWORD style_mask, DWORD ex_style_mask);
  // Shows or hides the window after Showing has changed.
  virtual void ShowingChanged();
  // Whether Visible shows the control without a parent.
  virtual bool StandsAlone() const { return parent_window_ != nullptr; }
  void UpdateShowing();
  // Sees every move and change of size, order or frame; this one takes over the new bounds.
  virtual void WindowPosChanged(WINDOWPOS& position);

  // Takes the control's own frame off a rectangle; this one takes off BorderWidth.
  virtual void CalcClientRect(TRect& rect) const;
  // To be called when CalcClientRect answers differently.
  void RecalcFrame();
  // Paints that frame, after the system's; `bounds` is the whole window, at (0, 0).
  virtual void PaintNonClient(TCanvas& /*canvas*/, const TRect& /*bounds*/) {}
  // A double-buffered control gets this call for its buffer only.
  virtual void EraseBackground(HDC dc);
  // Paints the control itself; its children follow. A system control needs csCustomPaint to get this call.
  virtual void PaintWindow(HDC dc);
  // The window has been painted, by whatever means.
  virtual void AfterPaint() {}

  virtual void AdjustClientRect(TRect& /*rect*/) {}
  // Lays the children out in `rect`, which starts as the client area and passes through AdjustClientRect.
  virtual void AlignControls(TRect& rect);
  virtual void DoFlipChildren();

  // The window gets or loses the focus; these pass that on to a system control.
  virtual void FocusGained(HWND previous);
  virtual void FocusLost(HWND next);
  // The focus moves into or out of the control within its form; these fire OnEnter and OnExit.
  virtual void DoEnter();
  virtual void DoExit();
  // Each fires the event of its name, before a system control has the key.
  virtual void KeyDown(WORD& key, TShiftState shift);
  virtual void KeyUp(WORD& key, TShiftState shift);
  virtual void KeyPress(wchar_t& key);
  // Whether Tab or an arrow key is for the control rather than for moving the focus.
  virtual bool WantsKey(WORD key);
  // Offers a key message to the form, the calls above and the focus keys; true when it was taken. A system
  // control with an inner window passes that window's key messages here, and WM_SETFOCUS to TakeFormFocus.
  bool HandleKeyMessage(TMessage& message);
  void TakeFormFocus();

  // What a system control tells its parent. True means handled.
  virtual bool Command(WORD /*code*/) { return false; }
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
  // Sets the text colours in the device context and answers the background brush.
  virtual HBRUSH ControlColor(HDC dc);

  virtual std::unique_ptr<TDockTree> CreateDockManager();
  // Takes a control that has been dropped on this site.
  virtual void DockClient(TDragDockObject& source);

  bool DialogChar(wchar_t character) override;
  bool CanAutoSize(int& width, int& height) override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void ColorChanged() override;
  void FontChanged() override;
  void BiDiModeChanged() override;
  virtual void Ctl3DChanged();

 private:
  friend class TControl;
  friend class TDockTree;
  friend class TDragSession;
  friend class TForm;

  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  void MoveTo(const TRect& bounds) override;
  void InheritFromParent() override;
  void PassOnToChildren() override;
  HWND InputWindow() const override { return window_.get(); }

  // Safe to walk while handlers add and free children.
  std::vector<Weak<TControl>> ControlsSnapshot() const { return {controls_.begin(), controls_.end()}; }
  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);
  void MoveToFront(TControl& control);
  void PlaceControl(TControl& control, const TRect& bounds);
  void AlignAtEdge(TAlign edge, TRect& rect);
  void Dismantle();

  void DestroyHandle();
  void WindowGone();
  void UpdateZOrder();
  void TakeWindowBounds();
  TSize FrameSize() const;
  bool Reflect(TMessage& message);
  bool HandleReflected(TMessage& message);

  bool IsCustomPainted() const;
  void HandlePaint(TMessage& message);
  void HandleEraseBackground(TMessage& message);
  void HandleNonClientPaint(TMessage& message);
  void PaintBuffered(HDC dc, const TRect& area);
  void PaintContents(HDC dc);

  bool HandleInputMessage(TMessage& message);
  bool RouteMouseMessage(TMessage& message);
  void CancelPress();
  bool ShowCursorAtMouse();
  bool ShowContextMenu(LPARAM screen_position);
  template <class Key, class Handler>
  bool OfferKey(Key& key, Handler handler);
  bool OfferAccelerator(wchar_t character);
  bool HandleKeyStroke(TMessage& message);
  bool HandleCharacter(TMessage& message);
  bool MoveFocusByKey(WORD key, TShiftState shift);
  void CollectTabOrder(std::vector<TWinControl*>& list) const;
  void GiveUpFocus();

  void UpdateDockManager();
  TDragDockObject ProposeDock(TControl& control, TPoint position);

  unique_hwnd window_;
  // Null unless the window is a system control.
  WNDPROC system_procedure_ = nullptr;
  HWND parent_window_ = nullptr;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tab_list_;
  // The child that the layout is moving just now.
  TControl* placing_ = nullptr;
  std::unique_ptr<TDockTree> dock_manager_;
  TBrush brush_;
  int align_locks_ = 0;
  int border_width_ = 0;
  int loaded_tab_order_ = -1;
  bool align_pending_ = false;
  bool showing_ = false;
  bool tab_stop_ = false;
  bool ctl3d_ = true;
  bool parent_ctl3d_ = true;
  bool double_buffered_ = false;
  bool dock_site_ = false;
  bool use_dock_manager_ = false;
};

// Puts off the layout of a control's children until the end of the scope.
class [[nodiscard]] TAlignLock {
 public:
  explicit TAlignLock(TWinControl& control) : control_(&control) { control.DisableAlign(); }
  TAlignLock(const TAlignLock&) = delete;
  TAlignLock& operator=(const TAlignLock&) = delete;
  ~TAlignLock() noexcept(false) {
    if (control_) control_->EnableAlign();
  }

 private:
  Weak<TWinControl> control_;
};

// The control whose window this is; null for any other window.
TWinControl* FindControl(HWND window);
// The same for the nearest of the window and its parents that is a control's.
TWinControl* FindNearestControl(HWND window);
// The innermost enabled control at a point of the screen.
TControl* FindControlAt(TPoint screen_position);

}  // namespace keelhall

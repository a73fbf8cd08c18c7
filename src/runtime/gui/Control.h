// The base of everything that has a place on a form, with or without a window of its own.
//
// A control may be freed inside any of its handlers: it stays in memory, without parent and window, until
// the message that it is handling is done, and fires no further event.
#pragma once

#include <memory>
#include <string>

#include "gui/Color.h"
#include "gui/ControlTypes.h"
#include "gui/Font.h"
#include "rtl/Component.h"

namespace keelhall {

class TAction;
class TForm;
class TPopupMenu;
class TWindowProcHook;

// Limits of a control's size; 0 is no limit.
class TSizeConstraints : public TPersistent {
  KEELHALL_CLASS()

 public:
  explicit TSizeConstraints(TControl& control) : control_(control) {}

  int MinWidth() const { return min_.cx; }
  void SetMinWidth(int value) { Change(min_.cx, value); }
  int MinHeight() const { return min_.cy; }
  void SetMinHeight(int value) { Change(min_.cy, value); }
  int MaxWidth() const { return max_.cx; }
  void SetMaxWidth(int value) { Change(max_.cx, value); }
  int MaxHeight() const { return max_.cy; }
  void SetMaxHeight(int value) { Change(max_.cy, value); }

 private:
  void Change(LONG& limit, int value);

  TControl& control_;
  TSize min_;
  TSize max_;
};

class TControl : public TComponent {
  KEELHALL_CLASS()

 public:
  TControl();
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The outermost form that this control is or lies on; null when there is none.
  TForm* ParentForm();
  virtual void BringToFront();

  // In the parent's client coordinates; a form's are the screen's.
  TRect BoundsRect() const { return bounds_; }
  void SetBoundsRect(const TRect& bounds);
  virtual void SetBounds(int left, int top, int width, int height);
  int Left() const { return bounds_.left; }
  void SetLeft(int value);
  int Top() const { return bounds_.top; }
  void SetTop(int value);
  int Width() const { return bounds_.Width(); }
  void SetWidth(int value) { SetSize(value, Height()); }
  int Height() const { return bounds_.Height(); }
  void SetHeight(int value) { SetSize(Width(), value); }
  void SetSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

  // Known, like the whole layout, before there is a window.
  virtual TRect ClientRect() const { return {0, 0, Width(), Height()}; }
  int ClientWidth() const { return ClientRect().Width(); }
  void SetClientWidth(int value) { SetClientSize(value, ClientHeight()); }
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientHeight(int value) { SetClientSize(ClientWidth(), value); }
  virtual void SetClientSize(int width, int height);
  virtual TPoint ClientOrigin();
  TPoint ClientToScreen(TPoint point) { return point + ClientOrigin(); }
  TPoint ScreenToClient(TPoint point) { return point - ClientOrigin(); }

  // Siblings at one edge stand in the order of their positions; one that was never given any comes last.
  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors value);
  bool AutoSize() const { return auto_size_; }
  virtual void SetAutoSize(bool value);
  TSizeConstraints& Constraints() { return constraints_; }
  // Applies AutoSize and the constraints again.
  void AdjustSize() { SetSize(Width(), Height()); }

  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  virtual void Show();
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);

  // Caption and Text are two names of one value.
  virtual std::wstring Text() const { return text_; }
  virtual void SetText(const std::wstring& value);
  std::wstring Caption() const { return Text(); }
  void SetCaption(const std::wstring& value) { SetText(value); }

  // Each of these four follows the parent until it is given a value of its own.
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool value) { Follow(parent_color_, value); }
  TFont& Font() { return font_; }
  void SetFont(const TFont& value);
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool value) { Follow(parent_font_, value); }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parent_show_hint_; }
  void SetParentShowHint(bool value) { Follow(parent_show_hint_, value); }
  TBiDiMode BiDiMode() const { return bidi_mode_; }
  void SetBiDiMode(TBiDiMode value);
  bool ParentBiDiMode() const { return parent_bidi_mode_; }
  void SetParentBiDiMode(bool value) { Follow(parent_bidi_mode_, value); }

  bool UseRightToLeftReading() const { return bidi_mode_ != bdLeftToRight; }
  bool UseRightToLeftAlignment() const { return bidi_mode_ == bdRightToLeft; }
  bool UseRightToLeftScrollBar() const {
    return UseRightToLeftAlignment() || bidi_mode_ == bdRightToLeftNoAlign;
  }
  // Told by the parent after it has mirrored its children: swaps left and right in Align and Anchors.
  virtual void AllChildrenFlipped();

  TControlStyle ControlStyle() const { return control_style_; }
  TPopupMenu* PopupMenu() const;
  virtual void SetPopupMenu(TPopupMenu* menu);
  TAction* Action() const;
  void SetAction(TAction* action);

  virtual void Invalidate();
  // Does the pending painting now.
  virtual void Update();
  void Repaint();

  // Executes the action, then fires OnClick.
  virtual void Click();
  bool MouseCapture() const;
  void SetMouseCapture(bool value);

  // Starts dragging or, by DragKind, docking while the left button is down; without `immediate`, only once
  // the mouse has moved some pixels.
  void BeginDrag(bool immediate);
  void EndDrag(bool drop);
  bool Dragging() const;
  // The dock site that the control lies in; null when it is not docked.
  TWinControl* HostDockSite() const { return docked_ ? parent_ : nullptr; }
  // Both answer false when the present site keeps the control.
  bool ManualDock(TWinControl& site, TControl* drop_on = nullptr, TAlign side = alNone);
  bool ManualFloat(const TRect& screen_bounds);

  // Passes a message through the hooks to WndProc. Unlike SendMessage it lets exceptions reach the caller.
  LRESULT Perform(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

  std::wstring Hint;
  // F1 goes to Application().OnHelp with the nearest control that has a topic of its HelpType.
  THelpType HelpType = htContext;
  std::wstring HelpKeyword;
  int HelpContext = 0;
  TCursor Cursor = crDefault;
  TCursor DragCursor = crDrag;
  TDragKind DragKind = dkDrag;
  TDragMode DragMode = dmManual;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TContextPopupEvent OnContextPopup;
  TNotifyEvent OnResize;
  TCanResizeEvent OnCanResize;
  TConstrainedResizeEvent OnConstrainedResize;
  TNotifyEvent OnStartDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  TNotifyEvent OnStartDock;
  TEndDragEvent OnEndDock;

 protected:
  void BeforeDestruction() override;
  void Loaded() override;

  void SetControlStyle(TControlStyle style) { control_style_ = style; }
  void SetControlStyle(TControlStyleItem item, bool on) { control_style_.Set(item, on); }

  // For setters: stores a value that differs, asks for a repaint, and tells whether it did.
  template <class T>
  bool ChangeAndInvalidate(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    Invalidate();
    return true;
  }

  // Turns messages into the calls below. Override it only for a message that has no call of its own.
  virtual void WndProc(TMessage& message);
  // What the system would do with the message.
  virtual void DefaultHandler(TMessage& /*message*/) {}

  // Each fires the event of its name, after a system control has had the message.
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // The mouse is inside a control also while it is over one of its children.
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Fires OnContextPopup and shows PopupMenu; false leaves the menu to the system or the parent.
  virtual bool ContextPopup(TPoint position);
  // A character that may be the accelerator of a control on the form; true takes it.
  virtual bool DialogChar(wchar_t /*character*/) { return false; }

  // The size that AutoSize gives; false keeps the one proposed.
  virtual bool CanAutoSize(int& /*width*/, int& /*height*/) { return false; }
  // The size has changed, and the children have been aligned.
  virtual void Resize();

  virtual void VisibleChanged();
  virtual void EnabledChanged();
  virtual void TextChanged() {}
  virtual void ColorChanged();
  virtual void FontChanged();
  virtual void BiDiModeChanged();
  // Takes over the action's caption, hint and states.
  virtual void ActionChanged(const TAction& action);

 private:
  friend class TAction;
  friend class TDragSession;
  friend class TWinControl;
  friend class TWindowProcHook;

  struct THookLink;

  // Puts the control at bounds that have passed every check, and ends in BoundsChanged.
  virtual void MoveTo(const TRect& bounds);
  void BoundsChanged(const TRect& bounds);
  TSize AllowedSize(TSize size);
  void FixAnchors();
  TRect AnchoredBounds() const;
  void RequestAlign();

  void Follow(bool& flag, bool value);
  virtual void InheritFromParent();
  virtual void PassOnToChildren() {}

  // For a control that draws on its parent's window.
  virtual void PaintOnParent(HDC /*dc*/) {}
  virtual void ReleaseCanvas() {}
  // The window that brings this control its mouse messages.
  virtual HWND InputWindow() const;

  void HandleMouseMessage(TMessage& message);
  void PressLeftButton(TShiftState shift, TPoint position);
  void ReleaseLeftButton(TShiftState shift, TPoint position);
  bool Dock(TWinControl& site, TDragDockObject& drop);
  bool LeaveDockSite(TWinControl* new_site);
  static void CallHooks(std::shared_ptr<THookLink> link, TControl& control, TMessage& message);

  TWinControl* parent_ = nullptr;
  TRect bounds_;
  // The bounds and the parent's client size for which the anchors were fixed.
  TRect anchor_bounds_;
  TSize anchor_space_;
  TAlign align_ = alNone;
  TAnchors anchors_ = {akLeft, akTop};
  TSizeConstraints constraints_{*this};
  TControlStyle control_style_ = {csCaptureMouse, csClickEvents, csDoubleClicks};
  std::wstring text_;
  TColor color_ = clWindow;
  TFont font_;
  TBiDiMode bidi_mode_ = bdLeftToRight;
  Weak<TPopupMenu> popup_menu_;
  Weak<TAction> action_;
  std::shared_ptr<THookLink> hooks_;
  bool positioned_ = false;
  bool auto_size_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  bool show_hint_ = false;
  bool parent_color_ = true;
  bool parent_font_ = true;
  bool parent_show_hint_ = true;
  bool parent_bidi_mode_ = true;
  bool inheriting_font_ = false;
  bool pressed_ = false;
  bool docked_ = false;
};

// Replaces a control's window procedure for as long as it lives. The new procedure passes on to `previous`
// what the control is to see. Hooks may end in any order, inside their own call, and after their control.
class TWindowProcHook {
 public:
  using Procedure = std::function<void(TMessage& message, const TWndMethod& previous)>;

  TWindowProcHook(TControl& control, Procedure procedure);
  TWindowProcHook(const TWindowProcHook&) = delete;
  TWindowProcHook& operator=(const TWindowProcHook&) = delete;
  ~TWindowProcHook();

 private:
  Weak<TControl> control_;
  std::shared_ptr<TControl::THookLink> link_;
};

}  // namespace keelhall

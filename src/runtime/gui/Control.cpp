#include "gui/Control.h"

#include <algorithm>

#include "gui/Action.h"
#include "gui/Form.h"
#include "gui/Menus.h"
#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

struct TSpan {
  int start;
  int length;
};

// Where anchors put a span along one axis when the room that it had changes.
TSpan FollowAnchors(TSpan span, int old_room, int new_room, bool at_start, bool at_end) {
  const int growth = new_room - old_room;
  if (at_start) return {span.start, at_end ? span.length + growth : span.length};
  if (at_end) return {span.start + growth, span.length};
  if (old_room <= 0) return span;
  return {MulDiv(span.start + span.length / 2, new_room, old_room) - span.length / 2, span.length};
}

int Limited(int value, int min, int max) {
  return std::max({max > 0 ? std::min(value, max) : value, min, 0});
}

}  // namespace

void TSizeConstraints::Change(LONG& limit, int value) {
  limit = std::max(value, 0);
  control_.AdjustSize();
}

TControl::TControl() {
  font_.OnChange = [this](TObject*) {
    if (!inheriting_font_) parent_font_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (parent_) parent_->RemoveControl(*this);
}

void TControl::BeforeDestruction() {
  if (Dragging()) EndDrag(false);
  if (parent_) parent_->RemoveControl(*this);
}

void TControl::Loaded() { AdjustSize(); }

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  for (const TControl* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) throw EInvalidOperation(L"A control cannot have itself as its parent");
  }
  if (parent_) parent_->RemoveControl(*this);
  if (parent && !IsDestroying()) parent->InsertControl(*this);
}

TForm* TControl::ParentForm() {
  TControl* root = this;
  while (root->parent_) root = root->parent_;
  return dynamic_cast<TForm*>(root);
}

void TControl::BringToFront() {
  if (parent_) parent_->MoveToFront(*this);
}

void TControl::SetBoundsRect(const TRect& bounds) {
  SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
}

void TControl::SetLeft(int value) {
  positioned_ = true;
  SetBounds(value, Top(), Width(), Height());
}

void TControl::SetTop(int value) {
  positioned_ = true;
  SetBounds(Left(), value, Width(), Height());
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const KeepAlive keep(*this);
  const TRect bounds({left, top}, AllowedSize({width, height}));
  if (bounds != bounds_) MoveTo(bounds);
}

TSize TControl::AllowedSize(TSize size) {
  int width = size.cx;
  int height = size.cy;
  if (auto_size_) {
    int own_width = width;
    int own_height = height;
    if (CanAutoSize(own_width, own_height)) {
      if (align_ == alNone || align_ == alLeft || align_ == alRight) width = own_width;
      if (align_ == alNone || align_ == alTop || align_ == alBottom) height = own_height;
    }
  }
  int min_width = constraints_.MinWidth();
  int min_height = constraints_.MinHeight();
  int max_width = constraints_.MaxWidth();
  int max_height = constraints_.MaxHeight();
  if (TSize(width, height) != bounds_.Size() && !IsLoading()) {
    bool resize = true;
    Fire(OnCanResize, width, height, resize);
    if (!resize) return bounds_.Size();
    Fire(OnConstrainedResize, min_width, min_height, max_width, max_height);
  }
  return {Limited(width, min_width, max_width), Limited(height, min_height, max_height)};
}

void TControl::MoveTo(const TRect& bounds) {
  Invalidate();
  ReleaseCanvas();
  BoundsChanged(bounds);
  Invalidate();
}

void TControl::BoundsChanged(const TRect& bounds) {
  const TRect old = std::exchange(bounds_, bounds);
  if (old == bounds) return;
  if (old.TopLeft() != bounds.TopLeft()) positioned_ = true;
  const bool by_layout = parent_ && parent_->placing_ == this;
  if (!by_layout) FixAnchors();
  const bool resized = old.Size() != bounds.Size();
  if (auto* container = dynamic_cast<TWinControl*>(this); container && resized) container->Realign();
  if (!by_layout) RequestAlign();
  if (resized && !IsLoading()) Resize();
}

void TControl::Resize() { Fire(OnResize); }

void TControl::SetClientSize(int width, int height) {
  const TRect client = ClientRect();
  SetSize(Width() - client.Width() + width, Height() - client.Height() + height);
}

TPoint TControl::ClientOrigin() { return (parent_ ? parent_->ClientOrigin() : TPoint()) + bounds_.TopLeft(); }

void TControl::SetAlign(TAlign value) {
  if (std::exchange(align_, value) == value) return;
  FixAnchors();
  RequestAlign();
}

void TControl::SetAnchors(TAnchors value) {
  anchors_ = value;
  FixAnchors();
}

void TControl::SetAutoSize(bool value) {
  if (std::exchange(auto_size_, value) != value && value) AdjustSize();
}

void TControl::FixAnchors() {
  if (!parent_) return;
  anchor_bounds_ = bounds_;
  anchor_space_ = parent_->ClientRect().Size();
}

TRect TControl::AnchoredBounds() const {
  const TSize space = parent_->ClientRect().Size();
  const TSpan across = FollowAnchors({anchor_bounds_.left, anchor_bounds_.Width()}, anchor_space_.cx,
                                     space.cx, anchors_.Has(akLeft), anchors_.Has(akRight));
  const TSpan down = FollowAnchors({anchor_bounds_.top, anchor_bounds_.Height()}, anchor_space_.cy, space.cy,
                                   anchors_.Has(akTop), anchors_.Has(akBottom));
  return Bounds(across.start, down.start, across.length, down.length);
}

void TControl::RequestAlign() {
  if (parent_) parent_->Realign();
}

void TControl::AllChildrenFlipped() {
  if (anchors_.Has(akLeft) != anchors_.Has(akRight)) {
    anchors_.Set(akRight, anchors_.Has(akLeft));
    anchors_.Set(akLeft, !anchors_.Has(akRight));
  }
  if (align_ == alLeft || align_ == alRight) SetAlign(align_ == alLeft ? alRight : alLeft);
}

void TControl::SetVisible(bool value) {
  if (visible_ == value) return;
  const KeepAlive keep(*this);
  Invalidate();
  visible_ = value;
  RequestAlign();
  VisibleChanged();
}

void TControl::VisibleChanged() { Invalidate(); }

void TControl::Show() { SetVisible(true); }

void TControl::SetEnabled(bool value) {
  const KeepAlive keep(*this);
  if (std::exchange(enabled_, value) != value) EnabledChanged();
}

void TControl::EnabledChanged() {
  if (!enabled_) SetMouseCapture(false);
  Invalidate();
}

void TControl::SetText(const std::wstring& value) {
  if (text_ == value) return;
  text_ = value;
  TextChanged();
}

void TControl::SetColor(TColor value) {
  parent_color_ = false;
  if (std::exchange(color_, value) != value) ColorChanged();
}

void TControl::SetFont(const TFont& value) {
  parent_font_ = false;
  font_.Assign(value);
}

void TControl::SetShowHint(bool value) {
  parent_show_hint_ = false;
  if (std::exchange(show_hint_, value) != value) PassOnToChildren();
}

void TControl::SetBiDiMode(TBiDiMode value) {
  parent_bidi_mode_ = false;
  if (std::exchange(bidi_mode_, value) != value) BiDiModeChanged();
}

void TControl::ColorChanged() { Invalidate(); }

void TControl::FontChanged() { Invalidate(); }

void TControl::BiDiModeChanged() { Invalidate(); }

void TControl::Follow(bool& flag, bool value) {
  flag = value;
  if (value && parent_) InheritFromParent();
}

void TControl::InheritFromParent() {
  const TControl& parent = *parent_;
  if (parent_font_) {
    const ScopedValue inheriting(inheriting_font_, true);
    font_.Assign(parent.font_);
  }
  if (parent_color_ && std::exchange(color_, parent.color_) != parent.color_) ColorChanged();
  if (parent_show_hint_ && std::exchange(show_hint_, parent.show_hint_) != parent.show_hint_)
    PassOnToChildren();
  if (parent_bidi_mode_ && std::exchange(bidi_mode_, parent.bidi_mode_) != parent.bidi_mode_)
    BiDiModeChanged();
}

TPopupMenu* TControl::PopupMenu() const { return popup_menu_; }

void TControl::SetPopupMenu(TPopupMenu* menu) { popup_menu_ = menu; }

TAction* TControl::Action() const { return action_; }

void TControl::SetAction(TAction* action) {
  if (action_)
    std::erase_if(action_->clients_, [this](TControl* client) { return !client || client == this; });
  action_ = action;
  if (!action) return;
  action->clients_.emplace_back(this);
  ActionChanged(*action);
}

void TControl::ActionChanged(const TAction& action) {
  Hint = action.Hint();
  SetCaption(action.Caption());
  SetEnabled(action.Enabled());
  SetVisible(action.Visible());
}

void TControl::Invalidate() {
  if (!visible_ || !parent_ || !parent_->HandleAllocated()) return;
  InvalidateRect(parent_->WindowHandle(), &bounds_, TRUE);
}

void TControl::Update() {
  if (parent_) parent_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

struct TControl::THookLink {
  TWindowProcHook::Procedure procedure;
  std::shared_ptr<THookLink> previous;
  bool removed = false;
};

LRESULT TControl::Perform(UINT message, WPARAM wparam, LPARAM lparam) {
  const KeepAlive keep(*this);
  TMessage packed{message, wparam, lparam};
  CallHooks(hooks_, *this, packed);
  return packed.Result;
}

void TControl::CallHooks(std::shared_ptr<THookLink> link, TControl& control, TMessage& message) {
  while (link && link->removed) link = link->previous;
  if (!link) return control.WndProc(message);
  link->procedure(message, [&](TMessage& passed) { CallHooks(link->previous, control, passed); });
}

TWindowProcHook::TWindowProcHook(TControl& control, Procedure procedure)
    : control_(&control), link_(new TControl::THookLink{std::move(procedure), control.hooks_}) {
  control.hooks_ = link_;
}

TWindowProcHook::~TWindowProcHook() {
  link_->removed = true;
  if (!control_) return;
  std::shared_ptr<TControl::THookLink>* slot = &control_->hooks_;
  while (*slot != link_) slot = &(*slot)->previous;
  *slot = link_->previous;
}

}  // namespace keelhall

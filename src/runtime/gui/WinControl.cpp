// A windowed control as a parent: its children, what they inherit, and their layout.
#include "gui/WinControl.h"

#include <algorithm>

#include "gui/Application.h"
#include "gui/DisabledWindows.h"
#include "gui/Docking.h"

namespace keelhall {
namespace {

// A layout that keeps asking for another, as with a scroll bar that comes and goes, has to end somewhere.
constexpr int kMaxAlignPasses = 8;

// How far from its edge an aligned control stands.
int DistanceFromEdge(const TControl& control) {
  const TRect bounds = control.BoundsRect();
  switch (control.Align()) {
    case alTop:
      return bounds.top;
    case alBottom:
      return -bounds.bottom;
    case alLeft:
      return bounds.left;
    case alRight:
      return -bounds.right;
    default:
      return 0;
  }
}

}  // namespace

TWinControl::TWinControl() { brush_.SetColor(Color()); }

TWinControl::~TWinControl() { Dismantle(); }

void TWinControl::BeforeDestruction() {
  TControl::BeforeDestruction();
  Dismantle();
}

void TWinControl::Dismantle() {
  if (Parent()) Parent()->RemoveControl(*this);
  DisableAlign();
  dock_manager_.reset();
  DestroyHandle();
  while (!controls_.empty()) {
    TControl& child = *controls_.back();
    RemoveControl(child);
    if (child.Owner() && !child.IsDestroying()) child.Free();
  }
}

void TWinControl::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  // A top-level window cannot become a child.
  if (!Parent() && !ContainsControl(parent)) DestroyHandle();
  TControl::SetParent(parent);
  UpdateShowing();
}

void TWinControl::InsertControl(TControl& control) {
  controls_.push_back(&control);
  control.parent_ = this;
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) tab_list_.push_back(windowed);
  control.FixAnchors();
  control.InheritFromParent();
  Realign();
  control.Invalidate();
}

void TWinControl::RemoveControl(TControl& control) {
  control.SetMouseCapture(false);
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
    windowed->GiveUpFocus();
    windowed->DestroyHandle();
    std::erase(tab_list_, windowed);
  } else {
    control.Invalidate();
    control.ReleaseCanvas();
  }
  if (std::exchange(control.docked_, false) && dock_manager_) dock_manager_->RemoveControl(control);
  std::erase(controls_, &control);
  control.parent_ = nullptr;
  // A control is also removed by its destructor, where a failing OnResize must not escape.
  Application().Guarded(this, [this] { Realign(); });
}

void TWinControl::MoveToFront(TControl& control) {
  std::erase(controls_, &control);
  controls_.push_back(&control);
  control.Invalidate();
}

bool TWinControl::ContainsControl(const TControl* control) const {
  while (control && control != this) control = control->Parent();
  return control != nullptr;
}

TControl* TWinControl::ControlAtPos(TPoint position) const {
  const auto found = std::find_if(controls_.rbegin(), controls_.rend(), [&](TControl* control) {
    return control->Visible() && control->Enabled() && control->BoundsRect().Contains(position) &&
           !dynamic_cast<TWinControl*>(control);
  });
  return found == controls_.rend() ? nullptr : *found;
}

void TWinControl::EnableAlign() {
  if (--align_locks_ == 0 && align_pending_) Realign();
}

void TWinControl::Realign() {
  align_pending_ = true;
  if (align_locks_ > 0 || IsDestroying() || (window_ && IsIconic(window_.get()))) return;
  const KeepAlive keep(*this);
  {
    const ScopedValue locked(align_locks_, 1);
    for (int pass = 0; pass < kMaxAlignPasses && std::exchange(align_pending_, false); ++pass) {
      TRect rect = ClientRect();
      AlignControls(rect);
      if (AutoSize()) AdjustSize();
    }
  }
  align_pending_ = false;
}

void TWinControl::AlignControls(TRect& rect) {
  if (dock_manager_) dock_manager_->ResetBounds();
  AdjustClientRect(rect);
  for (const TAlign edge : {alTop, alBottom, alLeft, alRight, alClient}) AlignAtEdge(edge, rect);
  for (TControl* control : ControlsSnapshot()) {
    if (!control || control->parent_ != this || control->align_ != alNone) continue;
    if (control->anchors_ != TAnchors{akLeft, akTop} && !(control->docked_ && dock_manager_)) {
      PlaceControl(*control, control->AnchoredBounds());
    }
  }
}

void TWinControl::AlignAtEdge(TAlign edge, TRect& rect) {
  std::vector<Weak<TControl>> row;
  for (TControl* control : controls_) {
    if (control->align_ == edge && control->visible_ && !(control->docked_ && dock_manager_)) {
      row.emplace_back(control);
    }
  }
  std::ranges::stable_sort(row, {}, [](const Weak<TControl>& control) {
    return control->positioned_ ? DistanceFromEdge(*control) : INT_MAX;
  });
  for (const Weak<TControl>& control : row) {
    if (!control || control->parent_ != this) continue;
    TRect bounds = rect;
    if (edge == alTop) bounds.bottom = rect.top + control->Height();
    if (edge == alBottom) bounds.top = rect.bottom - control->Height();
    if (edge == alLeft) bounds.right = rect.left + control->Width();
    if (edge == alRight) bounds.left = rect.right - control->Width();
    control->positioned_ = true;
    PlaceControl(*control, bounds);
    if (!control) continue;
    // It may have chosen another size: text that wraps, say.
    if (edge == alTop) rect.top += control->Height();
    if (edge == alBottom) rect.bottom -= control->Height();
    if (edge == alLeft) rect.left += control->Width();
    if (edge == alRight) rect.right -= control->Width();
    if (edge == alBottom || edge == alRight) {
      const TPoint origin = edge == alBottom ? TPoint(rect.left, rect.bottom) : TPoint(rect.right, rect.top);
      PlaceControl(*control, {origin, control->bounds_.Size()});
    }
  }
}

void TWinControl::PlaceControl(TControl& control, const TRect& bounds) {
  if (control.bounds_ == bounds) return;
  const ScopedValue placing(placing_, &control);
  control.SetBoundsRect(bounds);
}

TRect TWinControl::AdjustedClientRect() {
  TRect rect = ClientRect();
  AdjustClientRect(rect);
  return rect;
}

bool TWinControl::CanAutoSize(int& width, int& height) {
  const TRect inner = AdjustedClientRect();
  TPoint extent = inner.TopLeft();
  bool across = false;
  bool down = false;
  for (const TControl* control : controls_) {
    if (!control->visible_) continue;
    // A side that the layout stretches says nothing about the room that the child needs.
    const TAlign align = control->align_;
    if (align == alNone || align == alLeft || align == alRight) {
      across = true;
      extent.x = std::max(extent.x, align == alRight ? extent.x + control->Width() : control->bounds_.right);
    }
    if (align == alNone || align == alTop || align == alBottom) {
      down = true;
      extent.y =
          std::max(extent.y, align == alBottom ? extent.y + control->Height() : control->bounds_.bottom);
    }
  }
  // A dock site shrinks to nothing when its last client leaves.
  const bool empty_site = dock_site_ && !across && !down && Align() != alNone;
  if (dock_manager_ && !empty_site) return false;
  if (across || empty_site) width = empty_site ? 0 : Width() + extent.x - inner.right;
  if (down || empty_site) height = empty_site ? 0 : Height() + extent.y - inner.bottom;
  return true;
}

void TWinControl::FlipChildren(bool all_levels) {
  {
    const TAlignLock lock(*this);
    DoFlipChildren();
  }
  if (!all_levels) return;
  for (TControl* control : ControlsSnapshot()) {
    if (auto* container = dynamic_cast<TWinControl*>(control)) container->FlipChildren(true);
  }
}

void TWinControl::DoFlipChildren() {
  const int width = ClientWidth();
  for (TControl* control : controls_) control->SetLeft(width - control->bounds_.right);
  for (TControl* control : controls_) control->AllChildrenFlipped();
}

void TWinControl::InheritFromParent() {
  TControl::InheritFromParent();
  if (parent_ctl3d_ && std::exchange(ctl3d_, Parent()->ctl3d_) != Parent()->ctl3d_) Ctl3DChanged();
}

void TWinControl::PassOnToChildren() {
  for (TControl* control : ControlsSnapshot()) {
    if (control && control->parent_ == this) control->InheritFromParent();
  }
}

void TWinControl::SetCtl3D(bool value) {
  parent_ctl3d_ = false;
  if (std::exchange(ctl3d_, value) != value) Ctl3DChanged();
}

void TWinControl::Ctl3DChanged() {
  Invalidate();
  PassOnToChildren();
}

void TWinControl::ColorChanged() {
  brush_.SetColor(Color());
  if (window_) RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  Invalidate();
  PassOnToChildren();
}

void TWinControl::FontChanged() {
  if (system_procedure_) Perform(WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()));
  Invalidate();
  PassOnToChildren();
}

void TWinControl::BiDiModeChanged() {
  UpdateWindowStyle(0, WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR);
  Invalidate();
  PassOnToChildren();
}

void TWinControl::VisibleChanged() {
  if (!Visible()) GiveUpFocus();
  UpdateShowing();
}

void TWinControl::EnabledChanged() {
  if (!Enabled()) GiveUpFocus();
  if (window_ && !IsDesigning()) SetWindowEnabled(window_.get(), Enabled());
  // Some controls look disabled on a disabled parent.
  if (window_) RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  TControl::EnabledChanged();
}

}  // namespace keelhall

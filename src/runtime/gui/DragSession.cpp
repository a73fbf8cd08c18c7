#include "gui/DragSession.h"

#include "gui/Docking.h"
#include "gui/Form.h"
#include "gui/Screen.h"

namespace keelhall {
namespace {

constexpr int kDragThreshold = 5;
// How far outside a dock site the mouse still counts as over it; an empty one may have no size at all.
constexpr int kSiteInfluence = 10;

// Shows where a control would come to lie.
class TDockOutline : public TWinControl {
 public:
  void ShowAt(const TRect& rect) {
    SetColor(clHighlight);
    SetLayeredWindowAttributes(Handle(), 0, kAlpha, LWA_ALPHA);
    SetWindowPos(Handle(), HWND_TOPMOST, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }

 private:
  static constexpr BYTE kAlpha = 80;

  void CreateParams(TCreateParams& params) const override {
    params.Style = WS_POPUP | WS_DISABLED;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT;
  }
};

}  // namespace

TDragSession& TDragSession::Current() {
  static TDragSession& session = *new TDragSession;
  return session;
}

TControl* TDragSession::Source() { return Current().source_; }

void TDragSession::Begin(TControl& source, bool immediate) {
  if (Source()) return;
  source.SetMouseCapture(true);
  if (!source.MouseCapture()) return;
  // The release that ends the drag will not reach the control.
  source.pressed_ = false;
  TDragSession& session = Current() = {};
  session.source_ = &source;
  session.start_ = session.position_ = Screen().CursorPos();
  session.start_bounds_ = {source.ClientOrigin(), source.BoundsRect().Size()};
  if (immediate) session.Start();
}

void TDragSession::Start() {
  started_ = true;
  source_->Fire(Docking() ? source_->OnStartDock : source_->OnStartDrag);
}

void TDragSession::Track(TPoint screen_position) {
  TDragSession& session = Current();
  session.position_ = screen_position;
  if (!session.started_) {
    if (TRect(session.start_, {}).Inflated(kDragThreshold, kDragThreshold).Contains(screen_position)) return;
    session.Start();
  }
  if (!Source()) return;
  const Weak<TControl> target = session.TargetAt(screen_position);
  if (target.get() != session.target_) {
    session.Ask(std::exchange(session.target_, target), dsDragLeave);
    session.Ask(target, dsDragEnter);
  }
  session.accepted_ = session.Ask(target, dsDragMove);
  if (!Source()) return;
  if (session.Docking()) return session.ShowOutline();
  SetCursor(Screen().CursorHandle(session.accepted_ ? Source()->DragCursor : crNoDrop));
}

TControl* TDragSession::TargetAt(TPoint screen_position) const {
  if (!Docking()) return FindControlAt(screen_position);
  for (TForm* form : std::vector(Screen().Forms())) {
    if (!source_ || !IsWindowEnabled(form->WindowHandle())) continue;
    if (TWinControl* site = SiteAt(*form, screen_position)) return site;
  }
  return nullptr;
}

// The innermost site that wants the source.
TWinControl* TDragSession::SiteAt(TWinControl& root, TPoint screen_position) const {
  if (!root.Showing() || !root.Enabled() || &root == source_.get()) return nullptr;
  const KeepAlive keep(root);
  for (TControl* control : root.ControlsSnapshot()) {
    auto* child = dynamic_cast<TWinControl*>(control);
    if (TWinControl* site = child ? SiteAt(*child, screen_position) : nullptr) return site;
  }
  if (!root.DockSite()) return nullptr;
  TRect influence =
      TRect(root.ClientOrigin(), root.ClientRect().Size()).Inflated(kSiteInfluence, kSiteInfluence);
  bool can_dock = true;
  root.Fire(root.OnGetSiteInfo, source_.get(), influence, screen_position, can_dock);
  return can_dock && influence.Contains(screen_position) && !root.IsDestroying() ? &root : nullptr;
}

// Tells a target where the mouse is; true when it would take the source.
bool TDragSession::Ask(TControl* target, TDragState state) {
  if (!target || !source_) return false;
  const TPoint at = target->ScreenToClient(position_);
  if (!Docking()) {
    bool accept = static_cast<bool>(target->OnDragOver);
    target->Fire(target->OnDragOver, source_.get(), at.x, at.y, state, accept);
    return accept;
  }
  auto& site = static_cast<TWinControl&>(*target);
  dock_ = site.ProposeDock(*source_, at);
  bool accept = true;
  site.Fire(site.OnDockOver, dock_, at.x, at.y, state, accept);
  return accept;
}

void TDragSession::ShowOutline() {
  const TPoint moved = position_ - start_;
  if (!accepted_) dock_ = {source_, start_bounds_.Moved(moved.x, moved.y)};
  if (!outline_) outline_ = Make<TDockOutline>();
  static_cast<TDockOutline&>(*outline_).ShowAt(dock_.DockRect);
}

void TDragSession::End(bool drop) {
  TDragSession session = std::exchange(Current(), {});
  if (!session.source_) return;
  TControl& source = *session.source_;
  const KeepAlive keep(source);
  const bool docking = session.Docking();
  session.outline_.reset();
  source.SetMouseCapture(false);
  if (!session.started_) return;

  TDragDockObject dock = session.dock_;
  if (!source.IsDestroying()) session.Ask(session.target_, dsDragLeave);
  if (source.IsDestroying()) return;
  Weak<TControl> target = drop && session.accepted_ ? session.target_.get() : nullptr;
  const TPoint at = target ? target->ScreenToClient(session.position_) : TPoint();
  if (target && docking) {
    if (!source.Dock(static_cast<TWinControl&>(*target), dock)) target = nullptr;
  } else if (target) {
    target->Fire(target->OnDragDrop, &source, at.x, at.y);
  } else if (drop && docking) {
    source.ManualFloat(dock.DockRect);
  }
  source.Fire(docking ? source.OnEndDock : source.OnEndDrag, target.get(), at.x, at.y);
}

}  // namespace keelhall

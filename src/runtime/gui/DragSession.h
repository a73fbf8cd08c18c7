// Internal: the dragging of one control with the mouse, to another control or to a dock site.
#pragma once

#include "gui/WinControl.h"

namespace keelhall {

// There is one session at most. Its source has the capture, and whatever takes that away cancels it.
class TDragSession {
 public:
  static void Begin(TControl& source, bool immediate);
  // Null while nothing is being dragged.
  static TControl* Source();
  static void Track(TPoint screen_position);
  static void End(bool drop);

 private:
  static TDragSession& Current();

  bool Docking() const { return source_->DragKind == dkDock; }
  void Start();
  TControl* TargetAt(TPoint screen_position) const;
  TWinControl* SiteAt(TWinControl& root, TPoint screen_position) const;
  bool Ask(TControl* target, TDragState state);
  void ShowOutline();

  Weak<TControl> source_;
  Weak<TControl> target_;
  Owned<TWinControl> outline_;
  TDragDockObject dock_;
  TPoint start_;
  TPoint position_;
  // The source's place on the screen when it was picked up.
  TRect start_bounds_;
  bool started_ = false;
  bool accepted_ = false;
};

}  // namespace keelhall

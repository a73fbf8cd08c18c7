// The dock manager: it shares a dock site among the docked controls and gives each a grabber, by which the
// user drags it away or closes it.
#pragma once

#include <memory>
#include <vector>

#include "gui/WinControl.h"

namespace keelhall {

class TDockTree {
 public:
  explicit TDockTree(TWinControl& site);
  TDockTree(const TDockTree&) = delete;
  TDockTree& operator=(const TDockTree&) = delete;
  virtual ~TDockTree();

  TWinControl& DockSite() const { return site_; }

  // Puts the control on one side of `drop_on`, or of all clients when that is null, in half of its room.
  void InsertControl(TControl& control, TAlign side, TControl* drop_on);
  void RemoveControl(TControl& control);
  // Chooses the neighbour, side and rectangle for a control dropped at a point of the site's client area.
  void PositionDockRect(TDragDockObject& source, TPoint position) const;

  // Gives the visible clients their places.
  void ResetBounds();
  void PaintSite(HDC dc);
  // A press of the left button on the site; true when it was on a grabber.
  bool PressGrabber(TPoint position);

 protected:
  // At the left in a site that is aligned to the top or the bottom, else at the top.
  bool GrabberAtLeft() const;
  // Takes the grabber off a client's room.
  virtual void AdjustDockRect(TControl& control, TRect& rect);
  // `rect` is the client's whole room. The close button is the square at the grabber's top right.
  virtual void PaintDockFrame(TCanvas& canvas, TControl& control, const TRect& rect);

  int GrabberSize = 12;

 private:
  struct TZone;

  TRect GrabberRect(const TRect& room) const;
  TRect CloseButtonRect(const TRect& room) const;
  std::vector<std::pair<Weak<TControl>, TRect>> Rooms() const;

  TWinControl& site_;
  std::unique_ptr<TZone> root_;
};

}  // namespace keelhall

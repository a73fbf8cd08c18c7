#include "gui/Docking.h"

#include <algorithm>

namespace keelhall {
namespace {

TRect Half(TRect rect, TAlign side) {
  const TPoint center = rect.Center();
  if (side == alLeft) rect.right = center.x;
  if (side == alRight) rect.left = center.x;
  if (side == alTop) rect.bottom = center.y;
  if (side == alBottom) rect.top = center.y;
  return rect;
}

TAlign NearestSide(const TRect& rect, TPoint point) {
  // Measured in parts of the rectangle, so that its diagonals divide it.
  const TPoint offset = point - rect.Center();
  if (std::abs(offset.x) * rect.Height() > std::abs(offset.y) * rect.Width())
    return offset.x < 0 ? alLeft : alRight;
  return offset.y < 0 ? alTop : alBottom;
}

}  // namespace

// One client, or two zones that share its room.
struct TDockTree::TZone {
  using Ptr = std::unique_ptr<TZone>;

  TControl* client = nullptr;
  Ptr first = {};
  Ptr second = {};
  bool side_by_side = false;

  bool Visible() const { return client ? client->Visible() : first->Visible() || second->Visible(); }

  void Divide(const TRect& room, std::vector<std::pair<Weak<TControl>, TRect>>& rooms) const {
    if (!Visible()) return;
    if (client) return rooms.push_back({client, room});
    const bool shared = first->Visible() && second->Visible();
    first->Divide(shared ? Half(room, side_by_side ? alLeft : alTop) : room, rooms);
    second->Divide(shared ? Half(room, side_by_side ? alRight : alBottom) : room, rooms);
  }

  static Ptr* Find(Ptr& zone, const TControl* control) {
    if (!zone) return nullptr;
    if (zone->client) return zone->client == control ? &zone : nullptr;
    Ptr* found = Find(zone->first, control);
    return found ? found : Find(zone->second, control);
  }

  static Ptr Without(Ptr zone, const TControl& control) {
    if (!zone || zone->client) return zone && zone->client != &control ? std::move(zone) : nullptr;
    zone->first = Without(std::move(zone->first), control);
    zone->second = Without(std::move(zone->second), control);
    if (zone->first && zone->second) return zone;
    return std::move(zone->first ? zone->first : zone->second);
  }
};

TDockTree::TDockTree(TWinControl& site) : site_(site) {}

TDockTree::~TDockTree() = default;

void TDockTree::InsertControl(TControl& control, TAlign side, TControl* drop_on) {
  RemoveControl(control);
  TZone::Ptr leaf(new TZone{&control});
  TZone::Ptr* neighbour = TZone::Find(root_, drop_on);
  TZone::Ptr& zone = neighbour ? *neighbour : root_;
  if (!zone) return zone.swap(leaf);
  if (side == alNone || side == alClient) side = GrabberAtLeft() ? alRight : alBottom;
  zone.reset(new TZone{nullptr, std::move(zone), std::move(leaf), side == alLeft || side == alRight});
  if (side == alLeft || side == alTop) std::swap(zone->first, zone->second);
}

void TDockTree::RemoveControl(TControl& control) {
  root_ = TZone::Without(std::move(root_), control);
  site_.Invalidate();
}

std::vector<std::pair<Weak<TControl>, TRect>> TDockTree::Rooms() const {
  std::vector<std::pair<Weak<TControl>, TRect>> rooms;
  if (root_) root_->Divide(site_.AdjustedClientRect(), rooms);
  return rooms;
}

void TDockTree::PositionDockRect(TDragDockObject& source, TPoint position) const {
  TRect rect = site_.AdjustedClientRect();
  for (const auto& [client, room] : Rooms()) {
    if (!room.Contains(position)) continue;
    source.DropOnControl = client;
    source.DropAlign = client == source.Control ? alClient : NearestSide(room, position);
    rect = Half(room, source.DropAlign);
  }
  // An empty site without a size opens inward from its edge, to the size of the control.
  const TAlign edge = site_.Align();
  if (rect.Height() <= 0 && edge == alTop) rect.bottom = rect.top + source.Control->Height();
  if (rect.Height() <= 0 && edge == alBottom) rect.top = rect.bottom - source.Control->Height();
  if (rect.Width() <= 0 && edge == alLeft) rect.right = rect.left + source.Control->Width();
  if (rect.Width() <= 0 && edge == alRight) rect.left = rect.right - source.Control->Width();
  source.DockRect = {site_.ClientToScreen(rect.TopLeft()), rect.Size()};
}

void TDockTree::ResetBounds() {
  for (auto [client, room] : Rooms()) {
    if (!client) continue;
    AdjustDockRect(*client, room);
    site_.PlaceControl(*client, room);
  }
  site_.Invalidate();
}

bool TDockTree::GrabberAtLeft() const { return site_.Align() == alTop || site_.Align() == alBottom; }

void TDockTree::AdjustDockRect(TControl&, TRect& rect) {
  (GrabberAtLeft() ? rect.left : rect.top) += GrabberSize;
}

TRect TDockTree::GrabberRect(const TRect& room) const {
  return {room.TopLeft(),
          GrabberAtLeft() ? TSize(GrabberSize, room.Height()) : TSize(room.Width(), GrabberSize)};
}

TRect TDockTree::CloseButtonRect(const TRect& room) const {
  return Bounds(GrabberRect(room).right - GrabberSize, room.top, GrabberSize, GrabberSize);
}

void TDockTree::PaintSite(HDC dc) {
  for (const auto& [client, room] : Rooms()) {
    const TSavedDC saved(dc);
    TCanvas canvas(dc);
    PaintDockFrame(canvas, *client, room);
  }
}

void TDockTree::PaintDockFrame(TCanvas& canvas, TControl&, const TRect& rect) {
  TRect grip = GrabberRect(rect).Inflated(-GrabberSize / 3, -GrabberSize / 3);
  GrabberAtLeft() ? grip.top += GrabberSize : grip.right -= GrabberSize;
  DrawEdge(canvas.Handle(), &grip, BDR_RAISEDINNER, BF_RECT);
  TRect button = CloseButtonRect(rect).Inflated(-1, -1);
  DrawFrameControl(canvas.Handle(), &button, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_FLAT);
}

bool TDockTree::PressGrabber(TPoint position) {
  for (const auto& [client, room] : Rooms()) {
    if (!GrabberRect(room).Contains(position)) continue;
    if (CloseButtonRect(room).Contains(position)) {
      client->Hide();
    } else if (client->DragKind == dkDock) {
      client->BeginDrag(false);
    }
    return true;
  }
  return false;
}

}  // namespace keelhall

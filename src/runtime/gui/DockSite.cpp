// How a control enters a dock site, leaves it, and floats.
#include "gui/Docking.h"
#include "gui/Form.h"

namespace keelhall {
namespace {

// The window of a control that has left its dock site. It ends when that control goes.
class TFloatingHost : public TForm {
 public:
  void Take(TControl& client, const TRect& screen_bounds) {
    SetBorderStyle(bsSizeToolWin);
    SetCaption(client.Caption());
    SetBoundsRect(screen_bounds);
    SetClientSize(screen_bounds.Width(), screen_bounds.Height());
    client.SetParent(this);
    client.SetAlign(alClient);
    client.FreeNotification(*this);
    client_ = &client;
    Show();
  }

 private:
  void AlignControls(TRect& rect) override {
    TForm::AlignControls(rect);
    if (!Visible() || !Controls().empty()) return;
    Hide();
    Release();
  }

  void ComponentRemoved(TComponent& component) override {
    if (&component == client_ && !Owner()) Free();
  }

  const TComponent* client_ = nullptr;
};

}  // namespace

bool TControl::ManualDock(TWinControl& site, TControl* drop_on, TAlign side) {
  TDragDockObject drop{this, {site.ClientOrigin(), bounds_.Size()}, drop_on, side};
  return Dock(site, drop);
}

bool TControl::Dock(TWinControl& site, TDragDockObject& drop) {
  const KeepAlive keep(*this);
  const KeepAlive keep_site(site);
  if (!LeaveDockSite(&site) || site.IsDestroying()) return false;
  site.DockClient(drop);
  const TPoint at = site.ScreenToClient(drop.DockRect.TopLeft());
  site.Fire(site.OnDockDrop, drop, at.x, at.y);
  return true;
}

bool TControl::ManualFloat(const TRect& screen_bounds) {
  const KeepAlive keep(*this);
  if (!LeaveDockSite(nullptr)) return false;
  if (dynamic_cast<TForm*>(this)) {
    SetParent(nullptr);
    SetBoundsRect(screen_bounds);
  } else if (auto* host = dynamic_cast<TFloatingHost*>(parent_)) {
    host->SetBounds(screen_bounds.left, screen_bounds.top, host->Width(), host->Height());
  } else {
    TFloatingHost* created = Owner() ? &Owner()->Add<TFloatingHost>() : Make<TFloatingHost>().release();
    created->Take(*this, screen_bounds);
  }
  return true;
}

bool TControl::LeaveDockSite(TWinControl* new_site) {
  bool allow = true;
  if (TWinControl* site = HostDockSite()) site->Fire(site->OnUnDock, this, new_site, allow);
  return allow && !IsDestroying();
}

void TWinControl::SetDockSite(bool value) {
  dock_site_ = value;
  UpdateDockManager();
}

void TWinControl::SetUseDockManager(bool value) {
  use_dock_manager_ = value;
  UpdateDockManager();
}

void TWinControl::UpdateDockManager() {
  const bool wanted = dock_site_ && use_dock_manager_;
  if (wanted != static_cast<bool>(dock_manager_)) {
    dock_manager_ = wanted ? CreateDockManager() : nullptr;
    for (TControl* client : wanted ? DockClients() : std::vector<TControl*>()) {
      dock_manager_->InsertControl(*client, alNone, nullptr);
    }
  }
  Realign();
}

std::unique_ptr<TDockTree> TWinControl::CreateDockManager() { return std::make_unique<TDockTree>(*this); }

std::vector<TControl*> TWinControl::DockClients() const {
  std::vector<TControl*> clients = controls_;
  std::erase_if(clients, [](const TControl* control) { return !control->docked_; });
  return clients;
}

TDragDockObject TWinControl::ProposeDock(TControl& control, TPoint position) {
  TDragDockObject drop{&control, {ClientToScreen(position), control.bounds_.Size()}};
  if (dock_manager_) dock_manager_->PositionDockRect(drop, position);
  return drop;
}

void TWinControl::DockClient(TDragDockObject& source) {
  TControl& client = *source.Control;
  if (source.DropOnControl == &client) return;
  const TAlignLock lock(*this);
  client.SetAlign(alNone);
  client.SetParent(this);
  client.docked_ = true;
  if (dock_manager_) {
    dock_manager_->InsertControl(client, source.DropAlign, source.DropOnControl);
  } else {
    client.SetBoundsRect({ScreenToClient(source.DockRect.TopLeft()), source.DockRect.Size()});
  }
  Realign();
}

}  // namespace keelhall

#include "gui/Menus.h"

#include <algorithm>

#include "gui/Application.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// An item's command number is its place in `commands`, counted from 1.
unique_hmenu BuildMenu(const TMenuNode& node, std::vector<Weak<TMenuItem>>& commands) {
  unique_hmenu menu(CreatePopupMenu());
  for (TMenuItem* item : node.Items()) {
    if (!item->Visible) continue;
    const UINT state = (item->Checked ? MF_CHECKED : 0) | (item->Enabled ? 0 : MF_GRAYED);
    if (item->Caption == L"-") {
      AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    } else if (item->Items().empty()) {
      commands.emplace_back(item);
      AppendMenuW(menu.get(), state, commands.size(), item->Caption.c_str());
    } else {
      const auto submenu = reinterpret_cast<UINT_PTR>(BuildMenu(*item, commands).release());
      AppendMenuW(menu.get(), state | MF_POPUP, submenu, item->Caption.c_str());
    }
  }
  return menu;
}

}  // namespace

const TClassInfo& TMenuNode::Class() {
  static const TClassInfo info = Describe<TMenuNode, TComponent>(L"TMenuNode");
  return info;
}

void TMenuNode::AddItem(TMenuItem& item) {
  if (std::ranges::find(items_, &item, &Weak<TMenuItem>::get) == items_.end()) items_.emplace_back(&item);
}

std::vector<TMenuItem*> TMenuNode::Items() const {
  std::vector<TMenuItem*> items(items_.begin(), items_.end());
  std::erase(items, nullptr);
  return items;
}

const TClassInfo& TMenuItem::Class() {
  static const TClassInfo info = Describe<TMenuItem, TMenuNode>(
      L"TMenuItem", {
                        Property(L"Caption", &TMenuItem::Caption),
                        Property(L"Checked", &TMenuItem::Checked).Default(false),
                        Property(L"Enabled", &TMenuItem::Enabled).Default(true),
                        Property(L"Visible", &TMenuItem::Visible).Default(true),
                        Property(L"OnClick", &TMenuItem::OnClick),
                    });
  return info;
}

void TMenuItem::Click() {
  if (Enabled) Fire(OnClick);
}

const TClassInfo& TPopupMenu::Class() {
  static const TClassInfo info =
      Describe<TPopupMenu, TMenuNode>(L"TPopupMenu", {Property(L"OnPopup", &TPopupMenu::OnPopup)});
  return info;
}

void TPopupMenu::Popup(int x, int y) {
  const KeepAlive keep(*this);
  Fire(OnPopup);
  std::vector<Weak<TMenuItem>> commands;
  const unique_hmenu menu = BuildMenu(*this, commands);
  if (GetMenuItemCount(menu.get()) <= 0) return;
  const HWND owner = Application().ActiveHandle();
  const int chosen = TrackPopupMenuEx(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, owner, nullptr);
  if (chosen > 0 && commands.at(chosen - 1)) commands[chosen - 1]->Click();
}

}  // namespace keelhall

// Popup menus and their items.
#pragma once

#include <string>
#include <vector>

#include "rtl/Component.h"
#include "rtl/Win32.h"

namespace keelhall {

class TMenuItem;

// A menu, or an item that opens one. It does not own its items; one that is freed leaves it.
class TMenuNode : public TComponent {
  KEELHALL_CLASS()

 public:
  // Does nothing for an item that it has already.
  void AddItem(TMenuItem& item);
  std::vector<TMenuItem*> Items() const;

 protected:
  TMenuNode() = default;

 private:
  std::vector<Weak<TMenuItem>> items_;
};

class TMenuItem : public TMenuNode {
  KEELHALL_CLASS()

 public:
  void Click();

  // "-" makes a separator.
  std::wstring Caption;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  TNotifyEvent OnClick;
};

class TPopupMenu : public TMenuNode {
  KEELHALL_CLASS()

 public:
  // Shows the menu at a point of the screen, and returns when it has closed and the chosen item has clicked.
  void Popup(int x, int y);

  TNotifyEvent OnPopup;
};

}  // namespace keelhall

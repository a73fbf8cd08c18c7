// The system's combo box: a text to edit, with a list to choose it from.
#pragma once

#include <vector>

#include "gui/WinControl.h"

namespace keelhall {

class TComboBox : public TWinControl {
  KEELHALL_CLASS()

 public:
  TComboBox();

  const std::vector<std::wstring>& Items() const { return items_; }
  void SetItems(const std::vector<std::wstring>& items);
  void AddItem(const std::wstring& item);
  // The item that the text equals, or -1. Setting it sets the text and fires no event.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // Of a row of the list; never less than the font needs.
  int ItemHeight() const { return item_height_; }
  void SetItemHeight(int value);
  bool DroppedDown() const;

  // The inner window that holds the text and has the focus; null while there is no window.
  HWND EditHandle() const { return edit_window_; }

  void SetBounds(int left, int top, int width, int height) override;

  // The user has typed or chosen another text.
  TNotifyEvent OnChange;

 protected:
  virtual void Change();
  // The focus has come to the box or its inner window, or has left both.
  virtual void BoxFocusChanged(bool /*focused*/) {}

  void CreateParams(TCreateParams& params) const override;
  void CreateWnd() override;
  void WindowDestroying() override;
  bool DrawItem(const DRAWITEMSTRUCT& item) override;
  bool Command(WORD code) override;
  bool WantsKey(WORD key) override { return key != VK_TAB; }
  void FontChanged() override;

 private:
  static LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                        DWORD_PTR data);

  void TrackMouseOverEdit();
  void AddToList(const std::wstring& item);
  void ApplyHeights();

  std::vector<std::wstring> items_;
  HWND edit_window_ = nullptr;
  // Decides among items with the same text.
  int chosen_index_ = -1;
  int item_height_ = 0;
  // The system gives the box the height of its text field, so the field is sized to make this one.
  int wanted_height_ = 0;
};

}  // namespace keelhall

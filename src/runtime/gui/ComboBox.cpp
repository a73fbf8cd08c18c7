#include "gui/ComboBox.h"

#include <commctrl.h>

#include <algorithm>

#include "gui/Application.h"
#include "gui/Pointer.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr int kRowsShown = 8;
constexpr int kItemMargin = 3;
constexpr WPARAM kTextField = static_cast<WPARAM>(-1);

}  // namespace

const TClassInfo& TComboBox::Class() {
  using T = TComboBox;
  static const TClassInfo info = Describe<T, TWinControl>(
      L"TComboBox", {
                        Property(L"ItemHeight", &T::ItemHeight, &T::SetItemHeight).Default(0),
                        Property(L"Items", &T::Items, &T::SetItems),
                        Property(L"ItemIndex", &T::ItemIndex, &T::SetItemIndex).Default(-1),
                        Property(L"TabStop", &T::TabStop, &T::SetTabStop).Default(true),
                        Property(L"Text", &T::Text, &T::SetText),
                        Property(L"OnChange", &T::OnChange),
                    });
  return info;
}

TComboBox::TComboBox() {
  SetControlStyle({csOpaque});
  SetSize(145, 21);
  SetColor(clWindow);
  SetTabStop(true);
}

void TComboBox::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.SubClass = WC_COMBOBOXW;
  // Only a list that we draw ourselves takes any height for its rows.
  params.Style |= CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_AUTOHSCROLL | WS_VSCROLL;
  // Before version 6 of the controls, the height at creation is the one with the list dropped down.
  params.Bounds.bottom += kRowsShown * Height();
}

void TComboBox::CreateWnd() {
  const std::wstring text = Text();
  {
    const ScopedValue keep(wanted_height_, wanted_height_);
    TWinControl::CreateWnd();
  }
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  GetComboBoxInfo(Handle(), &parts);
  edit_window_ = parts.hwndItem;
  SetWindowSubclass(edit_window_, EditProcedure, 0, 0);
  SendMessageW(Handle(), CB_SETMINVISIBLE, kRowsShown, 0);
  for (const std::wstring& item : items_) AddToList(item);
  ApplyHeights();
  SetWindowTextW(Handle(), text.c_str());
}

void TComboBox::WindowDestroying() {
  RemoveWindowSubclass(std::exchange(edit_window_, nullptr), EditProcedure, 0);
  TWinControl::WindowDestroying();
}

LRESULT CALLBACK TComboBox::EditProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                          DWORD_PTR) {
  TMessage passed{message, wparam, lparam};
  bool taken = false;
  if (auto* box = dynamic_cast<TComboBox*>(FindNearestControl(window))) {
    Application().Guarded(box, [&] {
      if (message == WM_SETFOCUS) box->TakeFormFocus();
      if (message == WM_MOUSEMOVE) box->TrackMouseOverEdit();
      if (message == WM_MOUSELEAVE) box->Perform(message);
      if (message >= WM_KEYFIRST && message <= WM_KEYLAST) taken = box->HandleKeyMessage(passed);
    });
  }
  if (taken || !IsWindow(window)) return passed.Result;
  return DefSubclassProc(window, message, passed.WParam, passed.LParam);
}

void TComboBox::TrackMouseOverEdit() {
  TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, edit_window_, 0};
  TrackMouseEvent(&tracking);
  Pointer().Hover(this);
}

bool TComboBox::DrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID >= items_.size()) return false;
  const bool selected = item.itemState & ODS_SELECTED;
  const TRect row = item.rcItem;
  const std::wstring& text = items_[item.itemID];
  TCanvas canvas(item.hDC);
  canvas.Font().Assign(Font());
  if (selected) canvas.Font().SetColor(clHighlightText);
  canvas.Brush().SetColor(selected ? clHighlight : Color());
  canvas.TextRect(row, row.left + kItemMargin, row.top + (row.Height() - canvas.TextHeight(text)) / 2, text);
  return true;
}

bool TComboBox::Command(WORD code) {
  switch (code) {
    case CBN_SELCHANGE:
      // The text would follow only after this notification.
      SetItemIndex(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
      [[fallthrough]];
    case CBN_EDITCHANGE:
      Change();
      return true;
    case CBN_SETFOCUS:
      BoxFocusChanged(true);
      return true;
    case CBN_KILLFOCUS:
      // The text field would go on showing its selection.
      SendMessageW(edit_window_, EM_SETSEL, 0, 0);
      BoxFocusChanged(false);
      return true;
    default:
      return false;
  }
}

void TComboBox::Change() { Fire(OnChange); }

void TComboBox::SetItems(const std::vector<std::wstring>& items) {
  items_ = items;
  if (!HandleAllocated()) return;
  const std::wstring text = Text();
  SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  for (const std::wstring& item : items_) AddToList(item);
  SetText(text);
}

void TComboBox::AddItem(const std::wstring& item) {
  items_.push_back(item);
  if (HandleAllocated()) AddToList(item);
}

void TComboBox::AddToList(const std::wstring& item) {
  SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int TComboBox::ItemIndex() const {
  const std::wstring text = Text();
  if (chosen_index_ >= 0 && chosen_index_ < std::ssize(items_) && items_[chosen_index_] == text)
    return chosen_index_;
  const auto found = std::ranges::find(items_, text);
  return found == items_.end() ? -1 : found - items_.begin();
}

void TComboBox::SetItemIndex(int index) {
  const bool exists = index >= 0 && index < std::ssize(items_);
  chosen_index_ = exists ? index : -1;
  if (HandleAllocated()) SendMessageW(Handle(), CB_SETCURSEL, chosen_index_, 0);
  SetText(exists ? items_[index] : L"");
}

bool TComboBox::DroppedDown() const {
  return HandleAllocated() && SendMessageW(WindowHandle(), CB_GETDROPPEDSTATE, 0, 0);
}

void TComboBox::SetItemHeight(int value) {
  item_height_ = value;
  ApplyHeights();
}

void TComboBox::SetBounds(int left, int top, int width, int height) {
  const bool other_height = height != Height();
  if (other_height) wanted_height_ = height;
  TWinControl::SetBounds(left, top, width, height);
  if (other_height) ApplyHeights();
}

void TComboBox::FontChanged() {
  TWinControl::FontChanged();
  ApplyHeights();
}

void TComboBox::ApplyHeights() {
  if (!edit_window_) return;
  const int least = Font().Metrics().tmHeight;
  SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, std::max(item_height_, least));
  // How much frame the system adds shows only once the field has been given a height.
  SendMessageW(Handle(), CB_SETITEMHEIGHT, kTextField, least);
  TRect window;
  GetWindowRect(Handle(), &window);
  SendMessageW(Handle(), CB_SETITEMHEIGHT, kTextField, least + std::max(wanted_height_ - window.Height(), 0));
}

}  // namespace keelhall

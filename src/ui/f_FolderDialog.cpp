#include "ui/f_FolderDialog.h"

#include <algorithm>

#include "gui/Application.h"
#include "gui/DisabledWindows.h"
#include "gui/Form.h"
#include "gui/Screen.h"
#include "rtl/Com.h"
#include "rtl/Files.h"
#include "rtl/Properties.h"
#include "sharedata/f_PopupScope.h"

// After <windows.h>.
#include <shlobj.h>

namespace keelhall {
namespace {

constexpr std::pair<TOptions, UINT> kFlags[] = {
    {fdoBrowseForComputer, BIF_BROWSEFORCOMPUTER},
    {fdoBrowseForPrinter, BIF_BROWSEFORPRINTER},
    {fdoDontgoBelowDomain, BIF_DONTGOBELOWDOMAIN},
    {fdoReturnFSAncestors, BIF_RETURNFSANCESTORS},
    {fdoReturnOnlyFSDirs, BIF_RETURNONLYFSDIRS},
    {fdoStatusText, BIF_STATUSTEXT},
    {fdoNewDialogStyle, BIF_NEWDIALOGSTYLE},
    {fdoNoNewFolderButton, BIF_NONEWFOLDERBUTTON},
    {fdoEditBox, BIF_EDITBOX},
};

std::wstring CurrentFolder() { return ExpandFileName(L"."); }

TRect WindowRect(HWND window) {
  TRect rect;
  GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

const TClassInfo& TFolderDialog::Class() {
  using C = TFolderDialog;
  static const TClassInfo info = Describe<C, TComponent>(
      L"TFolderDialog", {
                            Property(L"Caption", &C::Caption),
                            Property(L"Title", &C::Title),
                            Property(L"Directory", &C::Directory),
                            Property(L"ImageIndex", &C::ImageIndex),
                            Property(L"Options", &C::Options).Default(TFolderOptions{fdoNewDialogStyle}),
                            Property(L"DialogPosition", &C::DialogPosition).Default(fdpDefault),
                            Property(L"DialogX", &C::DialogX).Default(0),
                            Property(L"DialogY", &C::DialogY).Default(0),
                        });
  return info;
}

void TFolderDialog::AfterConstruction() {
  if (!IsDesigning()) Directory = CurrentFolder();
}

bool TFolderDialog::Execute() {
  const TPopupScope popup;
  popup.Opened(nullptr, L"frmSelectFile", Title, vkWinForm);
  auto* form = dynamic_cast<TForm*>(Owner());
  owner_window_ = form ? form->Handle() : Application().Handle();
  if (!DirectoryExists(Directory)) Directory = CurrentFolder();

  wchar_t path[MAX_PATH] = {};
  BROWSEINFOW browse{};
  browse.hwndOwner = owner_window_;
  browse.pszDisplayName = path;
  browse.lpszTitle = Title.c_str();
  browse.lpfn = BrowseCallback;
  browse.lParam = reinterpret_cast<LPARAM>(this);
  for (const auto& [option, flag] : kFlags) {
    if (Options.Has(option)) browse.ulFlags |= flag;
  }

  // The shell disables only the owner and then activates it, though the application's window is hidden.
  const ScopeExit reactivate([active = GetActiveWindow()] {
    if (IsWindowVisible(active)) SetActiveWindow(active);
  });
  const TDisabledWindows others(owner_window_);
  const TComScope com;
  const unique_handle<PIDLIST_ABSOLUTE, CoTaskMemFree> item(SHBrowseForFolderW(&browse));
  if (!item || !SHGetPathFromIDListW(item.get(), path)) return false;
  Directory = path;
  image_index_ = browse.iImage;
  return true;
}

int CALLBACK TFolderDialog::BrowseCallback(HWND browser, UINT message, LPARAM, LPARAM data) {
  if (message != BFFM_INITIALIZED) return 0;
  const auto& dialog = *reinterpret_cast<const TFolderDialog*>(data);
  SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(dialog.Directory.c_str()));
  const POINT position = dialog.PositionFor(browser);
  SetWindowPos(browser, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  if (!dialog.Caption.empty()) SetWindowTextW(browser, dialog.Caption.c_str());
  return 0;
}

POINT TFolderDialog::PositionFor(HWND browser) const {
  constexpr TPoint kInset(20, 20);
  if (DialogPosition == fdpXY) return {std::max(DialogX, 0), std::max(DialogY, 0)};
  if (DialogPosition == fdpDefault) return WindowRect(owner_window_).TopLeft() + kInset;
  const TSize size = WindowRect(browser).Size();
  // These are the primary monitor's measures, and its corner is the origin.
  if (GetSystemMetrics(SM_CMONITORS) > 1)
    return {(Screen().Width() - size.cx) / 2, (Screen().Height() - size.cy) / 2};
  return {Screen().Width() / 2 - size.cx / 2, Screen().Height() / 2 - size.cy / 2};
}

bool SelectFolder(std::wstring_view caption, std::wstring_view title, std::wstring& directory,
                  TFolderOptions options, TDialogPosition position, int x, int y) {
  const auto dialog = Make<TFolderDialog>();
  dialog->Caption = caption;
  dialog->Title = title;
  dialog->Options = options;
  dialog->DialogPosition = position;
  dialog->DialogX = x;
  dialog->DialogY = y;
  dialog->Directory = directory;
  if (!dialog->Execute()) return false;
  directory = dialog->Directory;
  return true;
}

}  // namespace keelhall

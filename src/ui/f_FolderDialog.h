// The shell's folder browser.
#pragma once

#include <string>
#include <string_view>

#include "rtl/Component.h"
#include "rtl/Win32.h"

namespace keelhall {

// Each stands for the shell's BIF_ flag of that name.
KEELHALL_ENUM(TOptions, fdoBrowseForComputer, fdoBrowseForPrinter, fdoDontgoBelowDomain, fdoReturnFSAncestors,
              fdoReturnOnlyFSDirs, fdoStatusText, fdoNewDialogStyle, fdoNoNewFolderButton, fdoEditBox)
using TFolderOptions = TSet<TOptions>;

// fdpDefault is a little inside the owner's top left corner.
KEELHALL_ENUM(TDialogPosition, fdpDefault, fdpScreenCenter, fdpXY)

class TFolderDialog : public TComponent {
  KEELHALL_CLASS()

 public:
  // True when a folder was chosen; Directory and ImageIndex then describe it.
  bool Execute();
  // In the system's image list.
  int ImageIndex() const { return image_index_; }

  // Of the window; empty keeps the system's.
  std::wstring Caption;
  // The line above the tree.
  std::wstring Title;
  // Where the browser starts; in the current folder when this one does not exist.
  std::wstring Directory;
  TFolderOptions Options = {fdoNewDialogStyle};
  TDialogPosition DialogPosition = fdpDefault;
  int DialogX = 0;
  int DialogY = 0;

 protected:
  void AfterConstruction() override;

 private:
  static int CALLBACK BrowseCallback(HWND browser, UINT message, LPARAM lparam, LPARAM data);
  POINT PositionFor(HWND browser) const;

  HWND owner_window_ = nullptr;
  int image_index_ = 0;
};

// `directory` changes only when a folder was chosen.
bool SelectFolder(std::wstring_view caption, std::wstring_view title, std::wstring& directory,
                  TFolderOptions options, TDialogPosition position, int x, int y);

}  // namespace keelhall

// The standard user interface: message boxes, dialogs, the picture guide and the three window views.
#pragma once

#include <functional>
#include <string>

#include "keelhall/f_UIIntf.h"

namespace keelhall {

// The part of the screen that the guide's backdrop covers.
struct TGuideBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// Gets the LinkFunCode of a link that does not end the guide.
using TGuideLinkCallback = std::function<void(const WideString& LinkFunCode)>;

// All dialogs are modal. A box answers its buttons' numbers from the left; Esc and the close button answer as
// the last of two or three. A Detail that is not blank gets a button that unfolds it; where there is a
// Detail argument, what follows "#3" in Text replaces it, and a Text that begins with "url=" may end with
// "hplSufix=name=target;..." to make names links. A click opens, through the shell, the target of the name
// whose character is under the mouse; of a name listed twice, the first target. Of the addresses written in
// the text only web and mail ones open, and only through the handler of their scheme: "http://", "https://"
// or "www." (as "http://www."), or "mailto:", then a host or mail address, with no backslash anywhere and no
// "." or ".." between slashes once a web path is resolved ("http://a/b/../c" opens as "http://a/c").
struct IUIService : IInterface {
  static constexpr GUID kIID = Guid("{48E1C55B-0026-4FB0-9DCB-174156FD2DF5}");

  // One button; a blank Text shows nothing. In ShowInfo a backslash followed by "n" breaks the line.
  virtual void ShowInfo(const WideString& Text, const WideString& Detail) = 0;
  virtual void ShowWarning(const WideString& Text, const WideString& Detail) = 0;
  virtual void ShowError(const WideString& Text, const WideString& Detail) = 0;
  // 确定 (true) or 取消.
  virtual bool Confirm(const WideString& Text, const WideString& Detail) = 0;
  // 是, 否 or 取消.
  virtual int AskYesNoCancel(const WideString& Text, const WideString& Detail) = 0;
  // 是 or 否.
  virtual int AskYesNo(const WideString& Text, const WideString& Detail) = 0;
  // The last two with a check box; Checked goes in and comes back however the box ends.
  virtual int AskYesNoCancelCheck(const WideString& Text, bool& Checked, const WideString& CheckText) = 0;
  virtual int AskYesNoCheck(const WideString& Text, bool& Checked, const WideString& CheckText) = 0;
  // 确定 (1; closed: 2) with a check box.
  virtual int ShowSuccessCheck(const WideString& Text, bool& Checked, const WideString& CheckText) = 0;
  // The shell's folder browser, starting in InitialDir or, when that is empty, in Directory.
  virtual bool SelectFolder(WideString& Directory, const WideString& Caption,
                            const WideString& InitialDir) = 0;
  // The system's file dialogs. Filter is "description|pattern|..."; FileName changes only on true.
  virtual bool OpenFile(WideString& FileName, const WideString& Title, const WideString& Filter,
                        const WideString& DefaultExt) = 0;
  virtual bool SaveFile(WideString& FileName, const WideString& Title, const WideString& Filter,
                        const WideString& DefaultExt) = 0;
  // IResultListView::ShowText and ShowFile on a view of their own.
  virtual int ShowResultText(const char* Text, const WideString& Captions, const WideString& Title) = 0;
  virtual int ShowResultFile(const WideString& FileName, const WideString& Captions,
                             const WideString& Title) = 0;
  // The service keeps one view of each kind.
  virtual Ref<IResultListView> GetResultListView() = 0;
  virtual Ref<IProgressView> GetProgressView() = 0;
  virtual Ref<ISplashView> GetSplashView() = 0;
  // A choice among Items, which end at a comma or a blank unless in double quotes. 0 for OK, else -1.
  virtual int SelectItem(const WideString& Title, const WideString& Info, const WideString& Items,
                         WideString& Selected) = 0;
  // ShowSuccessCheck with a title.
  virtual int ShowSuccessCheckTitled(const WideString& Title, const WideString& Text, bool& Checked,
                                     const WideString& CheckText) = 0;
  // Walks through one module of a guide file. Result is the code of the link that ended it; Value is not
  // used. A module that the file lacks, or one without steps, shows nothing. A failure, such as a file that
  // can't be read, is shown as a warning instead of the guide and answers false, leaving Result as it was.
  virtual bool ShowGuide(int Value, const std::string& ConfigFile, const std::string& ModuleName,
                         const TGuideBounds& Bounds, WideString& Result, TGuideLinkCallback Callback) = 0;
  // One line of input, starting as Default; Value changes only on true.
  virtual bool InputText(const WideString& Title, WideString& Value, const WideString& Default,
                         bool Password) = 0;
  // 打开, 打开文件夹 or 关闭.
  virtual int AskOpenFolderClose(const WideString& Text, const WideString& Detail) = 0;
  // Exactly three captions separated by ";", of which empty ones are left out. The third answers 2 when the
  // second is left out; closing always answers 3. Line breaks as in ShowInfo.
  virtual int AskThreeButtons(const WideString& Title, const WideString& Text,
                              const WideString& Captions) = 0;
  // 1 for the button, 3 when closed. Line breaks as in ShowInfo.
  virtual int AskOneButton(const WideString& Title, const WideString& Text, const WideString& Caption) = 0;
  // 确定 (true) can be pressed only once the box is checked; InfoChecked has no 取消.
  virtual bool ConfirmChecked(const WideString& Text, const WideString& CheckText) = 0;
  virtual bool InfoChecked(const WideString& Text, const WideString& CheckText) = 0;
  // AskYesNoCheck, where checking the box first asks ConfirmText.
  virtual int AskYesNoConfirmCheck(const WideString& Text, bool& Checked, const WideString& CheckText,
                                   const WideString& ConfirmText) = 0;
};

}  // namespace keelhall

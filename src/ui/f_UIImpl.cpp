#include "ui/f_UIImpl.h"

#include "frame/f_BusinessIntf.h"
#include "gui/FileDialogs.h"
#include "rtl/Properties.h"
#include "rtl/Text.h"
#include "sharedata/f_PopupScope.h"
#include "ui/f_AlphaLayer.h"
#include "ui/f_FolderDialog.h"
#include "ui/f_InputDialog.h"
#include "ui/f_MsgDlgBox.h"
#include "ui/f_SelectDialog.h"
#include "ui/f_UIViews.h"

namespace keelhall {
namespace {

constexpr int kFirstButton = 1;

void UIServiceInit() { RegisterServiceClassByIID(IUIService::kIID, ServiceClassOf<TDefalutUIService>()); }

void UIServiceFinal() { UnregisterServiceClassByIID(IUIService::kIID); }

std::wstring WithLineBreaks(std::wstring_view text) { return WideReplace(text, L"\\n", L"\r\n"); }

int ShowBox(TMsgDlgType type, std::wstring_view text, std::wstring_view detail) {
  return ShowMessageByType(type, ThroughGbk(text), ThroughGbk(detail));
}

int ShowCheckBox(TMsgDlgType type, std::wstring_view text, bool& checked, std::wstring_view check_text) {
  return ShowCheckMessage(type, ThroughGbk(text), checked, ThroughGbk(check_text));
}

bool AskConsent(TMsgDlgType type, std::wstring_view text, std::wstring_view check_text) {
  bool checked = false;
  return ShowCheckBox(type, text, checked, check_text) == kFirstButton;
}

// Paths stay wide, here and for folders: with a "?" in it, the choice would name other files or none.
bool ChooseFile(TOpenDialog& dialog, TOpenOptions options, std::wstring_view window_key,
                WideString& file_name, std::wstring_view title, std::wstring_view filter,
                std::wstring_view default_ext) {
  dialog.Title = ThroughGbk(title);
  dialog.Filter = ThroughGbk(filter);
  dialog.DefaultExt = ThroughGbk(default_ext);
  dialog.Options = dialog.Options | options;
  dialog.FileName = file_name.str();

  const TPopupScope popup;
  popup.Opened(nullptr, window_key, dialog.Title, vkWinForm);
  if (!dialog.Execute()) return false;
  file_name = dialog.FileName;
  return true;
}

}  // namespace

void InitializeUIService() {
  AddServiceInitProc(UIServiceInit);
  AddServiceFinalProc(UIServiceFinal);
}

const TClassInfo& TDefalutUIService::Class() {
  static const TClassInfo info = Describe<TDefalutUIService, TBusinessObject>(L"TDefalutUIService");
  return info;
}

void TDefalutUIService::ShowInfo(const WideString& text, const WideString& detail) {
  ShowBox(mdInfo, WithLineBreaks(text), detail);
}

void TDefalutUIService::ShowWarning(const WideString& text, const WideString& detail) {
  ShowBox(mdWarning, text, detail);
}

void TDefalutUIService::ShowError(const WideString& text, const WideString& detail) {
  ShowBox(mdError, text, detail);
}

bool TDefalutUIService::Confirm(const WideString& text, const WideString& detail) {
  return ShowBox(mdConfirm, text, detail) == kFirstButton;
}

int TDefalutUIService::AskYesNoCancel(const WideString& text, const WideString& detail) {
  return ShowBox(mdYesNoCancel, text, detail);
}

int TDefalutUIService::AskYesNo(const WideString& text, const WideString& detail) {
  return ShowBox(mdYesNo, text, detail);
}

int TDefalutUIService::AskYesNoCancelCheck(const WideString& text, bool& checked,
                                           const WideString& check_text) {
  return ShowCheckBox(mdYesNoCancelCheck, text, checked, check_text);
}

int TDefalutUIService::AskYesNoCheck(const WideString& text, bool& checked, const WideString& check_text) {
  return ShowCheckBox(mdYesNoCheck, text, checked, check_text);
}

int TDefalutUIService::ShowSuccessCheck(const WideString& text, bool& checked, const WideString& check_text) {
  return ShowCheckBox(mdSuccessCheck, text, checked, check_text);
}

bool TDefalutUIService::SelectFolder(WideString& directory, const WideString& caption,
                                     const WideString& initial_dir) {
  const std::wstring title = ThroughGbk(caption);
  std::wstring folder = (initial_dir.empty() ? directory : initial_dir).str();
  if (!keelhall::SelectFolder(title, title, folder, {fdoNewDialogStyle}, fdpScreenCenter, -1, -1))
    return false;
  directory = folder;
  return true;
}

bool TDefalutUIService::OpenFile(WideString& file_name, const WideString& title, const WideString& filter,
                                 const WideString& default_ext) {
  TOpenDialog dialog;
  return ChooseFile(dialog, {ofPathMustExist, ofFileMustExist}, L"frmOpenFile", file_name, title, filter,
                    default_ext);
}

bool TDefalutUIService::SaveFile(WideString& file_name, const WideString& title, const WideString& filter,
                                 const WideString& default_ext) {
  TSaveDialog dialog;
  return ChooseFile(dialog, {ofOverwritePrompt, ofPathMustExist}, L"frmSaveFile", file_name, title, filter,
                    default_ext);
}

int TDefalutUIService::ShowResultText(const char* text, const WideString& captions, const WideString& title) {
  return NewResultListView()->ShowText(text, captions, title);
}

int TDefalutUIService::ShowResultFile(const WideString& file_name, const WideString& captions,
                                      const WideString& title) {
  return NewResultListView()->ShowFile(file_name, captions, title);
}

Ref<IResultListView> TDefalutUIService::GetResultListView() {
  if (!result_list_view_) result_list_view_ = NewResultListView();
  return result_list_view_;
}

Ref<IProgressView> TDefalutUIService::GetProgressView() {
  if (!progress_view_) progress_view_ = NewProgressView();
  return progress_view_;
}

Ref<ISplashView> TDefalutUIService::GetSplashView() {
  if (!splash_view_) splash_view_ = NewSplashView();
  return splash_view_;
}

int TDefalutUIService::SelectItem(const WideString& title, const WideString& info, const WideString& items,
                                  WideString& selected) {
  return ShowSelectDialog(ThroughGbk(title), ThroughGbk(info), ThroughGbk(items), selected);
}

int TDefalutUIService::ShowSuccessCheckTitled(const WideString& title, const WideString& text, bool& checked,
                                              const WideString& check_text) {
  return ShowCheckDialog(ThroughGbk(title), mdSuccessCheck, ThroughGbk(text), checked, ThroughGbk(check_text),
                         {});
}

bool TDefalutUIService::ShowGuide(int, const std::string& config_file, const std::string& module_name,
                                  const TGuideBounds& bounds, WideString& result,
                                  TGuideLinkCallback callback) {
  try {
    if (IsBlank(config_file) || module_name.empty()) throw Exception(L"传入参数值为空");
    result = GuideBackdrop().Execute({FromGbk(config_file), FromGbk(module_name), std::move(callback)},
                                     Bounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height));
    return true;
  } catch (const std::exception& error) {
    ShowWarning(MessageOf(error), L"");
    return false;
  }
}

bool TDefalutUIService::InputText(const WideString& title, WideString& value, const WideString& default_text,
                                  bool password) {
  return ShowInputDialog(ThroughGbk(title), value, ThroughGbk(default_text), password);
}

int TDefalutUIService::AskOpenFolderClose(const WideString& text, const WideString& detail) {
  return ShowBox(mdOpenFolderClose, text, detail);
}

int TDefalutUIService::AskThreeButtons(const WideString& title, const WideString& text,
                                       const WideString& captions) {
  return ShowThreeButtonDialog(mdInfo, ThroughGbk(title), ThroughGbk(WithLineBreaks(text)),
                               ThroughGbk(captions));
}

int TDefalutUIService::AskOneButton(const WideString& title, const WideString& text,
                                    const WideString& caption) {
  return ShowOneButtonDialog(mdInfo, ThroughGbk(title), ThroughGbk(WithLineBreaks(text)),
                             ThroughGbk(caption));
}

bool TDefalutUIService::ConfirmChecked(const WideString& text, const WideString& check_text) {
  return AskConsent(mdConfirmChecked, text, check_text);
}

bool TDefalutUIService::InfoChecked(const WideString& text, const WideString& check_text) {
  return AskConsent(mdInfoChecked, text, check_text);
}

int TDefalutUIService::AskYesNoConfirmCheck(const WideString& text, bool& checked,
                                            const WideString& check_text, const WideString& confirm_text) {
  return ShowConfirmCheckMessage(mdYesNoConfirmCheck, ThroughGbk(text), checked, ThroughGbk(check_text),
                                 ThroughGbk(confirm_text));
}

}  // namespace keelhall

// The user-interface service, which converts texts at the boundary and leaves the rest to the dialogs.
#pragma once

#include "frame/f_BusinessObject.h"
#include "keelhall/f_UIServiceIntf.h"

namespace keelhall {

// Kept: the class name "TDefalutUIService", which the host sees as the service's class name.
class TDefalutUIService final : public Implements<IUIService, TBusinessObject> {
  // The macro goes with a Class() that a source file defines, as f_UIViews.cpp does for its views;
  // the name given there is the one that must keep its spelling.
  KEELHALL_CLASS()

 public:
  void ShowInfo(const WideString& text, const WideString& detail) override;
  void ShowWarning(const WideString& text, const WideString& detail) override;
  void ShowError(const WideString& text, const WideString& detail) override;
  bool Confirm(const WideString& text, const WideString& detail) override;
  int AskYesNoCancel(const WideString& text, const WideString& detail) override;
  int AskYesNo(const WideString& text, const WideString& detail) override;
  // The tick travels through checked, a plain reference, so the caller must pass a variable of its
  // own; the int is left free for the answer.
  int AskYesNoCancelCheck(const WideString& text, bool& checked, const WideString& check_text) override;
  int AskYesNoCheck(const WideString& text, bool& checked, const WideString& check_text) override;
  int ShowSuccessCheck(const WideString& text, bool& checked, const WideString& check_text) override;
  // The bool and the path come back apart: the result can't tell the folder, which has to be read
  // from directory.
  bool SelectFolder(WideString& directory, const WideString& caption, const WideString& initial_dir) override;
  bool OpenFile(WideString& file_name, const WideString& title, const WideString& filter,
                const WideString& default_ext) override;
  bool SaveFile(WideString& file_name, const WideString& title, const WideString& filter,
                const WideString& default_ext) override;
  // The text is narrow while captions and title are wide. IResultListView::ShowText takes the same
  // mix, and the view hands the narrow text to its form without a conversion.
  int ShowResultText(const char* text, const WideString& captions, const WideString& title) override;
  int ShowResultFile(const WideString& file_name, const WideString& captions,
                     const WideString& title) override;
  // These three return a Ref, so the caller shares ownership and a view stays alive while someone
  // still holds it, even if the service lets go.
  Ref<IResultListView> GetResultListView() override;
  Ref<IProgressView> GetProgressView() override;
  Ref<ISplashView> GetSplashView() override;
  int SelectItem(const WideString& title, const WideString& info, const WideString& items,
                 WideString& selected) override;
  int ShowSuccessCheckTitled(const WideString& title, const WideString& text, bool& checked,
                             const WideString& check_text) override;
  bool ShowGuide(int value, const std::string& config_file, const std::string& module_name,
                 const TGuideBounds& bounds, WideString& result, TGuideLinkCallback callback) override;
  bool InputText(const WideString& title, WideString& value, const WideString& default_text,
                 bool password) override;
  int AskOpenFolderClose(const WideString& text, const WideString& detail) override;
  // The captions of all three buttons share one string here, whereas AskOneButton takes a single
  // caption.
  int AskThreeButtons(const WideString& title, const WideString& text, const WideString& captions) override;
  int AskOneButton(const WideString& title, const WideString& text, const WideString& caption) override;
  bool ConfirmChecked(const WideString& text, const WideString& check_text) override;
  bool InfoChecked(const WideString& text, const WideString& check_text) override;
  int AskYesNoConfirmCheck(const WideString& text, bool& checked, const WideString& check_text,
                           const WideString& confirm_text) override;

 private:
  // Each reference keeps a view and thus its window alive, because a view holds its form by value.
  Ref<IProgressView> progress_view_;
  Ref<ISplashView> splash_view_;
  Ref<IResultListView> result_list_view_;
};

void InitializeUIService();

}  // namespace keelhall

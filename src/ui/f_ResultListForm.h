// The result-list window: a long read-only text over a row of buttons that the caller names.
#pragma once

#include <vector>

#include "controls/ModalSpeedButton.h"
#include "gui/Memo.h"
#include "keelhall/f_UIIntf.h"
#include "sharedata/f_PopupScope.h"
#include "ui/f_CommonForm.h"

namespace keelhall {

// The operations are those of IResultListView.
class TResultListForm : public TCommonForm {
 public:
  explicit TResultListForm(TComponent* owner);

  int GetResult() const { return result_; }
  int GetButtonCount() const { return static_cast<int>(buttons_.size()); }
  const std::wstring& GetButtonCaptions() const { return captions_; }
  void SetButtonCaptions(std::wstring_view value);
  const char* GetText() const { return text_.c_str(); }
  void SetText(const char* value);
  // Fills the memo and leaves GetText alone. False when the file is empty.
  bool LoadFile(std::wstring_view file_name);
  const TResultButtonEvent& GetOnButtonClick() const { return on_button_click_; }
  void SetOnButtonClick(TResultButtonEvent value) { on_button_click_ = std::move(value); }
  const std::wstring& GetDefaultFileName() const { return default_file_name_; }
  void SetDefaultFileName(const std::wstring& value) { default_file_name_ = value; }
  // Leaves the memo as it is.
  void Reset();

  int ShowModal() override;

 private:
  void WorkAreaChanged() override;
  void BuildButtons();
  void AddButton(const std::wstring& caption);
  void LayoutButtons();
  int MostButtonRows() const;
  void ButtonClick(TObject* sender);
  bool DoButtonClick(const WideString& caption, int tag) const;
  void SaveText();
  void PublishButtons();

  TMemo& memResult;
  TTranPanel& pnlResult;
  std::vector<Owned<TModalSpeedButton>> buttons_;
  std::string text_;
  std::wstring captions_;
  std::wstring default_file_name_;
  TResultButtonEvent on_button_click_;
  int result_ = -1;
  // Set while the window runs modally and is published.
  const TPopupScope* popup_ = nullptr;
  Ref<IModuleViewDataInf> published_;
};

}  // namespace keelhall

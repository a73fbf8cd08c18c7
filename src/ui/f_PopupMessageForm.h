// The message window, in which a notification that names no window of the host is viewed.
#pragma once

#include <string>
#include <string_view>

#include "controls/NVASpeedButton.h"
#include "gui/RichEdit.h"
#include "ui/f_BaseForm.h"

namespace keelhall {

class TfrmPopupMsg : public TfrmBase {
  KEELHALL_CLASS()

 public:
  TNVASpeedButton* btnClose = nullptr;
  TRichEdit* moInfo = nullptr;

 private:
  void FormShow() override;
  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void btnCloseClick() { Close(); }
};

// Modal. The content is RTF or GBK text.
void ShowPopupMsg(const std::wstring& title, std::string_view content);

}  // namespace keelhall

// The form of a message box: an icon, a message, a check box, a detail pane and up to three buttons.
#pragma once

#include <string>
#include <vector>

#include "controls/NVACheckBox.h"
#include "controls/NVASpeedButton.h"
#include "gui/Application.h"
#include "gui/Image.h"
#include "sharedata/f_PopupScope.h"
#include "ui/f_BaseForm.h"
#include "ui/f_MsgDlgBox.h"

namespace keelhall {

enum class TContentKind { kPlain, kHtml, kHtmlFile, kUrl, kJson };

// It is made for one showing, and is the store's popup view for as long as it exists. Give it its texts, call
// one of the three set-ups, and then Execute.
class Tfrm_MsgDlg : public TfrmBase {
  KEELHALL_CLASS()

 public:
  explicit Tfrm_MsgDlg(TContentKind /*kind*/) {}

  void SetMessage(std::wstring_view text);
  // A blank text leaves the box without a detail pane, or without a check box.
  void SetDetail(std::wstring_view text);
  void SetCheckText(std::wstring_view text);
  bool GetChecked() const { return chk->Checked(); }
  void SetChecked(bool value) { chk->SetChecked(value); }
  void SetTitle(std::wstring_view title);

  // As MsgDlgType says.
  virtual void Setup();
  // For the left, centre and right button; an empty caption leaves its button out.
  void SetupThreeButtons(std::wstring_view title, const std::vector<std::wstring>& captions);
  void SetupOneButton(std::wstring_view title, std::wstring_view caption);

  // Shows the box, and answers the number of the button or what closing the box stands for.
  int Execute();

  TMsgDlgType MsgDlgType = mdInfo;
  // The question of mdYesNoConfirmCheck.
  std::wstring ConfirmText;

  TPanel* pnlMsg = nullptr;
  TImage* imgConfirm = nullptr;
  TImage* imgError = nullptr;
  TImage* imgInfo = nullptr;
  TImage* imgWarn = nullptr;
  TLabel* lblMsg = nullptr;
  TPanel* pnlCheck = nullptr;
  TNVACheckBox* chk = nullptr;
  TPanel* pnlDetail = nullptr;
  TPanel* pnlButton = nullptr;
  TNVASpeedButton* btnLeft = nullptr;
  TNVASpeedButton* btnCenter = nullptr;
  TNVASpeedButton* btnRight = nullptr;
  TNVASpeedButton* btnDetail = nullptr;

 protected:
  virtual void AdjustMsgLayout();
  virtual void AdjustHeight();
  virtual std::wstring GetShowDetailCaption() const { return L"显示详细信息"; }
  virtual std::wstring GetHideDetailCaption() const { return L"隐藏详细信息"; }
  virtual std::wstring GetDetailText() const { return {}; }
  virtual void SetDetailText(const std::wstring& /*text*/) {}
  virtual int MinMsgHeight() const { return 80; }
  virtual int MinWidth() const { return 300; }
  virtual int MaxWidth() const { return 500; }
  virtual int DetailHeight() const { return 150; }
  // What another process reads as the box's text.
  virtual std::wstring PublishedContent() const { return lblMsg->Caption() + GetDetailText(); }

  const std::wstring& Message() const { return message_; }
  // The height of pnlMsg at which the box, with its detail pane open, just fits on the screen.
  int MaxMsgHeight() const;

  void CreateParams(TCreateParams& params) const override;
  void FormCreate() override;
  void FormShow() override;

 private:
  struct TCommand {
    const wchar_t* name;
    TNVASpeedButton* button;
  };

  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void btnLeftClick() { EndWith(1); }
  void btnCenterClick() { EndWith(2); }
  void btnRightClick() { EndWith(btnCenter->Visible() ? 3 : 2); }
  void btnDetailClick();
  void chkClick();
  void Image2Click() { SetModalResult(mrCancel); }

  void EndWith(int button_result);
  bool NeedsCheck() const { return MsgDlgType == mdConfirmChecked || MsgDlgType == mdInfoChecked; }
  void OfferButton(TNVASpeedButton& button, const std::wstring& caption, const wchar_t* command);
  void SetupCustom(std::wstring_view title);
  void ScrollMessage();
  void PlaceStandardButtons();
  void PlaceEqualButtons(int width);
  void Publish();

  TPopupScope popup_;
  std::vector<TCommand> commands_;
  // Null for a box that stays invisible to other processes.
  const wchar_t* window_key_ = nullptr;
  TViewKind view_kind_ = vkTip;
  std::wstring message_;
  int button_result_ = 0;
  int closed_result_ = 2;
  bool has_detail_ = false;
};

// Creates a box, which the application owns.
using TMsgDlgClass = Owned<Tfrm_MsgDlg> (*)(TContentKind kind);

template <std::derived_from<Tfrm_MsgDlg> T>
Owned<Tfrm_MsgDlg> MsgDlgClassOf(TContentKind kind) {
  return Owned<Tfrm_MsgDlg>(&Application().Add<T>(kind));
}

extern TMsgDlgClass DefaultMsgDlgClass;
extern TMsgDlgClass UrlMsgDlgClass;
// For HTML and JSON details. While it is null, the default class shows them as text.
extern TMsgDlgClass WebMsgDlgClass;

}  // namespace keelhall

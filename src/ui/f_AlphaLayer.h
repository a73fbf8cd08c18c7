// The picture guide's dark backdrop, which runs the guide modally and carries the aids for its authors.
#pragma once

#include "controls/f_TrovImageButton.h"
#include "gui/FileDialogs.h"
#include "gui/Memo.h"
#include "gui/Menus.h"
#include "ui/f_TransparentHelp.h"

namespace keelhall {

class TAlphaLayerForm : public TForm {
  KEELHALL_CLASS()

 public:
  // Covers the bounds until the guide has ended, and answers its result; answers an empty one at once when
  // the module has no steps. Raises EInvalidOperation while a guide is showing, and Exception when the
  // guide file can't be read.
  std::wstring Execute(TGuideRequest request, const TRect& bounds);
  virtual void SetLayerAlpha(uint8_t alpha) { SetAlphaBlendValue(alpha); }

  TPNGImageButton* BgImage = nullptr;
  TMemo* Memo1 = nullptr;
  TTimer* Timer1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TOpenPictureDialog* OpenPictureDialog1 = nullptr;

 private:
  void FormCreate();
  void FormShow();
  void FormClose();
  void FormKeyPress(TObject* sender, wchar_t& key);
  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void Timer1Timer();
  void N1Click();
  void N2Click();
  void Button1Click() { Close(); }

  Owned<TTransparentFrom> guide_;
  std::wstring result_;
};

// The library's one backdrop, made on first use and kept until FinalizeGuide.
TAlphaLayerForm& GuideBackdrop();
void FinalizeGuide();

}  // namespace keelhall

/*
 * Shows a text from memory in a titled modal window that exists for a single call of ShowPopupMsg
 * and closes on Escape.
 */
#include "ui/f_PopupMessageForm.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TfrmPopupMsg::Class() {
  using C = TfrmPopupMsg;
  static const TClassInfo info = Describe<C, TfrmBase>(L"TfrmPopupMsg",
                                                       {
                                                           Property(L"btnClose", &C::btnClose),
                                                           Property(L"moInfo", &C::moInfo),
                                                           Handler(L"FormKeyDown", &C::FormKeyDown),
                                                           Handler(L"btnCloseClick", &C::btnCloseClick),
                                                       })
                                     .WithDefinition(L"frmPopupMsg");
  return info;
}

void TfrmPopupMsg::FormShow() {
  TfrmBase::FormShow();
  // Done on showing because ShowPopupMsg sets the size after the form is made; the button keeps 10
  // from the final right edge.
  btnClose->SetLeft(ClientWidth() - btnClose->Width() - 10);
}

void TfrmPopupMsg::FormKeyDown(TObject*, WORD& key, TShiftState) {
  if (key == VK_ESCAPE) Close();
}

void ShowPopupMsg(const std::wstring& title, std::string_view content) {
  // Owned by this function: ShowModal returns once the window is closed, and the form goes when
  // the function ends.
  const Owned<TfrmPopupMsg> form = Make<TfrmPopupMsg>();
  form->lblSysTitle->SetCaption(title);
  form->moInfo->LoadFromMemory(content);
  form->SetSize(600, 400);
  form->ShowModal();
}

}  // namespace keelhall

/*
 * Shows the picture guide over a dimmed, modal backdrop and returns its result. Execute prepares
 * the steps before anything is visible, then blocks in ShowModal while a timer polls the guide for
 * its end. The timer saves the result before closing, because FormClose destroys the guide.
 * Handlers that can run without a guide therefore test for it first.
 */
#include "ui/f_AlphaLayer.h"

#include "frame/f_Logging.h"
#include "gui/Screen.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// Out of 255, so the backdrop is about 78 percent opaque.
constexpr uint8_t kDefaultAlpha = 200;

// No owner, which would free it also when the process ends.
Weak<TAlphaLayerForm> backdrop;

}  // namespace

TAlphaLayerForm& GuideBackdrop() {
  // Created on first use. Releasing it leaves the form without an owner until FinalizeGuide frees
  // it.
  if (!backdrop) backdrop = Make<TAlphaLayerForm>().release();
  return *backdrop;
}

void FinalizeGuide() {
  if (backdrop) backdrop->Free();
}

const TClassInfo& TAlphaLayerForm::Class() {
  using C = TAlphaLayerForm;
  // The names tie these members to the form definition, so a component or handler renamed here
  // must be renamed there too.
  static const TClassInfo info =
      Describe<C, TForm>(L"TAlphaLayerForm",
                         {
                             Property(L"BgImage", &C::BgImage),
                             Property(L"Memo1", &C::Memo1),
                             Property(L"Timer1", &C::Timer1),
                             Property(L"PopupMenu1", &C::PopupMenu1),
                             Property(L"OpenPictureDialog1", &C::OpenPictureDialog1),
                             Handler(L"FormCreate", &C::FormCreate),
                             Handler(L"FormShow", &C::FormShow),
                             Handler(L"FormClose", &C::FormClose),
                             Handler(L"FormKeyPress", &C::FormKeyPress),
                             Handler(L"FormKeyDown", &C::FormKeyDown),
                             Handler(L"Timer1Timer", &C::Timer1Timer),
                             Handler(L"N1Click", &C::N1Click),
                             Handler(L"N2Click", &C::N2Click),
                             Handler(L"Button1Click", &C::Button1Click),
                         })
          .WithDefinition(L"AlphaLayerForm");
  return info;
}

std::wstring TAlphaLayerForm::Execute(TGuideRequest request, const TRect& bounds) {
  // Tested before the scope guard exists, so that a refused call does not tear down the guide that
  // is showing.
  if (IsModal()) throw EInvalidOperation(L"向导正在显示，不能再次打开。");
  // An earlier show's result must not come back when this one ends by Esc or has no steps.
  result_.clear();
  // A failure, or the end of the application, ends the show without OnClose.
  const ScopeExit close([this] { FormClose(); });
  guide_ = Make<TTransparentFrom>(std::move(request), Memo1->Handle());
  // A dark screen with no step on it would wait for Esc.
  if (!guide_->InitSteps()) {
    constexpr std::wstring_view kFailed = L"初始化遮罩效果配置文件异常。";
    DebugSend(kFailed);
    throw Exception(std::wstring(kFailed));
  }
  if (!guide_->HasSteps()) return result_;
  // A memo left visible would keep Timer1Timer from ever ending the guide.
  Memo1->Hide();
  BgImage->SetPopupMenu(nullptr);
  // Keeps the bounds set next, which another position mode could replace when the form is shown.
  SetPosition(poDesigned);
  SetBoundsRect(bounds);
  ShowModal();
  return result_;
}

void TAlphaLayerForm::FormCreate() {
  SetLayerAlpha(kDefaultAlpha);
  SetAlphaBlend(true);
  SetSize(Screen().Width(), Screen().Height());
}

void TAlphaLayerForm::FormShow() {
  Timer1->SetEnabled(true);
  guide_->Show();
}

void TAlphaLayerForm::Timer1Timer() {
  // While the memo is open, a finished guide stays on the screen.
  if (!guide_ || !guide_->Finished() || Memo1->Visible()) return;
  result_ = guide_->Result();
  Timer1->SetEnabled(false);
  Close();
}

void TAlphaLayerForm::FormClose() {
  Timer1->SetEnabled(false);
  Screen().SetCursor(crDefault);
  guide_.reset();
}

void TAlphaLayerForm::FormKeyPress(TObject*, wchar_t& key) {
  // Only the timer copies a result, so leaving by Esc gives an empty one.
  if (key == VK_ESCAPE) Close();
  if (key == VK_RETURN && guide_) guide_->NextStep();
}

void TAlphaLayerForm::FormKeyDown(TObject*, WORD& key, TShiftState) {
  // The key is a virtual key code, so the letter counts with or without Shift.
  if (key != 'A' || !guide_) return;
  guide_->Paused = true;
  BgImage->SetPopupMenu(PopupMenu1);
}

void TAlphaLayerForm::N1Click() {
  Memo1->SetVisible(!Memo1->Visible());
  // The first click opens the memo, and the second hides it and lets the paused guide go on.
  if (!Memo1->Visible() && guide_) guide_->Paused = false;
}

void TAlphaLayerForm::N2Click() {
  const bool chosen = OpenPictureDialog1->Execute();
  // Tested after the dialog, which handles messages while it is open, so the guide may have ended
  // meanwhile.
  if (!guide_) return;
  if (chosen) guide_->ShowStepImage(OpenPictureDialog1->FileName, 100);
  // The dialog has reactivated the backdrop, which not every desktop keeps below a top-most window.
  guide_->BringToFront();
}

}  // namespace keelhall

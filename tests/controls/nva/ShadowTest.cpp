/*
 * Checks the window that draws a drop shadow under a borderless form. The constructor ties dialog
 * and shadow together and waits until the shadow is up. The tests then move, resize, hide or
 * destroy the dialog and compare the shadow's rectangle, stacking order and darkness on the
 * screen.
 */
#include "InputFixture.h"
#include "controls/f_ShadowFrame.h"
#include "support/DebugOutputCapture.h"

namespace keelhall {
namespace {

// The fixture's white form is what the shadow falls on.
class Shadow : public TInputFixture {
 protected:
  Shadow() {
    dialog_->SetBorderStyle(bsNone);
    dialog_->SetColor(clYellow);
    dialog_->SetBounds(100, 100, 200, 100);
    shadow_->SetForm(dialog_.get());
    shadow_->SetOwnerWindow(form_->Handle());
    dialog_->Show();
    shadow_->SetActive(true);
    // The shadow comes up after a delay, so without this wait a test could start before it is
    // visible.
    Drive([&](TUser& user) { user.WaitUntil([&] { return Shows(); }); });
  }

  bool Shows() { return IsWindowVisible(shadow_->Handle()); }
  TRect Place() { return TScreenArea(shadow_->Handle()); }
  // How dark the pixel just below the form is.
  int Darkness() { return 255 - GetRValue(ScreenPixel(At(*dialog_, 100, dialog_->Height()))); }

  Owned<TForm> dialog_ = Make<TForm>();
  // Declared after the dialog and so destroyed before it; the last test covers the other order.
  const Owned<TFormShadow> shadow_ = Make<TFormShadow>();
};

TEST_F(Shadow, LiesDirectlyBeneathItsFormAndFollowsIt) {
  // 16 pixels wider on every side: 100 - 16 = 84, 200 + 32 = 232 and 100 + 32 = 132.
  EXPECT_EQ(Place(), Bounds(84, 84, 232, 132));
  EXPECT_EQ(GetWindow(dialog_->Handle(), GW_OWNER), form_->Handle());
  // Showing the shadow must not take the activation from the dialog.
  EXPECT_TRUE(dialog_->Active());
  for (const TRect& bounds : {Bounds(60, 70, 200, 100), Bounds(60, 70, 250, 150), Bounds(90, 90, 1, 1)}) {
    dialog_->SetBoundsRect(bounds);
    EXPECT_EQ(Place(), bounds.Inflated(16, 16));
    // At once, for Wine reorders its list of windows when the X server exposes one.
    EXPECT_EQ(GetWindow(dialog_->Handle(), GW_HWNDNEXT), shadow_->Handle());
  }
  shadow_->SetOffset(5);
  // The offset moves the shadow without resizing it: 90 - 16 + 5 = 79, and 1 + 32 = 33.
  EXPECT_EQ(Place(), Bounds(79, 79, 33, 33));
}

TEST_F(Shadow, ShrinksBeforeItsFormAndGrowsAfterIt) {
  std::vector<TRect> places;
  dialog_->OnResize = [&](TObject*) { places.push_back(Place()); };
  for (const int width : {150, 250}) {
    SetWindowPos(dialog_->Handle(), nullptr, 0, 0, width, 100, SWP_NOMOVE | SWP_NOZORDER);
  }
  // OnResize finds the shadow at 150 + 32 = 182 both times: already shrunk on the way to 150, not
  // yet grown on the way to 250.
  EXPECT_THAT(places, testing::ElementsAre(Bounds(84, 84, 182, 132), Bounds(84, 84, 182, 132)));
}

TEST_F(Shadow, ShowsOnlyWithANormalVisibleForm) {
  for (const TWindowState state : {wsMinimized, wsMaximized}) {
    dialog_->SetWindowState(state);
    // A cursor message to the form must not bring the hidden shadow back.
    SendMessageW(dialog_->Handle(), WM_SETCURSOR, 0, 0);
    EXPECT_FALSE(Shows()) << state;
    dialog_->SetWindowState(wsNormal);
    EXPECT_TRUE(Shows()) << state;
  }
  dialog_->Hide();
  EXPECT_FALSE(Shows());
  // Moved while hidden, so the shadow has to take the new place when it is shown again.
  dialog_->SetBounds(50, 50, 120, 80);
  dialog_->Show();
  EXPECT_TRUE(Shows());
  EXPECT_EQ(Place(), Bounds(34, 34, 152, 112));
  shadow_->SetActive(false);
  // Moving the form must not revive a shadow that was switched off.
  dialog_->SetLeft(60);
  EXPECT_FALSE(Shows());
}

TEST_F(Shadow, DarkensTheScreenAtItsFormsOpacityAndLetsClicksThrough) {
  bool clicked = false;
  form_->OnClick = [&](TObject*) { clicked = true; };
  Drive([&](TUser& user) {
    // 0 is bare white, so this waits until a partly transparent shadow has been drawn.
    user.WaitUntil([&] { return Darkness() > 30 && Darkness() < 200; });
    const int full = Darkness();
    // The template has been made, and keeps its colour and its blur.
    shadow_->SetShadowColor(clRed);
    shadow_->SetBlurPasses(0);
    dialog_->SetAlphaBlendValue(128);
    dialog_->SetAlphaBlend(true);
    dialog_->SetHeight(120);
    // 128 of 255 is about half the opacity. Had the shadow turned red, the red channel would stay
    // at 255 and the darkness would be 0.
    user.WaitUntil([&] { return std::abs(Darkness() - full / 2) <= 2; });
    // The first row below the form, now 120 high, lies in the shadow, and the click must reach the
    // white form behind it.
    user.Click(At(*dialog_, 100, 120));
  });
  EXPECT_TRUE(clicked);
}

TEST_F(Shadow, HoldsACopyOfItsFormThatNeverCoversIt) {
  shadow_->SetOffset(60);
  Drive([&](TUser& user) {
    // Outside the 200x100 form but inside its copy, which the offset has moved by 60 both ways.
    user.WaitForPixel(At(*dialog_, 230, 130), clYellow);
    dialog_->SetColor(clRed);
    // This point lies in both the form and the copy, and must show the form's new red.
    user.WaitForPixel(At(*dialog_, 150, 80), clRed);
  });
}

TEST_F(Shadow, ItsWatchdogNoticesAFormThatVanishedSilently) {
  const HWND window = dialog_->Handle();
  // Clearing the style bit directly sends no show or position message, so the shadow has to find
  // out by itself.
  SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) & ~WS_VISIBLE);
  Drive([&](TUser& user) { user.WaitUntil([&] { return !Shows(); }); });
}

TEST_F(Shadow, SendsTheFormsFailuresToTheDebugOutputUntilItIsDetached) {
  dialog_->OnKeyPress = [](TObject*, wchar_t&) { throw Exception(L"Broken"); };
  const TDebugOutputCapture output;
  // While the shadow is attached, the exception does not reach the caller; its text goes to the
  // debug output.
  dialog_->Perform(WM_CHAR, L'a');
  EXPECT_THAT(output.Lines(), testing::ElementsAre(testing::StartsWith("Broken")));
  shadow_->SetForm(nullptr);
  EXPECT_THROW(dialog_->Perform(WM_CHAR, L'a'), Exception);
}

TEST_F(Shadow, GoesWithItsForm) {
  dialog_.reset();
  EXPECT_FALSE(Shows());
  // The shadow must drop its pointer to the destroyed form.
  EXPECT_EQ(shadow_->Form(), nullptr);
}

}  // namespace
}  // namespace keelhall

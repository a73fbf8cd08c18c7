/*
 * Sends mouse input to panels on a form and checks what they report, how they scroll and how the
 * title bar of a docked client reacts. The input happens in the callback given to Drive, whose
 * TUser moves, clicks, drags and waits. Effects that may come late are waited for inside the
 * callback, before the final checks.
 */
#include "controls/ControlFixture.h"
#include "controls/f_TranPanel.h"
#include "controls/trovScrollPanel.h"
#include "gui/Edit.h"
#include "gui/Shape.h"
#include "host/driver/Driver.h"

namespace keelhall {
namespace {

using PanelInput = TControlFixture;

TEST_F(PanelInput, PanelsReportTheMouseUntilTheyAreDisabled) {
  auto& trov = Put<TTrovPanel>(Bounds(0, 0, 100, 100));
  auto& tran = Put<TTranPanel>(Bounds(100, 0, 100, 100));
  std::string log;
  Drive([&](TUser& user) {
    // Starts away from both panels, so that the first click has to enter one.
    user.MoveMouse(At(*form_, 300, 200));
    for (TControl* panel : std::initializer_list<TControl*>{&trov, &tran}) {
      panel->OnMouseEnter = [&](TObject*) { log += "("; };
      panel->OnClick = [&](TObject*) { log += "click"; };
      panel->OnMouseLeave = [&](TObject*) { log += ")"; };
      user.Click(*panel);
    }
    trov.SetEnabled(false);
    user.Click(trov);
    // The disabled panel adds nothing to the log. The last ')' comes from leaving the other panel
    // and may arrive after the click.
    user.WaitUntil([&] { return log.ends_with(")"); });
  });
  EXPECT_EQ(log, "(click)(click)");
}

TEST_F(PanelInput, TheBarsArrowTroughAndThumbScroll) {
  auto& panel = Put<TTrovScrollPanel>(Bounds(0, 0, 200, 200));
  panel.SetBorderOuter(fsLowered);
  // Longer than the 16 bits of a scroll message.
  auto& content = Put<TShape>(Bounds(0, 0, 50, 100'000), &panel);
  TTrovScrollBar& bar = panel.VertScrollBar();
  Drive([&](TUser& user) {
    user.Click(At(panel, 190, 190));
    // The bar repeats for as long as the button is down.
    EXPECT_GT(bar.Position(), 0);
    EXPECT_EQ(bar.Position() % 8, 0);
    bar.SetPosition(0);
    user.Click(At(panel, 190, 150));
    EXPECT_GT(bar.Position(), 0);
    // A page is the height inside the two-pixel frame, 200 - 2 * 2 = 196.
    EXPECT_EQ(bar.Position() % 196, 0);
    bar.SetPosition(0);
    // The drag starts past the frame and the arrow, three pixels into the thumb.
    user.Drag(At(panel, 190, 2 + GetSystemMetrics(SM_CYVSCROLL) + 3), At(panel, 190, 197));
    user.WaitUntil([&] { return bar.Position() > 0; });
  });
  // To bring the bottom edge here the bar must reach 100,000 - 196 = 99,804, more than 16 bits can
  // hold.
  EXPECT_EQ(content.BoundsRect().bottom, panel.ClientHeight());
}

TEST_F(PanelInput, AGrabberFollowsTheFocusAndClosesItsClient) {
  auto& site = Put<TTrovPanel>(Bounds(0, 0, 200, 100));
  site.SetDockSite(true);
  auto& other = Put<TEdit>(Bounds(0, 150, 100, 24));
  auto& client = Put<TEdit>(Bounds(0, 200, 100, 24));
  client.ManualDock(site);
  Drive([&](TUser& user) {
    user.Click(other);
    user.MoveMouse(At(site, 100, 7));
    // The focus is in an edit outside the site, so the bar stays inactive even with the mouse over
    // it.
    user.WaitForPixel(At(site, 50, 7), ColorToRGB(clInactiveCaption));
    user.Click(client);
    user.WaitForPixel(At(site, 50, 7), ColorToRGB(clActiveCaption));
    user.Click(At(site, 191, 7));
  });
  EXPECT_FALSE(client.Visible());
}

}  // namespace
}  // namespace keelhall

#include "Probe.h"
#include "gui/Docking.h"
#include "gui/Screen.h"
#include "host/driver/Driver.h"

namespace keelhall {
namespace {

using testing::ElementsAre;
using DragTest = TGuiTest;

TEST_F(DragTest, AControlIsDroppedOnlyWhereItIsAccepted) {
  TSpot& source = Put<TSpot>(*form_, Bounds(0, 0, 50, 50));
  TBox& target = Put<TBox>(*form_, Bounds(100, 0, 50, 50));
  source.DragMode = dmAutomatic;
  source.OnStartDrag = Note("start");
  source.OnClick = Note("click");
  source.OnEndDrag = [&](TObject*, TControl* taker, int, int) {
    trace_.push_back(taker ? "taken" : "refused");
  };
  target.OnDragOver = [](TObject*, TControl*, int x, int, TDragState, bool& accept) { accept = x < 25; };
  target.OnDragDrop = Note("drop");
  form_->Show();
  Drive([&](TUser& user) {
    user.Drag(source, At(target, 10, 10));
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "drop", "taken"));
    user.Drag(source, At(target, 40, 10));
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "refused"));

    for (const bool by_key : {true, false}) {
      user.MoveMouse(At(source, by_key ? 5 : 40, 5));
      user.MouseDown();
      user.MoveMouse(At(target, 10, 10));
      by_key ? user.Press(VK_ESCAPE) : source.Free();
      user.MouseUp();
    }
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "refused", "start"));
  });
}

TEST_F(DragTest, DockedControlsShareTheSiteFloatAndClose) {
  TBox& site = Put<TBox>(*form_, Bounds(200, 0, 200, 200));
  site.SetDockSite(true);
  site.SetUseDockManager(true);
  site.OnDockDrop = Note("dock");
  site.OnUnDock = Note("undock");
  TBox& first = Put<TBox>(*form_, Bounds(0, 0, 50, 50));
  TBox& second = Put<TBox>(*form_, Bounds(0, 100, 50, 50));
  second.DragKind = dkDock;
  second.DragMode = dmAutomatic;
  form_->Show();
  ASSERT_TRUE(first.ManualDock(site));
  EXPECT_EQ(first.BoundsRect(), Bounds(0, 12, 200, 188));

  Drive([&](TUser& user) {
    user.Drag(second, At(site, 20, 100));
    EXPECT_EQ(second.HostDockSite(), &site);
    EXPECT_EQ(second.BoundsRect(), Bounds(0, 12, 100, 188));
    EXPECT_EQ(first.BoundsRect(), Bounds(100, 12, 100, 188));

    user.Drag(At(site, 20, 5), TPoint(600, 450));
    EXPECT_EQ(second.HostDockSite(), nullptr);
    EXPECT_TRUE(second.Showing());
    EXPECT_NE(second.ParentForm(), form_.get());
    EXPECT_EQ(first.Width(), 200);

    user.Drag(second, At(site, 100, 190));
    EXPECT_EQ(second.BoundsRect(), Bounds(0, 112, 200, 88));
    user.WaitUntil([] { return Screen().Forms().size() == 1; });

    user.Click(At(site, 195, 5));
    EXPECT_FALSE(first.Visible());
    EXPECT_EQ(second.Height(), 188);
  });
  EXPECT_THAT(trace_, ElementsAre("dock", "dock", "undock", "dock"));

  site.OnUnDock = [](TObject*, TControl*, TWinControl*, bool& allow) { allow = false; };
  EXPECT_FALSE(second.ManualFloat(Bounds(0, 0, 50, 50)));
}

}  // namespace
}  // namespace keelhall

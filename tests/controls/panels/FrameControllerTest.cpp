/*
 * Checks how a frame controller passes its settings on to the controls registered with it. It
 * writes them as properties by name, so TFollower publishes matching ones and keeps a log of the
 * writes. A control that implements FrameControllerNotify is told of a change instead. Further
 * tests load older form definitions and free panels, settings and controller in different orders.
 */
#include <gmock/gmock.h>

#include "controls/trovPanel.h"
#include "gui/FormReader.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has some of the controller's properties, and notes which of them are written.
class TFollower : public TControl {
  KEELHALL_CLASS()

 public:
  // Hands over the log and empties it, so an expectation covers just the writes since the last
  // call. Tests also call it to discard earlier writes.
  std::vector<std::string> Written() { return std::exchange(written_, {}); }

  // Plain fields whose writes are not logged, so tests compare their values instead.
  TSides sides;
  TFrameStyle hot_style = fsNone;

 private:
  // The setters note the name and drop the value, so reading the property back does not show what
  // was written.
  void TakeColor(TColor) { written_.push_back("Color"); }
  void TakeParentColor(bool) { written_.push_back("ParentColor"); }
  void TakeVisible(bool) { written_.push_back("FrameVisible"); }
  void TakeHotTrack(bool) { written_.push_back("FrameHotTrack"); }

  std::vector<std::string> written_;
};

// FrameVisible and FrameHotTrack borrow Visible as their getter, since the follower has no such
// state of its own.
const TClassInfo& TFollower::Class() {
  using T = TFollower;
  static const TClassInfo info =
      Describe<T, TControl>(L"TFollower", {
                                              Property(L"Color", &T::Color, &T::TakeColor),
                                              Property(L"ParentColor", &T::ParentColor, &T::TakeParentColor),
                                              Property(L"FrameVisible", &T::Visible, &T::TakeVisible),
                                              Property(L"FrameHotTrack", &T::Visible, &T::TakeHotTrack),
                                              Property(L"FrameSides", &T::sides),
                                              Property(L"FrameHotStyle", &T::hot_style),
                                          });
  return info;
}

class FrameController : public testing::Test {
 protected:
  const Owned<TTrovFrameController> controller_ = Make<TTrovFrameController>();
  // Destroyed before the controller, so a follower that is still registered goes first.
  const Owned<TFollower> follower_ = Make<TFollower>();
};

TEST_F(FrameController, EachChangeWritesItsOwnProperties) {
  controller_->RegisterControl(*follower_);
  // Registering twice has the effect of once: the log below holds a single set of writes.
  controller_->RegisterControl(*follower_);
  EXPECT_THAT(follower_->Written(), ElementsAre("ParentColor", "Color", "FrameHotTrack", "FrameVisible"));
  EXPECT_EQ(follower_->hot_style, fsFlatBold);

  controller_->SetParentColor(true);
  controller_->SetParentColor(false);
  // Turning ParentColor on sends just that, while turning it off sends the colour after it.
  EXPECT_THAT(follower_->Written(), ElementsAre("ParentColor", "ParentColor", "Color"));

  controller_->SetFrameSides({sdTop});
  controller_->SetFrameHotTrack(true);
  EXPECT_THAT(follower_->Written(), ElementsAre("FrameVisible", "FrameHotTrack"));
  // With hot tracking the controller itself reports all sides, while the follower keeps the single
  // side it was sent.
  EXPECT_EQ(controller_->FrameSides(), kAllSides);
  EXPECT_EQ(follower_->sides, TSides{sdTop});

  controller_->SetParentColor(true);
  controller_->SetColor(clRed);
  EXPECT_THAT(follower_->Written(), ElementsAre("ParentColor", "Color"));
  // Setting a colour turns ParentColor off in the controller without writing that to the follower.
  EXPECT_FALSE(controller_->ParentColor());
  // The focus colour goes along with the colour until it is set itself, as the blue at the end
  // shows.
  EXPECT_EQ(controller_->FocusColor(), clRed);

  controller_->UnregisterControl(*follower_);
  controller_->SetFocusColor(clBlue);
  controller_->SetColor(clLime);
  EXPECT_THAT(follower_->Written(), IsEmpty());
  EXPECT_EQ(controller_->FocusColor(), clBlue);
}

TEST_F(FrameController, AnUpdateBracketAndAnAssignmentSendOnce) {
  const auto other = Make<TTrovFrameController>();
  other->SetFrameHotStyle(fsBump);
  other->SetParentColor(true);
  controller_->RegisterControl(*follower_);
  // Discards the writes made on registration.
  follower_->Written();

  controller_->BeginUpdate();
  controller_->SetFrameVisible(true);
  controller_->Assign(*other);
  EXPECT_THAT(follower_->Written(), IsEmpty());
  controller_->EndUpdate();
  // One set of writes for both changes, sent when the bracket closes. Color is missing because the
  // assigned ParentColor is on.
  EXPECT_THAT(follower_->Written(), ElementsAre("ParentColor", "FrameHotTrack", "FrameVisible"));
  EXPECT_EQ(follower_->hot_style, fsBump);
  // The follower is no controller, so there is nothing to convert from.
  EXPECT_THROW(controller_->Assign(*follower_), EConvertError);
}

TEST_F(FrameController, AControlThatListensIsOnlyTold) {
  struct TListener : TFollower, FrameControllerNotify {
    HRESULT __stdcall QueryInterface(const GUID&, void**) override { return E_NOINTERFACE; }
    // The listener belongs to its Owned pointer, so these counts are fixed and release nothing.
    int __stdcall _AddRef() override { return 1; }
    int __stdcall _Release() override { return 1; }
    void FrameControllerChanged() override { ++calls; }
    int calls = 0;
  };
  const auto listener = Make<TListener>();
  controller_->RegisterControl(*listener);
  controller_->SetColor(clRed);
  // One call for the registration and one for the colour. Nothing is written, although the
  // listener has the same properties as a follower.
  EXPECT_EQ(listener->calls, 2);
  EXPECT_THAT(listener->Written(), IsEmpty());
}

TEST_F(FrameController, OldDefinitionsStillLoad) {
  ReadFormDefinition(*controller_, "c { FrameSides = [sdTop] FrameFlat = True FrameFlatStyle = fsBump }");
  // The single old property FrameFlat turns on both of these.
  EXPECT_TRUE(controller_->FrameHotTrack() && controller_->FrameVisible());
  // The sides from the definition are kept, although hot tracking is turned on after them.
  EXPECT_EQ(controller_->FrameSides(), TSides{sdTop});
  EXPECT_EQ(controller_->FrameStyle(), fsStatus);
  EXPECT_EQ(controller_->FrameHotStyle(), fsLowered);

  ReadFormDefinition(
      *controller_,
      "c { FrameFocusStyle = fsGroove FrameFocusStyle = fsWavy FrameFocusStyle = fsFlatRounded }");
  // The first value counts; the two after it neither change the style nor raise an exception.
  EXPECT_EQ(controller_->FrameHotStyle(), fsGroove);

  const auto panel = Make<TTrovPanel>();
  ReadFormDefinition(*panel, "p { FrameSides = [sdTop, sdLeft] BorderOuter = fsFlatRounded }");
  // The flat rounded border needs all sides and overrides the two read before it.
  EXPECT_EQ(panel->BorderSides(), kAllSides);
  EXPECT_EQ(panel->BorderOuter(), fsFlatRounded);
}

TEST_F(FrameController, APanelFollowsItAndEitherMayGoFirst) {
  // Makes ApplyFrameController callable from the test.
  struct TFollowingPanel : TTrovPanel {
    using TTrovPanel::ApplyFrameController;
  };
  auto first = Make<TTrovPanel>();
  const auto panel = Make<TFollowingPanel>();
  first->SetFrameController(controller_.get());
  panel->SetFrameController(controller_.get());
  // The controller must forget a panel that is freed while attached, or the next change would
  // write to it.
  first.reset();
  controller_->SetColor(clGray);
  EXPECT_EQ(panel->Color(), clGray);

  panel->ApplyFrameController();
  // The controller's frame is not visible yet, so the panel gets no border.
  EXPECT_EQ(panel->BorderOuter(), fsNone);
  controller_->SetFrameVisible(true);
  panel->ApplyFrameController();
  EXPECT_EQ(panel->BorderOuter(), fsFlat);
  EXPECT_EQ(panel->FlatColorAdjustment(), 0);
  // Derived from clGray: 128 in each channel becomes 234 for the highlight and 74 for the shadow.
  EXPECT_EQ(panel->BorderHighlight(), 0xEAEAEAu);
  EXPECT_EQ(panel->BorderShadow(), 0x4A4A4Au);

  auto settings = Make<TTrovRegIniFile>();
  controller_->SetRegIniFile(settings.get());
  settings.reset();
  // The controller must drop its pointer when the settings are freed first.
  EXPECT_EQ(controller_->RegIniFile(), nullptr);
  controller_->Free();
  // The other order: the panel outlives its controller and must let go of it.
  EXPECT_EQ(panel->FrameController(), nullptr);
}

}  // namespace
}  // namespace keelhall

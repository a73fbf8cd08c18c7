#include <optional>

#include "Probe.h"
#include "gui/Action.h"
#include "gui/Bitmap.h"
#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

using testing::ElementsAre;
using ControlTest = TGuiTest;

TEST_F(ControlTest, FollowsItsParentUntilItHasAValueOfItsOwn) {
  TBox& box = Put<TBox>(*form_, {});
  TSpot& spot = Put<TSpot>(box, {});
  form_->Font().SetHeight(-20);
  form_->SetColor(clRed);
  form_->SetShowHint(true);
  form_->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(spot.Canvas().Font().Height(), -20);
  EXPECT_EQ(spot.Color(), clRed);
  EXPECT_TRUE(spot.ShowHint());
  EXPECT_TRUE(GetWindowLongW(box.Handle(), GWL_EXSTYLE) & WS_EX_RTLREADING);

  box.Font().SetHeight(-9);
  box.SetColor(clRed);
  form_->Font().SetHeight(-30);
  form_->SetColor(clBlue);
  EXPECT_EQ(spot.Font().Height(), -9);
  EXPECT_EQ(spot.Color(), clRed);

  box.SetParentFont(true);
  EXPECT_EQ(spot.Font().Height(), -30);
}

TEST_F(ControlTest, ParentsAndChildrenMayGoInAnyOrder) {
  TBox& box = Put<TBox>(*form_, {});
  const Weak<TBox> owned = &Put<TBox>(box, {});
  const HWND window = owned->Handle();
  TBox local;
  local.SetParent(&box);
  local.Handle();
  EXPECT_THROW(box.SetParent(&local), EInvalidOperation);

  box.Free();
  EXPECT_FALSE(owned);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(local.Parent(), nullptr);
  EXPECT_THROW(local.Handle(), EInvalidOperation);
}

TEST_F(ControlTest, GetsANewWindowWithItsTextWhenTheOldOneIsDestroyedFromOutside) {
  TBox& box = Put<TBox>(*form_, Bounds(1, 2, 30, 40));
  SetWindowTextW(box.Handle(), L"税");
  DestroyWindow(form_->Handle());
  EXPECT_FALSE(box.HandleAllocated());

  wchar_t text[8] = {};
  GetWindowTextW(box.Handle(), text, 8);
  EXPECT_STREQ(text, L"税");
  EXPECT_EQ(box.BoundsRect(), Bounds(1, 2, 30, 40));
}

TEST_F(ControlTest, HooksNestAndMayEndInAnyOrder) {
  TBox& box = Put<TBox>(*form_, {});
  std::optional<TWindowProcHook> hooks[3];
  for (int i = 0; i < 3; ++i) {
    hooks[i].emplace(box, [&, i](TMessage& message, const TWndMethod& previous) {
      if (message.Msg == WM_APP) trace_.push_back(std::to_string(i));
      if (message.Msg == WM_APP && message.WParam != 0) hooks[2].reset(), hooks[1].reset();
      previous(message);
    });
  }
  SendMessageW(box.Handle(), WM_APP, 0, 0);
  EXPECT_THAT(TakeTrace(), ElementsAre("2", "1", "0"));
  SendMessageW(box.Handle(), WM_APP, 1, 0);
  EXPECT_THAT(TakeTrace(), ElementsAre("2", "0"));
  box.Free();
}

TEST_F(ControlTest, TabOrderOfADefinitionNeedNotComeInOrder) {
  std::vector<TBox*> boxes;
  for (const int order : {2, 3, 0, 1}) {
    boxes.push_back(&Put<TBox>(*form_, {}));
    boxes.back()->BeginLoading();
    boxes.back()->SetTabOrder(order);
  }
  std::vector<int> orders;
  for (const TBox* box : boxes) orders.push_back(box->TabOrder());
  EXPECT_THAT(orders, ElementsAre(2, 3, 0, 1));
}

TEST_F(ControlTest, ShowsAndExecutesItsAction) {
  auto& action = form_->Add<TAction>();
  action.SetCaption(L"保存");
  action.OnExecute = Note("execute");
  TSpot& spot = Put<TSpot>(*form_, {});
  spot.OnClick = Note("click");
  spot.SetAction(&action);
  EXPECT_EQ(spot.Caption(), L"保存");
  spot.Click();
  action.SetEnabled(false);
  EXPECT_FALSE(spot.Enabled());
  action.Free();
  spot.Click();
  EXPECT_THAT(trace_, ElementsAre("execute", "click", "click"));
}

TEST_F(ControlTest, PaintsItsParentsImageOnAnyDeviceContext) {
  for (const bool buffered : {false, true}) {
    TBox& parent = Put<TBox>(*form_, Bounds(0, 0, 100, 100));
    parent.SetColor(clRed);
    parent.SetDoubleBuffered(buffered);
    Put<TSpot>(parent, Bounds(20, 20, 10, 10)).SetColor(clBlue);
    Put<TSpot>(parent, Bounds(25, 25, 10, 10)).SetColor(clGreen);
    Put<TSpot>(parent, Bounds(0, 0, 100, 100)).Hide();
    TBox& child = Put<TBox>(parent, Bounds(10, 10, 50, 50));
    child.SetBorderWidth(2);

    TBitmap image(TSize(46, 46));
    child.PaintParentTo(image.Canvas().Handle());
    EXPECT_EQ(image.Canvas().Pixel(7, 7), clRed);
    EXPECT_EQ(image.Canvas().Pixel(8, 8), clBlue);
    EXPECT_EQ(image.Canvas().Pixel(13, 13), clGreen);
  }
}

TEST(IsAccel, FindsTheMarkedCharacter) {
  EXPECT_TRUE(IsAccel(L's', L"保存(&S)"));
  EXPECT_TRUE(IsAccel(L'B', L"a && &b"));
  EXPECT_FALSE(IsAccel(L' ', L"a && b"));
  EXPECT_FALSE(IsAccel(L'a', L"a&"));
}

}  // namespace
}  // namespace keelhall

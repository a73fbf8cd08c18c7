#include "StoreFixture.h"
#include "gui/CustomControl.h"
#include "host/driver/Driver.h"

namespace keelhall {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::FieldsAre;

class View : public TStoreTest {
 protected:
  View() {
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(100, 200, 300, 150);
  }

  template <class T = TCustomControl>
  T& Place(int left, int top) {
    T& control = form_->Add<T>();
    control.SetBounds(left, top, 60, 32);
    control.SetParent(form_.get());
    return control;
  }

  Ref<IControlDefInf> Add(const wchar_t* name, TControl& control, uint8_t kind, TShareRect offsets = {}) {
    Ref<IControlDefInf> def;
    view_->AddControl(name, &control, kind, L"", offsets.X, offsets.Y, offsets.W, offsets.H, def);
    return def;
  }

  static void WaitForRect(const Ref<IControlDefInf>& def) {
    Drive([&](TUser& user) { user.WaitUntil([&] { return def->GetRect().W != 0; }); });
  }

  const Owned<TForm> form_ = Make<TForm>();
  const Ref<IModuleViewDataInf> view_ = store_->GetPopupView();
};

TEST_F(View, AMainViewHasNoPopupMembers) {
  const Ref<IModuleViewDataInf> main = store_->GetMainView();
  main->SetName(L"主窗");
  EXPECT_EQ(main->ToJson(), L"None");
  main->SetVisible(true);
  main->SetContent(L"unpublished");
  main->SetRectFromControl(form_.get());
  EXPECT_EQ(
      main->ToJson().str(),
      LR"({"commands":[],"handle":0,"title":"","rect":{"y":200,"x":100,"w":300,"h":150},"name":"主窗"})");
  EXPECT_THAT(Logged(),
              ElementsAre(L"TModuleView.ToJson in", L"View[主窗] 当前不可见，忽略", L"TModuleView.ToJson out",
                          L"TModuleView.ToJson in", L"View[主窗] ToJson begin", L"ToJson End size=90",
                          L"TModuleView.ToJson out"));
}

TEST_F(View, APopupWritesEveryMemberInItsPlace) {
  view_->SetVisible(true);
  view_->SetKind(99);
  view_->SetContent(L"a\"/\\\0\r\n\t%s"sv);
  view_->SetReturn(L"是");
  const Ref<IControlDefInf> check = view_->GetControl(L"chk");
  check->SetKind(ckCheckBox);
  check->SetHandle(0x8000'0000);
  check->SetCaption(L"不再提示");
  check->SetRect(-1, 2, 3, 4);
  view_->GetControl(L"CHK")->SetValue(L"12.50");
  EXPECT_EQ(view_->GetControl(L"chk"), check);

  EXPECT_EQ(view_->ToJson().str(),
            LR"({"commands":[{"handle":2147483648,"enable":false,"type":"checkbox",)"
            LR"("rect":{"y":2,"x":-1,"w":3,"h":4},"name":"不再提示","cmd":"chk"},)"
            LR"({"value":"12.50","type":"value","name":"CHK"}],)"
            L"\"content\":\"a\\\"\\/\\\\\\u0000\r\n\t%s\","
            LR"("return":"是","handle":0,"title":"","type":"","rect":{"y":0,"x":0,"w":0,"h":0},"name":""})");
  view_->ClearControls();
  EXPECT_NE(view_->GetControl(L"chk"), check);
}

TEST_F(View, ACommandTakesTheRectangleThatItsControlHasLater) {
  TCustomControl& button = Place(10, 20);
  button.SetName(L"btnOk");
  button.SetEnabled(false);
  Add(L"enter", Place(0, 0), ckEdit, {5, 5, 5, 5});
  const Ref<IControlDefInf> def = Add(L"enter", button, ckButton);
  EXPECT_EQ(def->GetHandle(), HandleToULong(button.Handle()));
  EXPECT_FALSE(def->GetEnabled());
  form_->SetLeft(400);

  WaitForRect(def);
  EXPECT_THAT(def->GetRect(), FieldsAre(410, 220, 60, 32));
  EXPECT_THAT(Logged(), ElementsAre(button.ClassName() + L"[btnOk]:410,220  "));
}

TEST_F(View, AControlWithoutAWindowIsPublishedThroughItsParent) {
  TGraphicControl& label = Place<TGraphicControl>(10, 20);
  const Ref<IControlDefInf> def = Add(L"label", label, ckLabel, {1, 2, 0, 7});
  WaitForRect(def);
  EXPECT_THAT(def->GetRect(), FieldsAre(111, 222, 300, 7));
  EXPECT_EQ(def->GetHandle(), 0u);

  label.SetParent(nullptr);
  EXPECT_THROW(Add(L"orphan", label, ckLabel), EInvalidOperation);
}

TEST_F(View, NoRectangleIsTakenOnceTheControlOrTheCommandIsGone) {
  Add(L"cleared", Place(0, 0), ckButton);
  view_->ClearControls();
  TCustomControl& doomed = Place(0, 0);
  const Ref<IControlDefInf> freed = Add(L"freed", doomed, ckButton);
  doomed.Free();
  const Ref<IControlDefInf> windowless = Add(L"windowless", form_->Add<TCustomControl>(), ckLabel);

  WaitForRect(Add(L"last", Place(0, 0), ckButton));
  Drive([](TUser& user) { user.Pause(200ms); });
  EXPECT_THAT(freed->GetRect(), FieldsAre(0, 0, 0, 0));
  EXPECT_THAT(windowless->GetRect(), FieldsAre(0, 0, 0, 0));
  EXPECT_EQ(Logged().size(), 1u);
}

}  // namespace
}  // namespace keelhall

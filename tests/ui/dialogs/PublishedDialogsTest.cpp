// What a second process sees of the dialogs, and does to them, through the shared memory alone.
#include "DialogTest.h"
#include "support/sharereader/ShareReader.h"
#include "ui/f_MsgDlgBoxRich.h"

namespace keelhall {
namespace {

using testing::ElementsAre;

// Lifts the suspension of the store first, because a suspended store does not take up the dialogs
// that open.
class PublishedDialogs : public TLibraryTest {
 protected:
  PublishedDialogs() { store_->SetSuspended(false); }

  // Lets the reader press commands in the dialog with the given key and answers the view that it
  // saw. The reader has to exist before the action runs, as the action returns only when the
  // dialog has ended. The wait at the end keeps the next call from meeting the old popup.
  TPublishedView Press(const wchar_t* key, const std::vector<std::wstring>& commands,
                       const std::function<void()>& action) {
    TPopupPress press(key, commands);
    action();
    TPublishedView seen = press.Wait();
    WaitForNoPopup();
    return seen;
  }

  const Ref<IShareDataInf> store_ = funcs_->GetShareData();
};

TEST_F(PublishedDialogs, EachKindOfBoxCanBeReadAndAnswered) {
  TPublishedView seen = Press(L"frmOptSucceedForm", {L"enter"}, [&] { UI().ShowError(L"失败", L"原因"); });
  EXPECT_EQ(seen.Title, L"错误信息");
  EXPECT_EQ(seen.Type, L"tip");
  EXPECT_EQ(seen.Content, L"失败  原因");
  // The box is 300 by 180 and stands in the middle of the screen: on one of 1920 by 1080 its
  // corner is at 810, 450.
  EXPECT_EQ(seen.Rect,
            (TPublishedRect{(Screen().Width() - 300) / 2, (Screen().Height() - 180) / 2, 300, 180}));
  EXPECT_THAT(seen.CommandList(), ElementsAre(L"enter:button:确定"));

  bool checked = false;
  // The first command only ticks the box, and the second ends it, so both must reach the same
  // dialog in this order.
  seen = Press(L"frmConfirm", {L"chkbox", L"no"},
               [&] { EXPECT_EQ(UI().AskYesNoCancelCheck(L"保存？", checked, L"记住"), 2); });
  EXPECT_TRUE(checked);
  EXPECT_EQ(seen.Type, L"confirm");
  EXPECT_THAT(seen.CommandList(),
              ElementsAre(L"yes:button:是", L"no:button:否", L"cancel:button:取消", L"chkbox:checkbox:记住"));

  seen = Press(L"frmConfirm", {L"openfolder"},
               [&] { EXPECT_EQ(UI().AskOpenFolderClose(L"url=甲hplSufix=甲=a", L""), 2); });
  // The prefix url= is gone from the published text, and 甲 follows after two spaces although the
  // detail was given empty.
  EXPECT_EQ(seen.Content, L"甲hplSufix=甲=a  甲");
  EXPECT_THAT(seen.CommandList(),
              ElementsAre(L"open:button:打开", L"openfolder:button:打开文件夹", L"close:button:关闭"));

  // The commands keep the place of their caption in the list: with the first one empty, the two
  // buttons are still button2 and button3.
  seen = Press(L"frmConfirm", {L"button3"},
               [&] { EXPECT_EQ(UI().AskThreeButtons(L"题", L"文", L";乙;丙"), 3); });
  EXPECT_EQ(seen.Title, L"题");
  EXPECT_THAT(seen.CommandList(), ElementsAre(L"button2:button:乙", L"button3:button:丙"));
}

TEST_F(PublishedDialogs, TheInputAndSelectionDialogsTooButNoPassword) {
  WideString value;
  for (const bool password : {false, true}) {
    const TPublishedView seen = Press(L"frmInputDialog", {L"enter"},
                                      [&] { EXPECT_TRUE(UI().InputText(L"题", value, L"秘密", password)); });
    EXPECT_EQ(seen.Title, L"题");
    // The title and the commands of a password box are published as usual, but its text is left
    // out.
    EXPECT_EQ(seen.Content, password ? L"" : L"秘密");
    EXPECT_THAT(seen.CommandList(),
                ElementsAre(L"edttext:edit:输入框", L"enter:button:确定", L"cancel:button:取消"));
  }
  const TPublishedView seen = Press(L"frmInputDialog", {L"cancel"},
                                    [&] { EXPECT_EQ(UI().SelectItem(L"题", L"请选", L"甲,乙", value), -1); });
  EXPECT_EQ(seen.Content, L"请选");
  // The items of the list are published in one string, with || after each of them, the last
  // included.
  EXPECT_THAT(seen.CommandList(),
              ElementsAre(L"cbxitems:combobox:甲||乙||", L"enter:button:确定", L"cancel:button:取消"));
}

TEST_F(PublishedDialogs, ANestedBoxTakesTheViewAndGivesItBack) {
  bool checked = false;
  const auto ask = [&] { EXPECT_EQ(UI().AskYesNoConfirmCheck(L"删除？", checked, L"全部", L"真的？"), 1); };
  // The reader ticks the first box, which raises the question; enter agrees to it, and the first
  // box, back in the view, ends with yes.
  Drive(ask, [&](TUser& user) {
    for (const auto& [content, command] :
         {std::pair{L"删除？  ", L"chkbox"}, {L"真的？  ", L"enter"}, {L"删除？  ", L"yes"}}) {
      // Both boxes have the one key, so the reader must not start while the block still shows the other.
      user.WaitUntil([&] { return store_->GetPopupView()->GetContent() == content; });
      // The wait looked at the store's own view, but the reader reads the block, so the view is
      // written there before the reader starts.
      store_->SaveToShareMem(true);
      TPopupPress press(L"frmConfirm", {command});
      user.WaitUntil([&] { return press.Done(); });
      EXPECT_EQ(press.Wait().Content, content);
    }
  });
  EXPECT_TRUE(checked);
  WaitForNoPopup();
}

TEST_F(PublishedDialogs, TheViewFollowsButtonsThatMoveOrAreEnabled) {
  const auto enter = [&] { return store_->GetPopupView()->GetControl(L"enter"); };
  With(
      kBox, [&] { UI().ConfirmChecked(L"提交？", L"已核对"); },
      [&](TUser& user, TForm& box) {
        EXPECT_FALSE(enter()->GetEnabled());
        user.Click(Find(box, L"chk"));
        // No wait stands before this line: the enabled state has to be in the view as soon as the
        // click is done.
        EXPECT_TRUE(enter()->GetEnabled());
        user.Press(VK_ESCAPE);
      });
  With(
      kBox, [&] { UI().Confirm(L"提交？", L"详情"); },
      [&](TUser& user, TForm& box) {
        const auto is_current = [&] {
          // The detail button moves btnLeft. The published place may lag behind, so it is waited
          // for and compared with where the button is on the screen.
          return enter()->GetRect().Y == TScreenArea(Find(box, L"btnLeft")).top;
        };
        user.WaitUntil(is_current);
        user.Click(Find(box, L"btnDetail"));
        user.WaitUntil(is_current);
        user.Press(VK_ESCAPE);
      });
}

TEST_F(PublishedDialogs, NotWhileSuspendedNorTheBoxThatMustBeRead) {
  // A popup with a known name, so that it shows below whether the view has come back to it.
  store_->OpenedPopup(0, "frmHost", "", vkCustom);
  Inspect(
      kBox, [&] { UI().InfoChecked(L"须知", L"已阅读"); },
      [&](TForm&) {
        const Ref<IModuleViewDataInf> view = store_->GetPopupView();
        // Another process gets no view at all of the box that must be read.
        EXPECT_EQ(view->ToJson(), L"None");
        // The host itself can still read it.
        EXPECT_EQ(view->GetTitle(), L"提示信息");
        EXPECT_EQ(view->GetContent(), L"须知  ");
      });

  store_->SetSuspended(true);
  const WideString before = store_->GetPopupView()->ToJson();
  // While suspended, the box must leave no trace: the view's text is the same as before it opened.
  Inspect(
      kBox, [&] { UI().AskThreeButtons(L"题", L"文", L"甲;乙;丙"); },
      [&](TForm&) { EXPECT_EQ(store_->GetPopupView()->ToJson(), before); });
  EXPECT_EQ(store_->GetPopupView()->GetName(), L"frmHost");
}

// Fails only after the base class has shown itself, when the form exists and there is something to
// undo.
class TFailingBox : public Tfrm_MsgDlgRich {
 public:
  // The kind also proves that the prefix json= of the detail led to this class.
  explicit TFailingBox(TContentKind kind) : Tfrm_MsgDlgRich(kind) { EXPECT_EQ(kind, TContentKind::kJson); }

 private:
  void FormShow() override {
    Tfrm_MsgDlgRich::FormShow();
    throw Exception(L"坏了");
  }
};

TEST_F(PublishedDialogs, AFailureReachesTheCallerWithTheViewRestoredAndTheFormGone) {
  store_->OpenedPopup(0, "frmHost", "", vkCustom);
  // Puts the failing class in place for this test alone; the former value returns at the end of
  // the scope, after a failed expectation too.
  const ScopedValue web_class(WebMsgDlgClass, MsgDlgClassOf<TFailingBox>);
  EXPECT_THROW(ShowMessageByType(mdConfirm, L"文", L"json={}"), Exception);
  EXPECT_EQ(store_->GetPopupView()->GetName(), L"frmHost");
  // The exception must not leave the half-shown box behind in the screen's list.
  EXPECT_THAT(Screen().Forms(), testing::IsEmpty());
}

}  // namespace
}  // namespace keelhall

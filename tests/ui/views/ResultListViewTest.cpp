#include "ViewTest.h"
#include "gui/Memo.h"
#include "rtl/Files.h"
#include "rtl/Text.h"
#include "support/sharereader/ShareReader.h"

namespace keelhall {
namespace {

using testing::ElementsAre;

class ResultListView : public TViewTest {
 protected:
  TControl& Button(int number) { return Find(form_, L"btn" + std::to_wstring(number)); }
  std::wstring Shown() { return Find(form_, L"memResult").Text(); }

  std::vector<std::wstring> Captions() {
    std::vector<std::wstring> captions;
    for (int number = 1; number <= view_->GetButtonCount(); ++number)
      captions.push_back(Button(number).Caption());
    return captions;
  }

  int ResultOf(const std::function<int()>& show, const TScript& script) {
    int result = 0;
    Drive([&] { result = show(); },
          [&](TUser& user) {
            user.WaitUntil([&] { return form_.Active(); });
            script(user);
          });
    return result;
  }

  Ref<IResultListView> view_ = library_.Create<IUIService>()->GetResultListView();
  TForm& form_ = FormOf(L"结果");
};

TEST_F(ResultListView, CaptionsMakeARightAlignedRow) {
  EXPECT_THAT(Captions(), ElementsAre(L"确定"));
  view_->SetButtonCaptions(L" ;;Ok;;甲 乙;\"丙; 丁\"; ");
  EXPECT_THAT(Captions(), ElementsAre(L"Ok", L"甲", L"乙", L"丙; 丁"));
  EXPECT_EQ(Button(4).BoundsRect(), Bounds(428, 8, 67, 30));
  EXPECT_EQ(Button(1).Left(), 428 - 3 * 77);
  view_->SetButtonCaptions(L";;OK;;甲 乙;\"丙; 丁\";");
  EXPECT_EQ(view_->GetButtonCaptions(), L";;Ok;;甲 乙;\"丙; 丁\";");

  const std::wstring wide(50, L'税');
  view_->SetButtonCaptions(wide + L";关闭");
  const int width = Button(1).Font().TextExtent(wide).cx + 8;
  EXPECT_EQ(Button(1).BoundsRect(), Bounds(5, 8, width, 30));
  view_->SetButtonCaptions(L"");
  EXPECT_EQ(view_->GetButtonCount(), 0);
  EXPECT_EQ(form_.Width(), width + 87);
}

TEST_F(ResultListView, ARowTooLongForTheScreenWrapsAndEveryButtonStaysInReach) {
  std::wstring captions;
  for (int number = 1; number <= 18; ++number) captions += L"按钮" + std::to_wstring(number) + L";";
  const TRect area = Screen().WorkAreaAt({0, 0});
  TControl& bar = Find(form_, L"pnlOper");
  const auto holds = [](const TRect& outer, const TRect& inner) {
    return outer.Contains(inner.TopLeft()) && outer.Contains(inner.BottomRight() - TPoint(1, 1));
  };
  EXPECT_EQ(ResultOf([&] { return view_->ShowText("a", captions, L"校验"); },
                     [&](TUser& user) {
                       EXPECT_TRUE(holds(area, form_.BoundsRect()));
                       for (int number = 1; number <= 18; ++number)
                         EXPECT_TRUE(holds(bar.ClientRect(), Button(number).BoundsRect())) << number;
                       user.Click(Button(18));
                     }),
            18);
  // In caption order, each row right-aligned.
  EXPECT_LT(Button(1).Top(), Button(18).Top());
  EXPECT_EQ(Button(18).BoundsRect().right, bar.ClientWidth() - 5);
  EXPECT_GT(Find(form_, L"memResult").Height(), 200);

  const int width = form_.Width();
  view_->SetButtonCaptions(std::wstring(200, L'税') + L";关闭");
  EXPECT_EQ(form_.Width(), width);
  for (int number = 1; number <= 2; ++number)
    EXPECT_TRUE(holds(bar.ClientRect(), Button(number).BoundsRect())) << number;

  view_->SetButtonCaptions(L"甲;乙");
  EXPECT_EQ(form_.Width(), width) << "a narrower row does not narrow the window";
  EXPECT_EQ(bar.Height(), 46);
  EXPECT_EQ(Button(2).BoundsRect(), Bounds(bar.ClientWidth() - 72, 8, 67, 30));
}

TEST_F(ResultListView, AnswersTheButtonThatClosedIt) {
  const auto close = [&](TUser& user) { user.Click(Find(form_, L"btnSysClose")); };
  EXPECT_EQ(ResultOf([&] { return view_->ShowText("a\nb", L"甲;乙;丙", L"校验"); },
                     [&](TUser& user) {
                       user.Type(L"x");
                       user.Click(Button(2));
                     }),
            2);
  EXPECT_EQ(Shown(), L"a\r\nb");
  EXPECT_EQ(ResultOf([&] { return view_->ShowModal(); }, close), 2) << "only Reset forgets the result";
  EXPECT_EQ(ResultOf([&] { return view_->ShowText(view_->GetText(), L"甲", L""); }, close), -1);
  EXPECT_STREQ(view_->GetText(), "a\nb");

  WriteFileBytes(L"日志.txt", ToGbk(L"第一行\n第二行"));
  EXPECT_EQ(ResultOf([&] { return view_->ShowFile(L"日志.txt", L"甲", L""); },
                     [&](TUser& user) { user.Click(Button(1)); }),
            1);
  EXPECT_EQ(Shown(), L"第一行\r\n第二行");
  EXPECT_STREQ(view_->GetText(), "");
}

TEST_F(ResultListView, OpensALongTextWhole) {
  std::wstring text;
  while (text.size() < 200'000) text += L"第" + std::to_wstring(text.size()) + L"行\r\n";
  view_->SetText(ToGbk(text).c_str());
  view_->Show();
  EXPECT_TRUE(Shown() == text);
}

TEST_F(ResultListView, ShowsNothingWithoutAText) {
  view_->SetText("kept");
  EXPECT_EQ(view_->ShowText(nullptr, L"甲", L""), -1);
  EXPECT_EQ(view_->ShowTextEx("", L"甲", L"", "a.txt"), -1);
  EXPECT_THROW(view_->ShowFile(L"missing.txt", L"甲", L""), EFOpenError);
  EXPECT_EQ(Shown(), L"kept");
  WriteFileBytes(L"empty.txt", "");
  EXPECT_EQ(view_->ShowFileEx(L"empty.txt", L"甲", L"", "a.txt"), -1);
  EXPECT_EQ(UI().ShowResultFile(L"empty.txt", L"甲", L""), -1);
}

TEST_F(ResultListView, ModelessShowsAreCountedEvenAcrossAClose) {
  view_->Hide();
  view_->Show();
  view_->Show();
  view_->Hide();
  EXPECT_TRUE(form_.Visible());
  EXPECT_TRUE(MainEnabled());
  Drive([&](TUser& user) { user.Click(Button(1)); });
  EXPECT_EQ(view_->GetResult(), 1);
  view_->Show();
  EXPECT_FALSE(form_.Visible());
  view_->Hide();
  view_->Hide();
  view_->Show();
  EXPECT_TRUE(form_.Visible());
}

TEST_F(ResultListView, CallbackMayVetoRenameOrRelease) {
  std::vector<std::wstring> seen;
  view_->SetButtonCaptions(L"保存;重试");
  view_->SetOnButtonClick([&](const WideString& caption, int tag, bool& allow) {
    seen.push_back(caption.str() + std::to_wstring(tag));
    if (caption == L"保存") allow = false;
    if (caption == L"重试") view_->SetButtonCaptions(L"关闭");
    if (caption == L"关闭") view_ = nullptr;
  });
  EXPECT_EQ(ResultOf([&] { return view_->ShowModal(); },
                     [&](TUser& user) {
                       user.Click(Button(1));
                       EXPECT_EQ(view_->GetResult(), -1);
                       user.Click(Button(2));
                     }),
            2);
  const Weak<TForm> form = &form_;
  view_->Show();
  Drive([&](TUser& user) { user.Click(Button(1)); });
  EXPECT_FALSE(form);
  EXPECT_THAT(seen, ElementsAre(L"保存1", L"重试2", L"关闭1"));
}

TEST_F(ResultListView, SavesTheLinesAndStaysOpen) {
  // The long line wraps in the memo, and is saved as one.
  const std::wstring line(300, L'税');
  const std::pair<std::wstring, std::wstring> texts[] = {
      {L"甲\n" + line + L"\r\n乙", L"甲\r\n" + line + L"\r\n乙\r\n"},
      {L"丙\r\n\r\n", L"丙\r\n\r\n"},
  };
  for (const auto& [text, saved] : texts) {
    view_->SetOnButtonClick([](const WideString&, int, bool& allow) { allow = false; });
    const int result = ResultOf(
        [&] { return view_->ShowTextEx(ToGbk(text).c_str(), L"导出结果;关闭", L"", ToGbk(L"结果")); },
        [&](TUser& user) {
          user.Click(Button(1));
          user.WaitForWindow(L"保存");
          user.Press(VK_RETURN);
          TForm& box = user.WaitForForm(L"frm_MsgDlgRich");
          EXPECT_THAT(Find(box, L"lblMsg").Caption(), testing::StartsWith(L"保存成功！"));
          user.Click(Find(box, L"btnLeft"));
          user.WaitUntil([&] { return form_.Active(); });
          EXPECT_EQ(view_->GetResult(), -1);
          user.Click(Button(2));
        });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(ReadFileBytes(L"结果.txt"), ToGbk(saved));
    DeleteFileW(L"结果.txt");
  }
}

TEST_F(ResultListView, KeepsTheTextWhenSavingIsCancelledOrFails) {
  WriteFileBytes(L"busy.txt", "old");
  const unique_kernel_handle reader(
      CreateFileW(L"busy.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  const size_t components = form_.Components().size();
  ResultOf([&] { return view_->ShowTextEx("new", L"保存提示", L"", "busy.txt"); },
           [&](TUser& user) {
             user.Click(Button(1));
             user.WaitForWindow(L"保存");
             user.Press(VK_ESCAPE);
             user.WaitUntil([&] { return form_.Active(); });
             user.Click(Button(1));
             const HWND dialog = user.WaitForWindow(L"保存");
             user.Press(VK_RETURN);
             user.WaitUntil([&] { return !IsWindowEnabled(dialog) && GetActiveWindow() != dialog; });
             PostMessageW(GetActiveWindow(), WM_COMMAND, IDYES, 0);
             user.WaitUntil([&] { return !reported_.empty(); });
             EXPECT_TRUE(form_.Visible());
             form_.Close();
           });
  EXPECT_THAT(std::exchange(reported_, {}), ElementsAre(testing::HasSubstr(L"busy.txt")));
  EXPECT_EQ(Shown(), L"new");
  EXPECT_EQ(ReadFileBytes(L"busy.txt"), "old");
  EXPECT_EQ(form_.Components().size(), components);
}

TEST_F(ResultListView, SecondProcessSeesAndPressesIt) {
  funcs_->GetShareData()->SetSuspended(false);
  const size_t forms = Screen().Forms().size();
  TPopupPress press(L"frmResponse", {L"btn2"});
  EXPECT_EQ(UI().ShowResultText(ToGbk(L"甲\n乙").c_str(), L"重试;关闭", L"校验结果"), 2);
  const TPublishedView seen = press.Wait();
  EXPECT_EQ(seen.Title, L"校验结果");
  EXPECT_EQ(seen.Type, L"custom");
  EXPECT_EQ(seen.Content, L"甲\r\n乙");
  EXPECT_THAT(seen.CommandList(), ElementsAre(L"btn1:button:重试", L"btn2:button:关闭"));
  const TPublishedRect button = seen.Command(L"btn2")->Rect;
  EXPECT_EQ(seen.Rect, (TPublishedRect{button.X - 428, button.Y - 312, 500, 350}));
  EXPECT_EQ(Screen().Forms().size(), forms);
  WaitForNoPopup();
}

TEST_F(ResultListView, PublishesButtonsThatACallbackHasChanged) {
  funcs_->GetShareData()->SetSuspended(false);
  view_->SetOnButtonClick([&](const WideString& caption, int, bool& allow) {
    allow = caption != L"确定";
    view_->SetButtonCaptions(L"甲;乙");
  });
  TPopupPress first(L"frmResponse", {L"btn1"});
  std::optional<TPopupPress> second;
  EXPECT_EQ(ResultOf([&] { return view_->ShowModal(); },
                     [&](TUser& user) {
                       user.WaitUntil([&] { return view_->GetButtonCount() == 2; });
                       const Ref<IShareDataInf> store = funcs_->GetShareData();
                       const WideString saves = store->GetValue(L"seqNo");
                       user.WaitUntil([&] { return store->GetValue(L"seqNo") != saves; });
                       second.emplace(L"frmResponse", std::vector<std::wstring>{L"btn2"});
                     }),
            2);
  EXPECT_THAT(second->Wait().CommandList(), ElementsAre(L"btn1:button:甲", L"btn2:button:乙"));
}

}  // namespace
}  // namespace keelhall

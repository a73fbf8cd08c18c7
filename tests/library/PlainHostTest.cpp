// A host that has a window and a message loop of its own, and uses no form.
#include "gui/Application.h"
#include "host/driver/Driver.h"
#include "support/LibraryTest.h"

namespace keelhall {
namespace {

void RunOwnLoop() {
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

class PlainHost : public TLibraryTest {
 protected:
  PlainHost() {
    library_.SetAppHandle(window_.get());
    SetForegroundWindow(window_.get());
    SetFocus(edit_);
  }

  void ExpectUserIsBackInTheHost() const {
    EXPECT_TRUE(IsWindowEnabled(window_.get()));
    EXPECT_EQ(GetActiveWindow(), window_.get());
  }

  const unique_hwnd window_{CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                                            900, 650, nullptr, nullptr, nullptr, nullptr)};
  const HWND edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, window_.get(),
                                     nullptr, nullptr, nullptr);
};

TEST_F(PlainHost, ADialogIsModalToItsWindowAndWorksByKeyboard) {
  WideString value;
  Drive([&] { EXPECT_TRUE(UI().InputText(L"税号", value, L"", false)); },
        [&](TUser& user) {
          TForm& dialog = user.WaitForForm(L"frmInputDialog");
          EXPECT_FALSE(IsWindowEnabled(window_.get()));
          EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), window_.get());
          user.Type(L"91");
          user.Press(VK_TAB);
          user.Press(VK_RETURN);
        });
  EXPECT_EQ(value.str(), L"91");
  ExpectUserIsBackInTheHost();
  EXPECT_EQ(GetFocus(), edit_);
}

// It has no button on the task bar, so the user could not find it there.
TEST_F(PlainHost, AMessageBoxCannotGetBehindItsWindow) {
  Drive([&] { EXPECT_FALSE(UI().Confirm(L"提交申报？", L"")); },
        [&](TUser& user) {
          TForm& box = user.WaitForForm(L"frm_MsgDlgRich");
          EXPECT_EQ(GetWindow(box.Handle(), GW_OWNER), window_.get());
          user.Press(VK_ESCAPE);
        });
  ExpectUserIsBackInTheHost();
  EXPECT_EQ(GetFocus(), edit_);
}

TEST_F(PlainHost, AProgressWindowThatEndsDoesNotOpenTheHostBeneathADialog) {
  const Ref<IProgressView> progress = UI().GetProgressView();
  for (const bool before_the_dialog : {false, true}) {
    if (before_the_dialog) progress->Show();
    Drive([&] { UI().ShowInfo(L"请稍候", L""); },
          [&](TUser& user) {
            TForm& box = user.WaitForForm(L"frm_MsgDlgRich");
            if (!before_the_dialog) progress->Show();
            progress->Hide();
            EXPECT_FALSE(IsWindowEnabled(window_.get())) << before_the_dialog;
            box.Close();
          });
    ExpectUserIsBackInTheHost();
  }
}

TEST_F(PlainHost, ItsOwnLoopServesAModelessWindowAndTheListeners) {
  const Ref<IResultListView> view = UI().GetResultListView();
  view->SetButtonCaptions(L"上一步;下一步");
  TApplicationEvents events;
  events.OnMessage = [](MSG& message, bool& handled) {
    handled = message.message == WM_KEYDOWN && message.wParam == VK_SPACE;
  };
  view->Show();
  Drive(RunOwnLoop, [&](TUser& user) {
    const ScopeExit quit([] { PostQuitMessage(0); });
    TForm& form = user.WaitForForm(L"frmBase");
    Find<TWinControl>(form, L"btn1").SetFocus();
    user.Press(VK_TAB);
    EXPECT_TRUE(Find<TWinControl>(form, L"btn2").Focused());
    user.KeyDown(VK_SPACE);
    EXPECT_TRUE(form.Visible());
    user.Press(VK_RETURN);
    user.KeyUp(VK_SPACE);
  });
  EXPECT_EQ(view->GetResult(), 2);
  ExpectUserIsBackInTheHost();
}

TEST_F(PlainHost, AFailureThatNobodyListensForIsReportedOnceInAModalBox) {
  Application().Title = L"申报";
  const Owned<TForm> form = Make<TForm>();
  form->Show();
  const auto fail = [] { Application().Guarded(nullptr, [] { throw Exception(L"无法创建文件"); }); };
  Drive(fail, [&](TUser& user) {
    const HWND box = user.WaitForWindow(L"申报");
    EXPECT_TRUE(FindWindowExW(box, nullptr, nullptr, L"无法创建文件"));
    EXPECT_FALSE(IsWindowEnabled(form->Handle()));
    EXPECT_FALSE(IsWindowEnabled(window_.get()));
    fail();
    user.Press(VK_RETURN);
  });
  EXPECT_TRUE(form->Active());
  EXPECT_TRUE(IsWindowEnabled(window_.get()));
}

}  // namespace
}  // namespace keelhall

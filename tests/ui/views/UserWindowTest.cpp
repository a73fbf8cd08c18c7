// What the progress and wait windows do to the host's windows.
#include "ViewTest.h"
#include "gui/Edit.h"

namespace keelhall {
namespace {

bool ApplicationEnabled() { return IsWindowEnabled(Application().Handle()); }

template <class View>
class UserWindow : public TViewTest {
 protected:
  static constexpr bool kProgress = std::same_as<View, IProgressView>;

  UserWindow() {
    const auto ui = library_.Create<IUIService>();
    if constexpr (kProgress) {
      view_ = ui->GetProgressView();
    } else {
      view_ = ui->GetSplashView();
    }
  }

  void ShowAndWait() {
    view_->Show();
    while (!FormOf(kProgress ? L"进度" : L"等待").Showing()) Application().HandleMessage();
  }

  // Runs the work in a handler of a modal dialog of the host.
  void InDialog(const std::function<void(TForm& dialog)>& work) {
    const auto dialog = Make<TForm>();
    Post([&] {
      work(*dialog);
      dialog->Close();
    });
    dialog->ShowModal();
  }

  Ref<View> view_;
};

using TViews = testing::Types<IProgressView, ISplashView>;
TYPED_TEST_SUITE(UserWindow, TViews);

TYPED_TEST(UserWindow, IsDisabledUntilTheLastHideAndGetsTheFocusBack) {
  auto& edit = this->main_->template Add<TEdit>();
  edit.SetParent(this->main_.get());
  edit.SetFocus();
  this->view_->Hide();
  this->ShowAndWait();
  EXPECT_FALSE(this->MainEnabled());
  this->view_->Show();
  this->view_->Hide();
  EXPECT_FALSE(this->MainEnabled());
  this->view_->Hide();
  EXPECT_TRUE(this->MainEnabled());
  EXPECT_TRUE(edit.Focused());

  this->main_->SetEnabled(false);
  this->view_->Hide();
  EXPECT_TRUE(this->MainEnabled());
}

// From the first show on, even before the wait window appears, the keys that the user types reach neither the
// host's edit nor a second run of its job.
TYPED_TEST(UserWindow, TakesNoKeysFromTheFirstShowOnAndGetsTheFocusBack) {
  auto& edit = this->main_->template Add<TEdit>();
  edit.SetParent(this->main_.get());
  int jobs = 0;
  int running = 0;
  int deepest = 0;
  bool finish = false;
  edit.OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
    if (key != VK_RETURN) return;
    ++jobs;
    deepest = std::max(deepest, ++running);
    if constexpr (TestFixture::kProgress) {
      this->view_->Show();
    } else {
      this->view_->ShowText(L"请稍候");
    }
    while (!finish) Application().HandleMessage();
    this->view_->Hide();
    --running;
  };
  Drive([&](TUser& user) {
    user.Click(edit);
    user.Press(VK_RETURN);
    user.Type(L"abc");
    user.Press(VK_RETURN);
    finish = true;
    PostMessageW(this->main_->Handle(), WM_NULL, 0, 0);
    user.WaitUntil([&] { return running == 0; });
  });
  EXPECT_EQ(std::tuple(jobs, deepest, edit.Text()), std::tuple(1, 1, std::wstring()));
  EXPECT_TRUE(edit.Focused());
}

// They show no close button, and the host waits behind them disabled: only its Hide takes them down.
TYPED_TEST(UserWindow, RefusesACloseThatTheHostDidNotAskFor) {
  auto& edit = this->main_->template Add<TEdit>();
  edit.SetParent(this->main_.get());
  edit.SetFocus();
  TForm& form = this->FormOf(TestFixture::kProgress ? L"进度" : L"等待");
  // Each close must have reached the form before its outcome is looked at.
  int asked = 0;
  const ScopedValue counting(form.OnClose, [&, refuse = form.OnClose](TObject* sender, TCloseAction& action) {
    ++asked;
    refuse(sender, action);
  });
  const TScript alt_f4 = [](TUser& user) { user.Press({VK_MENU, VK_F4}); };
  const std::pair<const char*, TScript> closes[] = {
      {"Alt+F4", alt_f4},
      {"system menu", [&](TUser&) { PostMessageW(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"another program", [&](TUser&) { PostMessageW(form.Handle(), WM_CLOSE, 0, 0); }},
  };
  for (const auto& [name, close] : closes) {
    this->ShowAndWait();
    ASSERT_TRUE(form.Active()) << name;
    const int before = asked;
    Drive([&](TUser& user) {
      close(user);
      user.WaitUntil([&] { return asked > before; });
    });
    EXPECT_TRUE(IsWindowVisible(form.Handle())) << name;
    EXPECT_FALSE(this->MainEnabled()) << name;
    if constexpr (TestFixture::kProgress) {
      EXPECT_TRUE(this->view_->IsShowing()) << name;
    }
    this->view_->Hide();
    EXPECT_FALSE(IsWindowVisible(form.Handle())) << name;
    EXPECT_TRUE(this->MainEnabled()) << name;
    EXPECT_EQ(GetFocus(), edit.Handle()) << name;
  }
}

TYPED_TEST(UserWindow, IsTheApplicationWindowWithoutAMainForm) {
  Application().SetMainForm(nullptr);
  this->ShowAndWait();
  EXPECT_FALSE(ApplicationEnabled());
  Application().SetMainForm(this->main_.get());
  this->view_->Hide();
  EXPECT_TRUE(ApplicationEnabled());
}

TYPED_TEST(UserWindow, IsTheApplicationWindowInsideAModalDialog) {
  this->InDialog([&](TForm& dialog) {
    this->ShowAndWait();
    this->view_->Show();
    this->view_->Hide();
    EXPECT_FALSE(ApplicationEnabled());
    this->view_->Hide();
    EXPECT_TRUE(ApplicationEnabled());
    EXPECT_TRUE(dialog.Active());
    EXPECT_FALSE(this->MainEnabled()) << "the dialog is still modal";
  });
  EXPECT_TRUE(this->MainEnabled());
}

TYPED_TEST(UserWindow, IsEnabledAfterTheActiveFormHasBeenFreed) {
  this->InDialog([&](TForm&) { this->ShowAndWait(); });
  EXPECT_FALSE(ApplicationEnabled());
  this->view_->Hide();
  EXPECT_TRUE(ApplicationEnabled());
}

TYPED_TEST(UserWindow, IsEnabledWhenTheViewIsReleased) {
  this->ShowAndWait();
  this->view_->Show();
  this->view_ = nullptr;
  EXPECT_TRUE(this->MainEnabled());
  EXPECT_TRUE(this->main_->Active());
}

TYPED_TEST(UserWindow, StaysDisabledWhileAnotherViewShows) {
  const Ref<IProgressView> outer = this->UI().GetProgressView();
  outer->Show();
  this->ShowAndWait();
  this->view_->Hide();
  EXPECT_FALSE(this->MainEnabled());
  outer->Hide();
  EXPECT_TRUE(this->MainEnabled());

  this->InDialog([&](TForm&) {
    outer->Show();
    this->view_->Show();
    outer->Hide();
    EXPECT_FALSE(ApplicationEnabled());
    this->view_->Hide();
    EXPECT_TRUE(ApplicationEnabled());
    EXPECT_FALSE(this->MainEnabled());
  });
}

}  // namespace
}  // namespace keelhall

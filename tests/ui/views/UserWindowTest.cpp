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

// Where a click would close the window.
TPoint CloseButton(HWND window) {
  TRect bounds;
  GetWindowRect(window, &bounds);
  for (TPoint point(bounds.right - 1, bounds.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2);
       point.x > bounds.left; --point.x) {
    if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTCLOSE) return point;
  }
  throw Exception(L"The window shows no close button");
}

// The host's Enter starts a job that shows the busy window, takes a few steps and hides it again. Nothing
// that the user types or clicks from the first show on reaches the host, not even after the job: its edit
// stays empty and the job runs once, whether the job lets messages through or not. The keys would otherwise
// run once the job ends, or inside the first run.
TYPED_TEST(UserWindow, TakesNoInputFromTheFirstShowOnAndGetsTheFocusBack) {
  constexpr bool kProgress = TestFixture::kProgress;
  auto& edit = this->main_->template Add<TEdit>();
  edit.SetParent(this->main_.get());
  int clicks = 0;
  int closes = 0;
  this->main_->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
  this->main_->OnClose = [&](TObject*, TCloseAction& action) {
    ++closes;
    action = caNone;
  };
  const TPoint inside_main = this->main_->ClientToScreen({250, 150});
  const TPoint close_main = CloseButton(this->main_->Handle());

  const std::pair<const char*, std::function<void(int step)>> jobs[] = {
      {"a job that lets messages through", [](int) { Application().ProcessMessages(); }},
      {kProgress ? "a job that calls SetPosition" : "a job that calls SetText",
       [&](int step) {
         if constexpr (kProgress) {
           this->view_->SetPosition(step * 10);
         } else {
           this->view_->SetText(L"第" + std::to_wstring(step) + L"步");
         }
       }},
      {"a job that never lets messages through", [](int) {}},
  };
  struct TInput {
    const char* name;
    std::function<void()> send;
    // Else while the job runs.
    bool before_show = false;
  };
  const TInput inputs[] = {
      {"Enter pressed again", [] { PressAhead(VK_RETURN); }},
      {"letters", [] { TypeAhead(L"abcd"); }},
      {"a click into the host", [&] { ClickAhead(inside_main); }},
      {"a click on the host's close button", [&] { ClickAhead(close_main); }},
      {"Enter queued before the show", [] { PressAhead(VK_RETURN); }, true},
  };
  int cases = 0;
  for (const auto& [job_name, step] : jobs) {
    for (const TInput& input : inputs) {
      // A new text each time, since only a change lets messages through.
      const std::wstring text = L"正在申报" + std::to_wstring(++cases);
      const std::string name = std::string(job_name) + ", " + input.name;
      int runs = 0;
      int running = 0;
      int deepest = 0;
      clicks = closes = 0;
      edit.Clear();
      edit.OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
        if (key != VK_RETURN) return;
        // Only the first run plays the user, or every run that the keys start would start another.
        const bool first = ++runs == 1;
        deepest = std::max(deepest, ++running);
        if (first && input.before_show) input.send();
        if constexpr (kProgress) {
          this->view_->Start(text, 100, L"申报");
        } else {
          this->view_->ShowText(text);
        }
        for (int i = 0; i < 6; ++i) {
          Sleep(30);
          if (first && i == 2 && !input.before_show) input.send();
          step(i);
        }
        this->view_->Hide();
        --running;
      };
      // The script goes on only once no input waits in the queue.
      Drive([&](TUser& user) {
        user.Click(edit);
        user.Press(VK_RETURN);
        user.WaitUntil([&] { return running == 0; });
      });
      EXPECT_EQ(std::tuple(runs, deepest, edit.Text(), clicks, closes),
                std::tuple(1, 1, std::wstring(), 0, 0))
          << name;
      EXPECT_TRUE(edit.Focused()) << name;
    }
  }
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

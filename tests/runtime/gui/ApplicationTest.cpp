#include "Probe.h"
#include "gui/Timer.h"
#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

using testing::ElementsAre;
using ApplicationTest = TGuiTest;

void HandleMessagesUntil(const std::function<bool()>& done) {
  while (!done()) Application().HandleMessage();
}

TEST_F(ApplicationTest, FormsBelongToTheAdoptedWindowWhileItExists) {
  const HWND own = Application().Handle();
  unique_hwnd adopted(
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
  Application().SetHandle(adopted.get());
  EXPECT_EQ(GetWindow(form_->Handle(), GW_OWNER), adopted.get());
  adopted.reset();
  EXPECT_EQ(GetWindow(form_->Handle(), GW_OWNER), own);
}

TEST_F(ApplicationTest, AListenerSeesQueuedMessagesAndMayKeepThem) {
  const TWindowProcHook hook(*form_, [&](TMessage& message, const TWndMethod& previous) {
    if (message.Msg == WM_APP) trace_.push_back("window " + std::to_string(message.WParam));
    previous(message);
  });
  form_->Add<TApplicationEvents>().OnMessage = [](MSG& message, bool& handled) {
    handled = message.message == WM_APP && message.wParam == 1;
  };
  PostMessageW(form_->Handle(), WM_APP, 1, 0);
  PostMessageW(form_->Handle(), WM_APP, 2, 0);
  Application().ProcessMessages();
  EXPECT_THAT(trace_, ElementsAre("window 2"));
}

TEST_F(ApplicationTest, ProcessMessagesLeavesTheQuitMessageToTheMainLoop) {
  Application().Terminate();
  Application().ProcessMessages();
  EXPECT_FALSE(Application().HandleMessage());
  Application().Run();
  MSG message;
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(ApplicationTest, FailuresOfAnyKindReachTheExceptionHandler) {
  const TWindowProcHook hook(*form_, [](TMessage& message, const TWndMethod& previous) {
    if (message.Msg == WM_APP) throw 1;
    previous(message);
  });
  SendMessageW(form_->Handle(), WM_APP, 0, 0);

  TTimer timer;
  timer.SetInterval(1);
  timer.OnTimer = [](TObject*) { throw Exception(L"tick"); };
  HandleMessagesUntil([&] { return failures_.size() == 3; });
  EXPECT_THAT(std::exchange(failures_, {}), ElementsAre("Unknown exception", "tick", "tick"));
}

TEST_F(ApplicationTest, ATimerMayReplaceItsHandlerAndFreeItself) {
  const long handles = LiveHandleCount();
  TTimer stopped;
  stopped.SetInterval(1);
  stopped.OnTimer = Note("stopped");
  stopped.SetEnabled(false);

  const Weak<TTimer> timer = &form_->Add<TTimer>();
  timer->SetInterval(20);
  timer->OnTimer = [&, first = std::string(40, '1')](TObject*) {
    timer->OnTimer = [&](TObject*) { timer->Free(); };
    trace_.push_back(first);
  };
  HandleMessagesUntil([&] { return !timer; });
  EXPECT_THAT(trace_, ElementsAre(std::string(40, '1')));
  EXPECT_EQ(LiveHandleCount(), handles);
}

TEST_F(ApplicationTest, ReleaseFreesAFormLaterAndForgetsTheMainForm) {
  Application().SetMainForm(form_.get());
  form_->OnDestroy = Note("destroy");
  form_->Release();
  form_->Release();
  EXPECT_TRUE(form_);
  Application().ProcessMessages();
  EXPECT_FALSE(form_);
  EXPECT_EQ(Application().MainForm(), nullptr);
  EXPECT_THAT(trace_, ElementsAre("destroy"));
}

}  // namespace
}  // namespace keelhall

// A fixture with the built library and a main form, and ways to reach into the views' windows.
#pragma once

#include "gui/Application.h"
#include "gui/Screen.h"
#include "gui/Timer.h"
#include "host/driver/Driver.h"
#include "support/LibraryTest.h"

namespace keelhall {

class TViewTest : public TLibraryTest {
 protected:
  TViewTest() {
    events_.OnException = [this](TObject*, const std::exception& error) {
      reported_.push_back(MessageOf(error));
    };
    main_->SetBounds(20, 20, 300, 200);
    Application().SetMainForm(main_.get());
    main_->Show();
  }
  ~TViewTest() override { EXPECT_THAT(reported_, testing::IsEmpty()); }

  static TForm& FormOf(std::wstring_view caption) {
    for (TForm* form : Screen().Forms()) {
      if (form->Caption() == caption) return *form;
    }
    throw Exception(L"No form is called " + std::wstring(caption));
  }

  static TTimer& RefreshTimer(TForm& form) { return Find<TTimer>(form, L"tmInfoRefresh"); }
  // One tick, without the wait.
  static void Tick(TForm& form) { TNotifyEvent{RefreshTimer(form).OnTimer}(nullptr); }

  // Runs the handler when messages are next processed.
  void Post(std::function<void()> handler) {
    events_.OnMessage = [handler = std::move(handler)](MSG& message, bool&) {
      if (message.message == WM_APP) handler();
    };
    PostMessageW(main_->Handle(), WM_APP, 0, 0);
  }

  bool MainEnabled() const { return IsWindowEnabled(main_->Handle()); }

  const Owned<TForm> main_ = Make<TForm>();
  // The failures that the application would have shown to the user.
  std::vector<std::wstring> reported_;

 private:
  TApplicationEvents events_;
};

}  // namespace keelhall

// The windows that the library keeps, when it is unloaded and when the process ends without that.
#include <cstdlib>

#include "gui/Application.h"
#include "gui/Screen.h"
#include "host/driver/Driver.h"
#include "rtl/Files.h"
#include "support/LibraryTest.h"

namespace keelhall {
namespace {

class KeptWindows : public THostTest {
 protected:
  KeptWindows() {
    main_->SetSize(600, 400);
    Application().SetMainForm(main_.get());
    main_->Show();
  }

  static void ShowBoth(const TLibrary& library) {
    // One step, whose missing picture shows as an empty one: the backdrop shows only for a guide with steps.
    WriteFileBytes(L"guide.xml",
                   "<Guide><Moudles><M MoudleName='A'><S ImagePath='none.png'/></M></Moudles></Guide>");
    WideString result;
    Drive(
        [&] {
          library.Create<IUIService>()->ShowGuide(0, "guide.xml", "A", {0, 0, 200, 200}, result, {});
        },
        [](TUser& user) { user.WaitForForm(L"AlphaLayerForm").Close(); });
    library.DefaultBaseFuncs()->ShowPopup(0, 1, L"提醒", L"申报期将至", 60);
    Drive([](TUser& user) { user.WaitForIdle(); });
    ASSERT_EQ(Screen().Forms().size(), 3u);
  }

  const Owned<TForm> main_ = Make<TForm>();
};

TEST_F(KeptWindows, GoWithTheLibrary) {
  Drive([](TUser& user) { user.WaitForIdle(); });
  const long handles = LiveHandleCount();
  ShowBoth(TLibrary(host_));
  ASSERT_EQ(GetModuleHandleW(L"Keelhall.dll"), nullptr);
  EXPECT_THAT(Screen().Forms(), testing::ElementsAre(main_.get()));
  EXPECT_EQ(GetWindow(main_->Handle(), GW_CHILD), nullptr);
  EXPECT_EQ(LiveHandleCount(), handles);
  Drive([&](TUser& user) { user.Click(*main_); });
}

TEST_F(KeptWindows, SendNothingToAHostThatHasEnded) {
  const auto end_without_unloading = [&] {
    const TLibrary library(host_);
    ShowBoth(library);
    const TWindowProcHook hook(*main_,
                               [](auto&&...) { TerminateProcess(GetCurrentProcess(), EXIT_FAILURE); });
    std::exit(HasFailure());
  };
  EXPECT_EXIT(end_without_unloading(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace keelhall

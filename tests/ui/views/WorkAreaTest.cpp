// Every window that the library places stays whole inside its monitor's work area. screens.sh runs these
// cases again at other screen sizes and with task bars, which it declares for the display.
#include "ViewTest.h"
#include "controls/f_ShadowFrame.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// The screen size that KEELHALL_TEST_SCREEN asks for ("800x600"), for as long as the case runs; with it,
// KEELHALL_TEST_WORK_AREA ("0,40,800,600") says what the work area must then be. A change of mode is also
// what makes Wine read the work area that the display declares.
class TTestDisplay {
 public:
  TTestDisplay() {
    const std::wstring screen = Variable(L"KEELHALL_TEST_SCREEN");
    if (screen.empty()) return;
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    if (swscanf(screen.c_str(), L"%lux%lu", &mode.dmPelsWidth, &mode.dmPelsHeight) != 2)
      throw Exception(L"KEELHALL_TEST_SCREEN is not WIDTHxHEIGHT: " + screen);
    changed_ = true;
    if (ChangeDisplaySettingsExW(nullptr, &mode, nullptr, CDS_FULLSCREEN, nullptr) != DISP_CHANGE_SUCCESSFUL)
      throw Exception(L"The display cannot take the size " + screen);
    swscanf(Variable(L"KEELHALL_TEST_WORK_AREA").c_str(), L"%ld,%ld,%ld,%ld", &declared_.left, &declared_.top,
            &declared_.right, &declared_.bottom);
  }
  // The whole screen without KEELHALL_TEST_WORK_AREA.
  TRect Declared() const {
    return declared_ == TRect() ? TRect(0, 0, Screen().Width(), Screen().Height()) : declared_;
  }
  TTestDisplay(const TTestDisplay&) = delete;
  TTestDisplay& operator=(const TTestDisplay&) = delete;
  ~TTestDisplay() {
    if (changed_) ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr);
  }

 private:
  static std::wstring Variable(const wchar_t* name) {
    std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
  }

  bool changed_ = false;
  TRect declared_;
};

bool Holds(const TRect& outer, const TRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TRect OnScreen(TControl& control) { return TScreenArea(control); }

std::string Text(const TRect& rect) {
  return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ")-(" +
         std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

HWND ShadowOf(const TForm& form) {
  for (TComponent* component : form.Components()) {
    if (auto* shadow = dynamic_cast<TFormShadow*>(component)) return shadow->Handle();
  }
  return nullptr;
}

class WorkArea : public TViewTest {
 protected:
  static TRect AreaOf(TForm& form) { return Screen().WorkAreaAt(form.BoundsRect().Center()); }

  // Inside the work area, with every named control inside the window.
  static testing::AssertionResult Whole(TForm& form, const std::vector<std::wstring>& names = {}) {
    const TRect area = AreaOf(form);
    if (!Holds(area, form.BoundsRect()))
      return testing::AssertionFailure()
             << Text(form.BoundsRect()) << " is not inside the work area " << Text(area);
    for (const std::wstring& name : names) {
      if (!Holds(OnScreen(form), OnScreen(Find(form, name))))
        return testing::AssertionFailure() << ToUtf8(name) << " at " << Text(OnScreen(Find(form, name)))
                                           << " is not inside the window at " << Text(OnScreen(form));
    }
    return testing::AssertionSuccess();
  }

  // For the pictures in the notes on a change, when KEELHALL_TEST_PICTURES names a folder.
  static void Picture(TUser& user, const std::wstring& name) {
    wchar_t folder[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"KEELHALL_TEST_PICTURES", folder, MAX_PATH)) return;
    user.WaitForIdle();
    user.Screenshot(TRect(0, 0, Screen().Width(), Screen().Height()),
                    std::wstring(folder) + L"\\" + name + L".png");
  }

  // Where centring a window on it would put that under a task bar or past an edge of the screen.
  void MainFormAt(bool right, bool bottom) {
    main_->SetBounds(right ? Screen().Width() - 300 : 0, bottom ? Screen().Height() - 120 : 0, 300, 120);
  }

  const TTestDisplay display_;
  const Ref<IUIService> ui_ = library_.Create<IUIService>();
};

std::wstring ScreenName() {
  return std::to_wstring(Screen().Width()) + L"x" + std::to_wstring(Screen().Height());
}

// Or the other cases would pass at a display that nobody asked for.
TEST_F(WorkArea, IsTheOneThatTheDisplayDeclares) {
  EXPECT_EQ(Text(Screen().WorkAreaAt({0, 0})), Text(display_.Declared()));
}

TEST_F(WorkArea, AResultListGrowsForItsButtonsAndKeepsItsTextReadable) {
  const Ref<IResultListView> view = ui_->GetResultListView();
  TForm& form = FormOf(L"结果");
  struct TCase {
    int count;
    size_t length;
  };
  for (const auto [count, length] : {TCase{20, 20}, {30, 20}, {40, 20}, {10, 200}}) {
    std::wstring captions;
    for (int number = 1; number <= count; ++number) {
      const std::wstring caption = L"按钮" + std::to_wstring(number);
      captions += caption + std::wstring(length - caption.size(), L'税') + L";";
    }
    std::vector<std::wstring> buttons;
    for (int number = 1; number <= count; ++number) buttons.push_back(L"btn" + std::to_wstring(number));
    std::wstring text;
    for (int line = 1; line <= 40; ++line) text += L"第" + std::to_wstring(line) + L"行\n";

    const std::string name = std::to_string(count) + " x " + std::to_string(length);
    int result = 0;
    Drive([&] { result = view->ShowText(ToGbk(text).c_str(), captions, L"校验"); },
          [&](TUser& user) {
            user.WaitUntil([&] { return form.Active(); });
            Picture(user, L"result-list-" + std::to_wstring(count) + L"x" + std::to_wstring(length) + L"-" +
                              ScreenName());
            EXPECT_TRUE(Whole(form, buttons)) << name;
            TControl& memo = Find(form, L"memResult");
            EXPECT_TRUE(Whole(form, {L"memResult"})) << name;
            EXPECT_GE(memo.Height(), 5 * memo.Font().TextExtent(L"bp").cy) << name;
            user.Click(Find(form, buttons.back()));
          });
    EXPECT_EQ(result, count) << name;
  }
}

TEST_F(WorkArea, WindowsCentredOnTheMainFormOpenClearOfTheTaskBar) {
  const Ref<IResultListView> list = ui_->GetResultListView();
  const Ref<IProgressView> progress = ui_->GetProgressView();
  TForm& list_form = FormOf(L"结果");
  TForm& progress_form = FormOf(L"进度");
  for (const bool bottom : {false, true}) {
    MainFormAt(false, bottom);
    Drive([&] { list->ShowText("a", L"甲;乙", L"校验"); },
          [&](TUser& user) {
            user.WaitUntil([&] { return list_form.Active(); });
            EXPECT_TRUE(Whole(list_form, {L"btn1", L"btn2", L"lblSysTitle"})) << bottom;
            list_form.Close();
          });
  }
  for (int row = 1; row < 20; ++row) progress->AddRow();
  progress->Show();
  EXPECT_TRUE(Whole(progress_form, {L"lblSysTitle"}));
  Drive([&](TUser& user) { Picture(user, L"progress-20-rows-" + ScreenName()); });
  progress->Hide();
}

TEST_F(WorkArea, TheWaitWindowAndItsShadowStayInsideAsItsTextGrows) {
  const Ref<ISplashView> view = ui_->GetSplashView();
  TForm& form = FormOf(L"等待");
  view->ShowText(L"请稍候");
  Drive([&](TUser& user) { user.WaitUntil([&] { return IsWindowVisible(form.Handle()); }); });
  std::wstring lines;
  for (int line = 1; line <= 60; ++line) lines += L"第" + std::to_wstring(line) + L"行\n";
  const std::pair<const char*, std::wstring> texts[] = {
      {"60 lines", lines},
      {"a line of 155", std::wstring(155, L'税')},
  };
  for (const auto& [name, text] : texts) {
    view->SetText(text);
    EXPECT_TRUE(Whole(form)) << name;
    const HWND shadow = ShadowOf(form);
    Drive([&](TUser& user) {
      user.WaitUntil([&] {
        RECT rect{};
        return shadow && GetWindowRect(shadow, &rect) && Holds(rect, form.BoundsRect()) &&
               TRect(rect).Width() - form.Width() < 40 && TRect(rect).Height() - form.Height() < 40;
      });
      user.WaitUntil([&] { return Find(form, L"lblText").Caption().starts_with(text.substr(0, 3)); });
      if (text == lines) Picture(user, L"wait-60-lines-" + ScreenName());
    });
  }
  view->Hide();
}

TEST_F(WorkArea, ABorderGivenWhileItShowsKeepsTheWindowInside) {
  const Ref<IProgressView> progress = ui_->GetProgressView();
  const Ref<ISplashView> splash = ui_->GetSplashView();
  TForm& progress_form = FormOf(L"进度");
  TForm& splash_form = FormOf(L"等待");
  const TRect area = AreaOf(progress_form);
  while (progress_form.Height() + 55 <= area.Height()) progress->AddRow();
  progress->Show();
  progress->SetHasBorder(true);
  EXPECT_TRUE(Whole(progress_form));

  splash->SetText(std::wstring(200, L'\n') + L"完");
  splash->Show();
  Drive([&](TUser& user) { user.WaitUntil([&] { return IsWindowVisible(splash_form.Handle()); }); });
  splash->SetHasBorder(true);
  EXPECT_TRUE(Whole(splash_form));
  splash->Hide();
  progress->Hide();
}

TEST_F(WorkArea, NewCaptionsWhileAResultListShowsKeepItInside) {
  const Ref<IResultListView> view = ui_->GetResultListView();
  TForm& form = FormOf(L"结果");
  MainFormAt(true, false);
  view->SetText("a");
  view->Show();
  std::wstring captions;
  std::vector<std::wstring> buttons;
  for (int number = 1; number <= 12; ++number) {
    captions += L"第" + std::to_wstring(number) + L"个按钮;";
    buttons.push_back(L"btn" + std::to_wstring(number));
  }
  view->SetButtonCaptions(captions);
  EXPECT_TRUE(Whole(form, buttons));
  view->Hide();
}

}  // namespace
}  // namespace keelhall

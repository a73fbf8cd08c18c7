// Every window that the library places stays whole inside its monitor's work area. screens.sh runs these
// cases again at other screen sizes and with task bars, which it declares for the display.
#include <functional>
#include <optional>

#include "ViewTest.h"
#include "controls/f_SBProgressBar.h"
#include "controls/f_ShadowFrame.h"
#include "gui/AlphaImage.h"
#include "rtl/Files.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// The screen size that KEELHALL_TEST_SCREEN asks for ("800x600"), for as long as the case runs; with it,
// KEELHALL_TEST_WORK_AREA ("0,40,800,600") says what the work area must then be. A change of mode is also
// what makes Wine read the work area that the display declares. KEELHALL_TEST_NEXT_SCREEN and
// KEELHALL_TEST_NEXT_WORK_AREA give a second display, to which a case may change while windows show.
class TTestDisplay {
 public:
  TTestDisplay() { ChangeTo(L"KEELHALL_TEST_SCREEN", L"KEELHALL_TEST_WORK_AREA"); }
  // The whole screen without KEELHALL_TEST_WORK_AREA.
  TRect Declared() const {
    return declared_ == TRect() ? TRect(0, 0, Screen().Width(), Screen().Height()) : declared_;
  }
  static bool HasNext() { return !Variable(L"KEELHALL_TEST_NEXT_SCREEN").empty(); }
  void ChangeToFirst() { ChangeTo(L"KEELHALL_TEST_SCREEN", L"KEELHALL_TEST_WORK_AREA"); }
  void ChangeToNext() { ChangeTo(L"KEELHALL_TEST_NEXT_SCREEN", L"KEELHALL_TEST_NEXT_WORK_AREA"); }
  TTestDisplay(const TTestDisplay&) = delete;
  TTestDisplay& operator=(const TTestDisplay&) = delete;
  // Back to the size that it found, by name: the size that Wine keeps to go back to can itself turn into
  // one of the sizes changed to when a change comes while windows show, and stay so.
  ~TTestDisplay() {
    if (found_.dmSize) ChangeDisplaySettingsExW(nullptr, &found_, nullptr, CDS_FULLSCREEN, nullptr);
  }

 private:
  static std::wstring Variable(const wchar_t* name) {
    std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
  }

  void ChangeTo(const wchar_t* screen_variable, const wchar_t* area_variable) {
    const std::wstring screen = Variable(screen_variable);
    if (screen.empty()) return;
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    if (swscanf(screen.c_str(), L"%lux%lu", &mode.dmPelsWidth, &mode.dmPelsHeight) != 2)
      throw Exception(std::wstring(screen_variable) + L" is not WIDTHxHEIGHT: " + screen);
    if (!found_.dmSize) {
      DEVMODEW current{};
      current.dmSize = sizeof current;
      EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &current);
      found_ = mode;
      found_.dmPelsWidth = current.dmPelsWidth;
      found_.dmPelsHeight = current.dmPelsHeight;
    }
    if (ChangeDisplaySettingsExW(nullptr, &mode, nullptr, CDS_FULLSCREEN, nullptr) != DISP_CHANGE_SUCCESSFUL)
      throw Exception(L"The display cannot take the size " + screen);
    declared_ = {};
    swscanf(Variable(area_variable).c_str(), L"%ld,%ld,%ld,%ld", &declared_.left, &declared_.top,
            &declared_.right, &declared_.bottom);
  }

  // Zero until the first change.
  DEVMODEW found_{};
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

  TTestDisplay display_;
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
  for (int row = 0; row < 20; ++row) {
    progress->SetCurrentRow(row);
    progress->SetPrompt(L"第" + std::to_wstring(row + 1) + L"行");
    progress->SetPosition(row == 19 ? 60 : 100);
  }
  progress->Show();
  EXPECT_TRUE(Whole(progress_form, {L"lblSysTitle"}));
  Drive([&](TUser& user) {
    // The last row is the one that moves.
    user.WaitUntil([&] { return Find<TSBProgressBar>(progress_form, L"pbBar19").Progress() == 60; });
    EXPECT_TRUE(Whole(progress_form, {L"lblPrompt19", L"pbBar19"}));
    EXPECT_TRUE(
        Holds(OnScreen(Find(progress_form, L"pnlClient")), OnScreen(Find(progress_form, L"pbBar19"))));
    Picture(user, L"progress-20-rows-" + ScreenName());
  });
  progress->Hide();
}

TEST_F(WorkArea, TheWaitWindowAndItsShadowStayInsideAsItsTextGrows) {
  const Ref<ISplashView> view = ui_->GetSplashView();
  TForm& form = FormOf(L"等待");
  view->ShowText(L"请稍候");
  Drive([&](TUser& user) { user.WaitUntil([&] { return IsWindowVisible(form.Handle()); }); });
  std::wstring lines;
  for (int line = 1; line <= 60; ++line) lines += L"第" + std::to_wstring(line) + L"行\n";
  std::wstring sentences;
  for (int number = 1; sentences.size() < 4000; ++number)
    sentences += L"这是第" + std::to_wstring(number) + L"句话。";
  const std::pair<const char*, std::wstring> texts[] = {
      {"60 lines", lines},
      {"a line of 155", std::wstring(155, L'税')},
      {"4000 characters without a break", sentences},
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
      if (text == sentences) Picture(user, L"wait-4000-characters-" + ScreenName());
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

// How the windows hear of the new display: as the system tells them of a new mode, or only of a new work
// area, as when a task bar appears. Wine changes its work area only with the mode, so for the second the
// window is kept from hearing of the mode, and the work area is announced as a shell announces it.
void ChangeDisplay(TTestDisplay& display, TForm& form, bool work_area_only) {
  std::optional<TWindowProcHook> deaf;
  if (work_area_only) {
    deaf.emplace(form, [](TMessage& message, const TWndMethod& previous) {
      if (message.Msg != WM_DISPLAYCHANGE) previous(message);
    });
  }
  display.ChangeToNext();
  if (work_area_only)
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, SMTO_NORMAL, 5000, nullptr);
}

TEST_F(WorkArea, EveryWindowThatShowsComesBackInsideWhenTheDisplayShrinks) {
  if (!TTestDisplay::HasNext()) GTEST_SKIP() << "screens.sh gives the display to change to";
  const Ref<IResultListView> list = ui_->GetResultListView();
  const Ref<IProgressView> progress = ui_->GetProgressView();
  const Ref<ISplashView> splash = ui_->GetSplashView();
  std::wstring captions;
  std::vector<std::wstring> buttons;
  for (int number = 1; number <= 40; ++number) {
    captions += L"第" + std::to_wstring(number) + L"个按钮;";
    buttons.push_back(L"btn" + std::to_wstring(number));
  }
  std::wstring long_text;
  for (int line = 1; line <= 20; ++line) long_text += L"第" + std::to_wstring(line) + L"行\n";
  for (int row = 1; row < 6; ++row) progress->AddRow();
  WideString value;
  // A step centred on the screen, which the change leaves partly below the smaller one.
  const std::wstring guide_folder = ExpandFileName(L"display-guide") + L"\\";
  ForceDirectories(guide_folder);
  TAlphaImage step(TSize(300, 200));
  for (int y = 0; y < 200; ++y) std::ranges::fill(step.Pixels(y), TPixel{0, 0, 255, 255});
  WriteFileBytes(guide_folder + L"step.png", step.EncodePng());
  WriteFileBytes(guide_folder + L"guide.xml",
                 "<Guide><Moudles><M MoudleName='m'><S ImagePath='step.png' position='300,200' align='1'/>"
                 "</M></Moudles></Guide>");
  const auto form_named = [](std::wstring_view name) -> TForm* {
    for (TForm* form : Screen().Forms()) {
      if (form->Name() == name) return form;
    }
    return nullptr;
  };

  struct TKind {
    const char* name;
    const wchar_t* picture;
    // Returns once the window shows, or runs its modal loop.
    std::function<void()> show;
    std::function<TForm&(TUser&)> form;
    std::vector<std::wstring> controls;
    // For a modeless window: a modal one is closed.
    std::function<void()> hide;
  };
  const auto named = [](const wchar_t* name) {
    return [=](TUser& user) -> TForm& { return user.WaitForForm(name); };
  };
  const auto captioned = [](const wchar_t* caption) {
    return [=](TUser& user) -> TForm& {
      TForm& form = FormOf(caption);
      user.WaitUntil([&] { return IsWindowVisible(form.Handle()); });
      return form;
    };
  };
  std::vector<std::wstring> list_controls = buttons;
  list_controls.push_back(L"memResult");
  const TKind kinds[] = {
      {"result list", L"result-list", [&] { list->ShowText(ToGbk(long_text).c_str(), captions, L"校验"); },
       captioned(L"结果"), list_controls, nullptr},
      {"message box",
       L"message-box",
       [&] { ui_->ShowInfo(long_text, L""); },
       named(L"frm_MsgDlgRich"),
       {L"btnLeft"},
       nullptr},
      {"input dialog",
       L"input-dialog",
       [&] { ui_->InputText(L"题", value, L"文", false); },
       named(L"frmInputDialog"),
       {L"btnOk", L"btnCancel"},
       nullptr},
      {"selection dialog",
       L"selection-dialog",
       [&] { ui_->SelectItem(L"题", L"文", L"甲", value); },
       named(L"frmSelcetDialog"),
       {L"btnOk", L"btnCancel"},
       nullptr},
      {"progress window",
       L"progress",
       [&] { progress->Show(); },
       captioned(L"进度"),
       {L"lblSysTitle", L"pbBar5"},
       [&] { progress->Hide(); }},
      {"wait window",
       L"wait",
       [&] { splash->ShowText(long_text); },
       captioned(L"等待"),
       {L"lblText"},
       [&] { splash->Hide(); }},
      {"guide step",
       L"guide-step",
       [&] {
         ui_->ShowGuide(0, ToGbk(guide_folder + L"guide.xml"), "m", {0, 0, 200, 200}, value, {});
       },
       [&](TUser& user) -> TForm& {
         user.WaitUntil([&] {
           TForm* form = form_named(L"TransparentFrom");
           return form && IsWindowVisible(form->Handle()) && form->Width() == 300;
         });
         return *form_named(L"TransparentFrom");
       },
       {},
       [&] { form_named(L"AlphaLayerForm")->Close(); }},
  };
  for (const bool work_area_only : {false, true}) {
    for (const TKind& kind : kinds) {
      const std::string name = std::string(kind.name) + (work_area_only ? ", told of the work area" : "");
      display_.ChangeToFirst();
      MainFormAt(true, true);
      Drive(kind.show, [&](TUser& user) {
        TForm& form = kind.form(user);
        ASSERT_TRUE(Whole(form, kind.controls)) << name << " before the change";
        ChangeDisplay(display_, form, work_area_only);
        ASSERT_EQ(Text(Screen().WorkAreaAt({0, 0})), Text(display_.Declared()));
        user.WaitForIdle();
        EXPECT_TRUE(Whole(form, kind.controls)) << name;
        if (!work_area_only) Picture(user, L"display-change-" + std::wstring(kind.picture));
        if (kind.hide) return kind.hide();
        form.Close();
      });
    }
  }
}

}  // namespace
}  // namespace keelhall

/*
 * Plays whole guides on the screen: writes a guide file and its pictures, calls ShowGuide, and
 * lets a script use mouse and keyboard until the guide ends. Two forms are watched, the backdrop
 * over the main form and the window with the step's picture. The pictures differ in width, so the
 * window's width tells which one is on view. Besides the steps, the tests check the result text,
 * the lines sent to the log and the warning for a guide that cannot be shown. A script has to end
 * its guide, unless the guide runs out by itself, because ShowGuide returns only then.
 */
#include <optional>

#include "gui/Application.h"
#include "gui/FileDialogs.h"
#include "gui/Menus.h"
#include "gui/Panel.h"
#include "gui/Screen.h"
#include "gui/Timer.h"
#include "host/driver/Driver.h"
#include "rtl/Files.h"
#include "rtl/Properties.h"
#include "rtl/Text.h"
#include "support/LibraryTest.h"

namespace keelhall {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Every picture is red with a transparent strip below its four buttons, and its width tells its step.
constexpr int kFirstWidth = 200;
// The first four points are the centres of the rectangles that Steps writes for each step, such as
// 0,0,40,40 for the next button. The last lies on the picture but in none of them.
constexpr TPoint kNext(20, 20), kBack(60, 20), kClose(100, 20), kLink(140, 20), kPlain(180, 20);
constexpr TGuideBounds kBounds{30, 20, 700, 500};

// Null when there is no form of that name, which is how the tests see that a window is gone.
TForm* FormNamed(std::wstring_view name) {
  const auto found = std::ranges::find(Screen().Forms(), name, &TForm::Name);
  return found == Screen().Forms().end() ? nullptr : *found;
}

// Only for use while the form exists, as the pointer is not checked; the same goes for StepWindow.
TForm& Backdrop() { return *FormNamed(L"AlphaLayerForm"); }
TForm& StepWindow() { return *FormNamed(L"TransparentFrom"); }
// A window 203 wide shows picture 3. Without a window the answer is -1, and the one-pixel window
// of a blank step gives a negative number too.
int ShownStep() { return FormNamed(L"TransparentFrom") ? StepWindow().Width() - kFirstWidth : -1; }

// The backdrop looks whether the guide has ended, twice, as its timer would.
void CheckTwice(TUser& user) {
  for (int check = 0; check < 2; ++check) TNotifyEvent{Find<TTimer>(Backdrop(), L"Timer1").OnTimer}(nullptr);
  user.WaitForIdle();
}

void WaitForStep(TUser& user, int index) {
  user.WaitUntil([=] { return ShownStep() == index; });
  // The window can have its new size before it is painted. The pixel looked at is in the picture's
  // last column, which a narrower picture before it does not reach.
  user.WaitForPixel(At(StepWindow(), kFirstWidth + index - 1, 5), clRed);
}

void Click(TUser& user, TPoint point) { user.Click(At(StepWindow(), point.x, point.y)); }

// The host's panel is known by the name of its class.
class TNavPanel : public TPanel {
  const TClassInfo& ClassInfo() const override {
    static const TClassInfo info = Describe<TNavPanel, TPanel>(L"TTrovPanel");
    return info;
  }
};

class Guide : public TLibraryTest {
 protected:
  // Puts the main form at 60, 40, so that the steps' position 200,100 lands at 260, 140, and
  // writes the pictures 0.png to 7.png, 200 to 207 wide.
  Guide() {
    host_.Debugger->Enabled = true;
    main_->SetBounds(60, 40, 800, 560);
    main_->SetColor(clWhite);
    Application().SetMainForm(main_.get());
    main_->Show();
    ForceDirectories(folder_);
    for (int index = 0; index < 8; ++index) {
      TAlphaImage image(TSize(kFirstWidth + index, 80));
      // Fills only the upper 40 of the 80 rows; the rows below stay transparent.
      for (int y = 0; y < 40; ++y) std::ranges::fill(image.Pixels(y), TPixel{0, 0, 255, 255});
      WriteFileBytes(folder_ + std::to_wstring(index) + L".png", image.EncodePng());
    }
  }

  // Writes steps whose code counts from 1 and whose picture counts from 0. The extra attributes go
  // into every step.
  static std::wstring Steps(int count, const std::wstring& more = L"") {
    std::wstring steps;
    for (int index = 0; index < count; ++index) {
      steps += L"\n  <Step code='" + std::to_wstring(index + 1) + L"' ImagePath='" + std::to_wstring(index) +
               L".png' position='200,100' NextRect='0,0,40,40' LastRect='40,0,80,40' CloseRect='80,0,120,40' "
               L"ClickRect='120,0,160,40' " +
               more + L"/>";
    }
    return steps;
  }

  // Puts a comment and another, empty module before the wanted one, so that the search has to pass
  // over both. The extra attributes go to the module, not to its steps.
  static std::wstring Document(const std::wstring& module, const std::wstring& steps,
                               const std::wstring& more = L"") {
    return L"<Guide><Moudles>\n<!-- 注释 --><M MoudleName='other'/>\n<M MoudleName='" + module + L"' " +
           more + L">" + steps + L"\n</M></Moudles></Guide>";
  }

  void Write(const std::wstring& document) const { WriteFileBytes(folder_ + L"guide.xml", ToUtf8(document)); }

  // Answers the guide's result.
  std::wstring Show(const std::wstring& module, const TScript& script) {
    // A text that no guide gives, so that a result that was emptied can be told from one that was
    // not written.
    WideString result = L"untouched";
    const auto show = [&] {
      EXPECT_TRUE(
          UI().ShowGuide(0, ToGbk(folder_ + L"guide.xml"), ToGbk(module), kBounds, result, callback_));
    };
    Drive(show, script);
    // Checked after every guide: the step window is gone, and no hand cursor stays behind.
    EXPECT_EQ(FormNamed(L"TransparentFrom"), nullptr);
    EXPECT_EQ(Screen().Cursor(), crDefault);
    return result.str();
  }

  // The lines sent since the last call.
  std::vector<std::wstring> TakeLog() {
    std::vector<std::wstring> lines;
    // Takes the lines out of the log, so that each call sees only what came after the one before.
    for (const TDebugLine& line : std::exchange(log_, {})) {
      // Only the bare line with this name is dropped; a failure's line has the name in brackets
      // with more text after it, and stays.
      if (line.Text != L"TTransparentFrom.InitSteps") lines.push_back(line.Text);
    }
    return lines;
  }

  // Shows a guide that has no step to show and answers ShowGuide's answer; the script closes any warning.
  bool ShowNoStep(
      const std::wstring& module, WideString& result, const TScript& script = [](TUser&) {}) {
    bool answer = false;
    Drive(
        [&] {
          answer =
              UI().ShowGuide(0, ToGbk(folder_ + L"guide.xml"), ToGbk(module), kBounds, result, callback_);
        },
        [&](TUser& user) {
          EXPECT_FALSE(ShowsBackdrop());
          script(user);
        });
    EXPECT_FALSE(ShowsBackdrop());
    return answer;
  }

  // The form may exist without being shown, so both are asked; the first test also keeps Backdrop
  // from following a null pointer.
  static bool ShowsBackdrop() { return FormNamed(L"AlphaLayerForm") && Backdrop().Showing(); }

  // The warning, with the main form bright around it, and a picture of both when KEELHALL_TEST_PICTURES
  // names a folder.
  void Warned(TUser& user, const char* picture) const {
    TForm& box = user.WaitForForm(L"frm_MsgDlgRich");
    EXPECT_EQ(Trim(Find(box, L"lblMsg").Caption()), kFailed);
    // White means that nothing dims the main form while the warning is open.
    user.WaitForPixel(At(*main_, 100, 100), clWhite);
    EXPECT_FALSE(ShowsBackdrop());
    wchar_t folder[MAX_PATH] = {};
    if (picture && GetEnvironmentVariableW(L"KEELHALL_TEST_PICTURES", folder, MAX_PATH)) {
      user.Screenshot(TRect(0, 0, Screen().Width(), Screen().Height()),
                      std::wstring(folder) + L"\\" + FromUtf8(picture) + L".png");
    }
    user.Press(VK_ESCAPE);
  }

  static constexpr const wchar_t* kFailed = L"初始化遮罩效果配置文件异常。";
  const std::wstring folder_ = ExpandFileName(L"向导") + L"\\";
  Owned<TForm> main_ = Make<TForm>();
  TGuideLinkCallback callback_;
};

TEST_F(Guide, IsWalkedForwardAndBackByMouseAndKeyboard) {
  Write(Document(L"申报", Steps(3)));
  // Goes forward by Return and by click, back once, and ends by a click on the last step's next
  // button. A click on the plain part changes no step but brings the normal cursor back.
  const auto walk = [](TUser& user) {
    WaitForStep(user, 0);
    EXPECT_EQ(Backdrop().BoundsRect(), Bounds(30, 20, 700, 500));
    EXPECT_EQ(StepWindow().BoundsRect().TopLeft(), TPoint(260, 140));
    // Through the picture's clear part: the backdrop, with the white main form shining through.
    user.WaitUntil([] { return std::abs(GetRValue(ScreenPixel(At(StepWindow(), 20, 60))) - 89) <= 2; });

    user.Press(VK_RETURN);
    WaitForStep(user, 1);
    Click(user, kNext);
    WaitForStep(user, 2);
    Click(user, kBack);
    WaitForStep(user, 1);
    EXPECT_EQ(Screen().Cursor(), crHandPoint);
    Click(user, kPlain);
    EXPECT_EQ(Screen().Cursor(), crDefault);
    user.Press(VK_RETURN);
    WaitForStep(user, 2);
    Click(user, kNext);
  };
  EXPECT_EQ(Show(L"申报", walk), L"");
  EXPECT_THAT(TakeLog(), IsEmpty());

  // Counted after a first full walk, so that what is created once and kept does not look like a
  // leak.
  const long handles = LiveHandleCount();
  Show(L"申报", walk);
  EXPECT_EQ(LiveHandleCount(), handles);
}

TEST_F(Guide, ALinkEndsItWithItsCodeWhichTheNextGuideDoesNotInherit) {
  Write(Document(L"ZZGZXJ1", Steps(3, L"LinkFunCode='打开'")));
  EXPECT_EQ(Show(L"ZZGZXJ1",
                 [](TUser& user) {
                   WaitForStep(user, 0);
                   Click(user, kNext);
                   // A double click sends two clicks, yet the result must hold the code just once.
                   user.DoubleClick(At(StepWindow(), kLink.x, kLink.y));
                 }),
            L",CheckEd打开");

  // None of these ways out gives a code, and the code of the guide before must not show up again.
  const TScript endings[] = {
      [](TUser& user) { user.Press(VK_ESCAPE); },
      [](TUser& user) { Click(user, kClose); },
      [](TUser& user) {
        Click(user, kPlain);
        user.Press(VK_ESCAPE);
      },
  };
  for (const TScript& end : endings) {
    EXPECT_EQ(Show(L"ZZGZXJ1",
                   [&](TUser& user) {
                     WaitForStep(user, 0);
                     end(user);
                   }),
              L"");
  }
}

TEST_F(Guide, OneLinkGoesToTheCallbackWhichCannotStartASecondGuide) {
  Write(Document(L"m", Steps(2, L"LinkFunCode='2minutesGSSBWY'")));
  std::vector<std::wstring> codes;
  // Runs while the guide is still open. The second ShowGuide must fail with a warning, which the
  // script below closes.
  callback_ = [&](const WideString& code) {
    codes.push_back(code.str());
    WideString result;
    EXPECT_FALSE(UI().ShowGuide(0, "other.xml", "m", {}, result, nullptr));
  };
  EXPECT_EQ(Show(L"m",
                 [](TUser& user) {
                   WaitForStep(user, 0);
                   Click(user, kLink);
                   user.WaitForForm(L"frm_MsgDlgRich");
                   user.Press(VK_ESCAPE);
                   // The link must not have ended the guide: the backdrop's check passes twice,
                   // and the next step can still be reached.
                   CheckTwice(user);
                   Click(user, kNext);
                   WaitForStep(user, 1);
                   Click(user, kClose);
                 }),
            L"");
  EXPECT_THAT(codes, ElementsAre(L"2minutesGSSBWY"));
}

TEST_F(Guide, ShowsOneOfTwoStepsByTheHostsNavigationPanel) {
  Write(Document(L"GZHS", Steps(4)));
  TPanel& panel = main_->Add<TNavPanel>();
  for (const bool compact : {false, true}) {
    // The panel's width stands for its state: 40 is taken as compact, 180 as open.
    panel.SetSize(compact ? 40 : 180, 41);
    Show(L"GZHS", [&](TUser& user) {
      // Four steps are written but three are seen: the second is for the open panel and the third
      // for the compact one.
      for (const int index : {0, compact ? 2 : 1, 3}) {
        WaitForStep(user, index);
        // The last step moves by 140 for the compact panel, from 260 to 120.
        EXPECT_EQ(StepWindow().Left(), compact && index == 3 ? 120 : 260);
        user.Press(VK_RETURN);
      }
    });
  }
}

TEST_F(Guide, TheUpdateGuideIgnoresKeysAndRunsByItselfFromItsThirdStep) {
  Write(Document(L"update", Steps(5, L"StopTime='50'")));
  Show(L"update", [](TUser& user) {
    WaitForStep(user, 0);
    Click(user, kNext);
    // Neither key may move or end this guide, so step 1 must still be on view below.
    user.Press(VK_RETURN);
    user.Press(VK_ESCAPE);
    CheckTwice(user);
    EXPECT_FALSE(Find<TTimer>(StepWindow(), L"TimerStopStep").Enabled());
    EXPECT_EQ(ShownStep(), 1);
    // The third step starts the timer, and the script does nothing more: the remaining steps pass
    // and the guide ends by itself.
    Click(user, kNext);
  });
}

TEST_F(Guide, GoingBackFromAStepWithoutANumberStartsOver) {
  Write(Document(L"m", WideReplace(Steps(2), L"code='2'", L"code='二'")));
  Show(L"m", [](TUser& user) {
    WaitForStep(user, 0);
    // Step 1 has a code that is no integer. Back therefore leaves it on view, the next click shows
    // it again, and one more goes to step 0 where the guide would otherwise have ended.
    for (const TPoint button : {kNext, kBack, kNext}) {
      Click(user, button);
      EXPECT_EQ(ShownStep(), 1);
    }
    Click(user, kNext);
    EXPECT_EQ(ShownStep(), 0);
    Click(user, kClose);
  });
  EXPECT_THAT(TakeLog(), ElementsAre(L"Step节点code属性不是整数"));
}

TEST_F(Guide, AnAuthorRecordsPositionsDragsTheStepAndSwapsItsPicture) {
  Write(Document(L"m", Steps(2), L"Admin='1'"));
  // Opens the backdrop's menu and picks an entry by its place, counted from 1, as the first press
  // of Down selects the first.
  const auto choose = [](TUser& user, int item) {
    user.Click(At(Backdrop(), 500, 400), mbRight);
    for (int i = 0; i < item; ++i) user.Press(VK_DOWN);
    user.Press(VK_RETURN);
  };
  Show(L"m", [&](TUser& user) {
    WaitForStep(user, 0);
    TControl& memo = Find(Backdrop(), L"Memo1");
    EXPECT_EQ(memo.Text(), L"260,140");
    user.Press('A');
    choose(user, 1);
    user.WaitUntil([&] { return memo.Visible(); });
    // With the memo open, the click on the next button only records its point and does not change
    // the step.
    Click(user, kNext);
    EXPECT_EQ(memo.Text(), L"20,20");
    EXPECT_EQ(ShownStep(), 0);

    const TPoint grip = At(StepWindow(), kPlain.x, kPlain.y);
    user.Drag(grip, grip + TPoint(30, 50));
    // The drag moves the window from 260, 140 to 290, 190. Less the main form's corner at 60, 40
    // this is 230, 150, the value that a step's position needs.
    user.WaitUntil([&] { return memo.Text() == L"230,150"; });

    // Gives the file dialog a title by which the script can find its window.
    Find<TOpenDialog>(Backdrop(), L"OpenPictureDialog1").Title = L"图片";
    choose(user, 2);
    user.WaitForWindow(L"图片");
    user.Type(folder_ + L"7.png");
    user.Press(VK_RETURN);
    // The picture is 7.png, but the step is still the first: with the memo closed, the next button
    // leads to step 1.
    WaitForStep(user, 7);

    choose(user, 1);
    user.WaitUntil([&] { return !memo.Visible(); });
    Click(user, kNext);
    EXPECT_EQ(ShownStep(), 1);

    choose(user, 1);
    Click(user, kClose);
    CheckTwice(user);
    // While the memo is open, the close button records a point like the others, and the guide
    // stays until Escape.
    EXPECT_TRUE(Backdrop().Showing());
    user.Click(memo);
    user.Press(VK_ESCAPE);
  });
  // The memo that was left open must not hold the next guide.
  Show(L"m", [](TUser& user) {
    WaitForStep(user, 0);
    Click(user, kClose);
  });
}

TEST_F(Guide, AFileThatCannotBeReadShowsAWarningAndNoBackdrop) {
  // The missing file has to come first, since each later entry writes the file. The last one is
  // well-formed but declares an entity, and it must be refused like a damaged one.
  const std::pair<std::optional<std::wstring>, const char*> files[] = {
      {std::nullopt, "guide-missing"},
      {L"", "guide-empty"},
      {L"这不是 XML", "guide-not-xml"},
      {L"<Guide><Moudles>", nullptr},
      {L"<!DOCTYPE Guide [<!ENTITY e 'm'>]>" + Document(L"&e;", Steps(1)), nullptr},
  };
  for (const auto& [document, picture] : files) {
    if (document) Write(*document);
    WideString result = L"untouched";
    EXPECT_FALSE(ShowNoStep(L"m", result, [&](TUser& user) { Warned(user, picture); }));
    // A failed guide leaves the caller's text alone, unlike one that merely had nothing to show.
    EXPECT_EQ(result, L"untouched");
    EXPECT_THAT(TakeLog(), ElementsAre(document ? StartsWith(L"[TTransparentFrom.InitSteps]")
                                                : StartsWith(L"遮罩配置文件不存在。"),
                                       kFailed));
  }
}

TEST_F(Guide, WithoutAStepToShowThereIsNoBackdrop) {
  // Module names differ by case, so M is not m. A module that is not found or has no steps is no
  // failure: the answer is true and the result is emptied.
  const std::pair<std::wstring, testing::Matcher<std::vector<std::wstring>>> fine[] = {
      {Document(L"M", Steps(1)), IsEmpty()},
      {Document(L"m", L""), IsEmpty()},
  };
  for (const auto& [document, log] : fine) {
    Write(document);
    WideString result = L"untouched";
    EXPECT_TRUE(ShowNoStep(L"m", result));
    EXPECT_EQ(result, L"");
    EXPECT_THAT(TakeLog(), log) << document;
  }

  // Here the file can be read but not used: no module at all, or a value that is no number or no
  // full position. One bad step fails the whole guide, even after a good one.
  const std::pair<std::wstring, testing::Matcher<std::vector<std::wstring>>> failed[] = {
      {L"<Guide/>", ElementsAre(kFailed)},
      {L"<Guide><Moudles> </Moudles></Guide>", ElementsAre(kFailed)},
      {Document(L"m", Steps(1), L"Admin='是'"),
       ElementsAre(StartsWith(L"[TTransparentFrom.InitSteps]"), kFailed)},
      {Document(L"m", Steps(1, L"StopTime='x'")),
       ElementsAre(StartsWith(L"解析配置文件发送异常："), kFailed)},
      {Document(L"m", Steps(1) + L"<S ImagePath='0.png' position='5'/>"),
       ElementsAre(StartsWith(L"解析配置文件发送异常："), kFailed)},
  };
  for (const auto& [document, log] : failed) {
    Write(document);
    WideString result = L"untouched";
    EXPECT_FALSE(ShowNoStep(L"m", result, [this](TUser& user) { Warned(user, nullptr); })) << document;
    EXPECT_EQ(result, L"untouched");
    EXPECT_THAT(TakeLog(), log) << document;
  }
}

TEST_F(Guide, StepsWithoutAPictureAreBlankAndNeedNoMainForm) {
  main_.reset();
  // Three of the five steps have no picture to show: a missing file, no ImagePath, and a file that
  // is no picture.
  const std::wstring steps =
      Steps(1) + L"<S ImagePath='没有.png'/><S/><S ImagePath='guide.xml'/><S ImagePath='1.png'/>";
  // The file is in GBK and says GB2312 in its declaration, so the module's Chinese name is found
  // only if the declaration is followed.
  WriteFileBytes(folder_ + L"guide.xml",
                 ToGbk(L"<?xml version='1.0' encoding='GB2312'?>" + Document(L"申报", steps)));
  Show(L"申报", [](TUser& user) {
    WaitForStep(user, 0);
    // With no main form to add, the position counts from the corner of the screen.
    EXPECT_EQ(StepWindow().BoundsRect().TopLeft(), TPoint(200, 100));
    for (int blank = 0; blank < 3; ++blank) {
      user.Press(VK_RETURN);
      // A blank step keeps its place in the order as a window one pixel wide, and Return goes on
      // from it.
      EXPECT_EQ(StepWindow().Width(), 1);
    }
    user.Press(VK_RETURN);
    WaitForStep(user, 1);
    user.Press(VK_RETURN);
  });
  EXPECT_THAT(TakeLog(), ElementsAre(L"图片文件不存在：" + folder_ + L"没有.png", L"ImagePath节点属性丢失",
                                     L"[TTransparentFrom.ShowStepImage]" + folder_ +
                                         L"guide.xml：The picture is damaged or of an unknown format"));
}

TEST_F(Guide, EmptyArgumentsGiveAWarningAndNoGuide) {
  // A file name of blanks counts as empty. Either argument alone is enough for the warning, and
  // the backdrop is not even created.
  for (const auto& [file, module] : {std::pair(" \t", "m"), std::pair("guide.xml", "")}) {
    WideString result = L"untouched";
    Drive([&] { EXPECT_FALSE(UI().ShowGuide(0, file, module, kBounds, result, nullptr)); },
          [](TUser& user) {
            EXPECT_EQ(Trim(Find(user.WaitForForm(L"frm_MsgDlgRich"), L"lblMsg").Caption()),
                      L"传入参数值为空");
            user.Press(VK_ESCAPE);
          });
    EXPECT_EQ(result, L"untouched");
    EXPECT_EQ(FormNamed(L"AlphaLayerForm"), nullptr);
  }
}

}  // namespace
}  // namespace keelhall

/*
 * Checks what the dialogs have in common: skin colours, owner and window style, dragging, the
 * title line and what is left after unloading. The scripts run while a call into the library is
 * still showing its dialog, and the call returns once the script has closed it. The skin test
 * depends on its order, because it first needs the skin file to be absent and then writes it.
 * Errors that the library logs are compared as whole lists, so an extra message fails as well as a
 * missing one.
 */
#include "DialogTest.h"
#include "controls/XPComboBox.h"
#include "gui/AlphaImage.h"
#include "gui/Application.h"
#include "rtl/Files.h"
#include "support/PartialGlobalAccess.h"
#include "support/TestFolders.h"

namespace keelhall {
namespace {

using BaseForm = TLibraryTest;

TEST_F(BaseForm, TheSkinIsForTwoSystemCodesOnly) {
  const std::wstring file = BinaryPath("SysSkin.ini").wstring();
  const auto expect_skin = [&](const wchar_t* code, bool skinned) {
    SCOPED_TRACE(testing::PrintToString(code));
    // The code is changed before the dialog opens, and each call opens a new one, so no colour is
    // left over from the previous code.
    host_.GlobalAccess->SystemCode = code;
    WideString item;
    Inspect(
        kSelection, [&] { UI().SelectItem(L"题", L"文", L"甲", item); },
        [&](TForm& form) {
          EXPECT_EQ(Find(form, L"lblInfo").Font().Color(), skinned ? 1 : 0x333333);
          EXPECT_EQ(form.Color(), skinned ? 2 : clBtnFace);
          EXPECT_EQ(Find(form, L"lblSysTitle").Font().Color(), skinned ? 3 : 0x333333);
          EXPECT_EQ(Find<TXPComboBox>(form, L"cbxItems").SelectBorderColor(), skinned ? 4 : clGray);
        });
  };

  // Without the file the very code that is skinned further down gets the default colours, and one
  // error that names the path.
  expect_skin(L"KVD7", false);
  EXPECT_THAT(LoggedErrors(),
              testing::ElementsAre(L"TfrmBase.SetXPControls 控件风格配置文件【" + file + L"】不存在！"));

  // Four different values, so that a colour taken from the wrong key shows up in the comparison.
  WriteFileBytes(file,
                 "[SysSkin]\r\ngclSysFontColor=1\r\ngclModuleBackColor=2\r\ngclFormTitleFontColor=3\r\n"
                 "gclXpCmbSelectBorderColor=4\r\n");
  // The file lies in the program's folder, where it would skin the dialogs of later tests too.
  const ScopeExit remove([&] { DeleteFileW(file.c_str()); });
  for (const wchar_t* code : {L"KVD7", L"97"}) expect_skin(code, true);
  // Near misses: the match heeds case, takes no longer code that merely begins with 97, and an
  // empty code is no match.
  for (const wchar_t* code : {L"kvd7", L"970", L""}) expect_skin(code, false);
}

TEST_F(BaseForm, AHostWithoutSystemInformationGetsItsDialogsUnskinned) {
  const auto access = MakeRef<TPartialGlobalAccess>(host_.GlobalAccess);
  access->HasSystemInfo = false;
  host_.Factory->RegisterSingleton(IGlobalAccess::kIID, access);
  WideString item;
  Inspect(
      kSelection, [&] { UI().SelectItem(L"题", L"文", L"甲", item); },
      [&](TForm& form) {
        EXPECT_EQ(Find(form, L"lblInfo").Font().Color(), 0x333333);
        EXPECT_EQ(form.Color(), clBtnFace);
        // The title's colour comes from the skin file whatever went wrong before, and is black without one.
        EXPECT_EQ(Find(form, L"lblSysTitle").Font().Color(), 0);
      });
  Inspect(
      kBox, [&] { UI().ShowInfo(L"文", L""); }, [](TForm&) {});
  // Two dialogs were shown, and each logs the failure once.
  const std::wstring unskinned = L"[TfrmBase.SetXPControls]获取全局系统信息接口失败！";
  EXPECT_THAT(LoggedErrors(), testing::ElementsAre(unskinned, unskinned));
}

TEST_F(BaseForm, ABoxIsAnOrdinaryWindowOfTheMainFormAndIsDraggedByItsTitle) {
  const auto main = Make<TForm>();
  Application().SetMainForm(main.get());
  main->Show();
  With(
      kBox, [&] { UI().ShowInfo(L"文", L""); },
      [&](TUser& user, TForm& box) {
        EXPECT_EQ(GetForegroundWindow(), box.Handle());
        EXPECT_EQ(GetWindow(box.Handle(), GW_OWNER), main->Handle());
        // Both bits are masked and only one is expected, so this also asserts that the box is not
        // topmost.
        EXPECT_EQ(GetWindowLongW(box.Handle(), GWL_EXSTYLE) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW),
                  WS_EX_TOOLWINDOW);
        for (const wchar_t* handle : {L"lblSysTitle", L"pnltitle"}) {
          const TPoint shift(40, 30);
          // Taken before the drag from the box's present place; the second round starts where the
          // first one left the box.
          const TPoint expected = box.BoundsRect().TopLeft() + shift;
          const TPoint start = TScreenArea(Find(box, handle)).Center();
          user.Drag(start, start + shift);
          user.WaitUntil([&] { return box.BoundsRect().TopLeft() == expected; });
        }
        user.Press(VK_RETURN);
      });
  EXPECT_TRUE(main->Active());
}

TEST_F(BaseForm, ATitleWithLineBreaksKeepsToOneLineAboveTheRule) {
  constexpr TColor kRule = 0xE8E4E3;
  // CR LF counts as one break and gives one blank, not two; a lone CR or LF gives one as well. The
  // caption itself keeps its breaks, and only the drawing and the size follow the second text.
  const std::pair<std::wstring, std::wstring> titles[] = {
      {L"申报\r\n结果", L"申报 结果"},
      {L"甲\n乙\n丙", L"甲 乙 丙"},
      {L"甲\r乙", L"甲 乙"},
  };
  for (const auto& [title, shown] : titles) {
    SCOPED_TRACE(testing::PrintToString(shown));
    With(
        kBox, [&] { UI().AskOneButton(title, L"文", L"好"); },
        [&](TUser& user, TForm& box) {
          TControl& label = Find(box, L"lblSysTitle");
          EXPECT_EQ(label.Caption(), title);
          const TSize line = label.Font().TextExtent(shown);
          EXPECT_EQ(label.BoundsRect().Size(), line);

          // On the screen: the text, nothing beneath it, and the bar's bottom rule whole.
          const TScreenArea bar(Find(box, L"pnltitle"));
          const TRect text = label.BoundsRect();
          // The capture is repeated until it matches, since the box may be found before it is
          // painted.
          user.WaitUntil([&] {
            const TAlphaImage image = CaptureScreen(bar);
            const auto color = [&](int x, int y) {
              const TPixel pixel = image.Pixels(y)[x];
              return TColor(RGB(pixel.red, pixel.green, pixel.blue));
            };
            // Over the label's width, one pixel that is not white in the text's line is enough for
            // `drawn`, while `clear` needs every pixel below that line to be white and the whole
            // last row to have the rule's colour. A second line of text, or a label painted over
            // the rule, would break `clear`.
            bool drawn = false;
            bool clear = true;
            for (int x = text.left; x < text.right; ++x) {
              for (int y = text.top; y < text.top + line.cy; ++y) drawn = drawn || color(x, y) != clWhite;
              for (int y = text.top + line.cy; y < bar.Height() - 1; ++y)
                clear = clear && color(x, y) == clWhite;
              clear = clear && color(x, bar.Height() - 1) == kRule;
            }
            return drawn && clear;
          });
          user.Click(Find(box, L"btnLeft"));
        });
  }
}

using DialogLifeCycle = THostTest;

TEST_F(DialogLifeCycle, TwoHundredDialogsLeaveNothingBehind) {
  const auto show_and_unload = [&](int rounds) {
    // Lives inside the lambda, so that each call ends with the library unloaded; the last check
    // relies on it.
    const TLibrary library(host_);
    library.DefaultBaseFuncs()->GetShareData()->SetSuspended(false);
    const Ref<IUIService> ui = library.Create<IUIService>();
    const auto look = [](TForm&) {};
    WideString value;
    while (rounds-- > 0) {
      Inspect(
          kBox, [&] { ui->ConfirmChecked(L"文", L"勾"); }, look);
      With(
          kBox, [&] { ui->ShowError(L"文", L"详情"); }, Presses({VK_TAB, VK_RETURN, VK_ESCAPE}));
      Inspect(
          kLinkBox, [&] { ui->ShowInfo(L"url=文hplSufix=文=a", L""); }, look);
      Inspect(
          kInput, [&] { ui->InputText(L"题", value, L"文", false); }, look);
      Inspect(
          kSelection, [&] { ui->SelectItem(L"题", L"文", L"甲", value); }, look);
    }
  };
  // The runtime keeps the fonts and the like that it makes on first use.
  show_and_unload(1);
  const long handles = LiveHandleCount();
  // 40 rounds of five dialogs are the two hundred. A leak of a single handle per round would
  // already leave the count 40 too high.
  show_and_unload(40);
  EXPECT_EQ(LiveHandleCount(), handles);
  EXPECT_THAT(Screen().Forms(), testing::IsEmpty());
  EXPECT_EQ(GetModuleHandleW(L"Keelhall.dll"), nullptr);
}

}  // namespace
}  // namespace keelhall

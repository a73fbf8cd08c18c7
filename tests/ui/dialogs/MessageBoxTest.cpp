/*
 * Shows message boxes through the library's service or by type, plays a user in front of them, and
 * compares their look, texts and answers with what is expected. The call that shows a box returns
 * its answer only after the script has ended the box, so each test hands over both: the call as an
 * action and the script that acts on the form. A table of boxes feeds one parameterised test,
 * which opens a row's box once to look and escape and once more for each button. The tests after
 * it cover what a table row cannot say: keys, blank texts, text prefixes, check boxes, nested
 * questions and the overwriting of a file.
 */
#include "DialogTest.h"
#include "gui/CheckBox.h"
#include "rtl/Files.h"
#include "ui/f_MsgDlgBox.h"

namespace keelhall {
namespace {

using MessageBoxes = TLibraryTest;

bool IsChecked(TForm& box) { return Find<TCustomCheckBox>(box, L"chk").Checked(); }

// One box and what it must look like and answer. The rows are plain data, so another box is
// covered by another row and no new test code.
struct TBoxCase {
  // Ends up in the test's name through PrintTo, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest demands.
  const char* name;
  // A Boolean answers 1 or 0, and so does an operation without a result: always 0.
  int (*show)(IUIService& ui, bool& checked);
  const wchar_t* title;
  // The one image that may be visible. An empty name equals none of the four images, so it demands
  // that all of them are hidden.
  const wchar_t* icon;
  // Caption and answer of each visible button, in the order in which VisibleButtons gives them.
  // Hidden buttons are not listed.
  std::vector<std::pair<std::wstring, int>> buttons;
  // The answer when Escape ends the box. It may equal a button's, as 0 does for 取消 in Confirm, or
  // no button's, as 2 does in SuccessCheck, whose only button answers 1.
  int closed;
};

// The answers of AskThreeButtons count the buttons that are there: "甲;;丙" gives 丙 the answer 2,
// while Escape still gives 3. A caption in quotes keeps its space, and a list of just two captions
// shows no button at all.
const TBoxCase kBoxCases[] = {
    {"Info",
     [](IUIService& ui, bool&) { return ui.ShowInfo(L"文", L""), 0; },
     L"提示信息",
     L"imgInfo",
     {{L"确定", 0}},
     0},
    {"Error",
     [](IUIService& ui, bool&) { return ui.ShowError(L"文", L""), 0; },
     L"错误信息",
     L"imgError",
     {{L"确定", 0}},
     0},
    {"Warning",
     [](IUIService& ui, bool&) { return ui.ShowWarning(L"文", L""), 0; },
     L"警告信息",
     L"imgWarn",
     {{L"确定", 0}},
     0},
    {"Confirm",
     [](IUIService& ui, bool&) -> int { return ui.Confirm(L"文", L""); },
     L"确认信息",
     L"imgConfirm",
     {{L"确定", 1}, {L"取消", 0}},
     0},
    {"YesNoCancel",
     [](IUIService& ui, bool&) { return ui.AskYesNoCancel(L"文", L""); },
     L"确认信息",
     L"imgConfirm",
     {{L"是", 1}, {L"否", 2}, {L"取消", 3}},
     3},
    {"YesNo",
     [](IUIService& ui, bool&) { return ui.AskYesNo(L"文", L""); },
     L"确认信息",
     L"imgConfirm",
     {{L"是", 1}, {L"否", 2}},
     2},
    {"YesNoCancelCheck",
     [](IUIService& ui, bool& c) { return ui.AskYesNoCancelCheck(L"文", c, L"勾"); },
     L"确认信息",
     L"imgConfirm",
     {{L"是", 1}, {L"否", 2}, {L"取消", 3}},
     3},
    {"YesNoCheck",
     [](IUIService& ui, bool& c) { return ui.AskYesNoCheck(L"文", c, L"勾"); },
     L"确认信息",
     L"imgConfirm",
     {{L"是", 1}, {L"否", 2}},
     2},
    {"SuccessCheck",
     [](IUIService& ui, bool& c) { return ui.ShowSuccessCheck(L"文", c, L"勾"); },
     L"确认信息",
     L"imgConfirm",
     {{L"确定", 1}},
     2},
    {"SuccessCheckTitled",
     [](IUIService& ui, bool& c) { return ui.ShowSuccessCheckTitled(L"题", L"文", c, L"勾"); },
     L"题",
     L"imgConfirm",
     {{L"确定", 1}},
     2},
    {"OpenFolderClose",
     [](IUIService& ui, bool&) { return ui.AskOpenFolderClose(L"文", L""); },
     L"提示信息",
     L"imgConfirm",
     {{L"打开", 1}, {L"打开文件夹", 2}, {L"关闭", 3}},
     3},
    {"ConfirmChecked",
     [](IUIService& ui, bool&) -> int { return ui.ConfirmChecked(L"文", L"勾"); },
     L"确认信息",
     L"imgConfirm",
     {{L"确定", 1}, {L"取消", 0}},
     0},
    {"InfoChecked",
     [](IUIService& ui, bool&) -> int { return ui.InfoChecked(L"文", L"勾"); },
     L"提示信息",
     L"imgConfirm",
     {{L"确定", 1}},
     0},
    {"YesNoConfirmCheck",
     [](IUIService& ui, bool& c) { return ui.AskYesNoConfirmCheck(L"文", c, L"勾", L"问"); },
     L"确认信息",
     L"imgConfirm",
     {{L"是", 1}, {L"否", 2}},
     2},
    {"ThreeButtons",
     [](IUIService& ui, bool&) { return ui.AskThreeButtons(L"题", L"文", L"甲;\"乙 乙\";丙"); },
     L"题",
     L"imgInfo",
     {{L"甲", 1}, {L"乙 乙", 2}, {L"丙", 3}},
     3},
    {"ThreeButtonsWithoutTheSecond",
     [](IUIService& ui, bool&) { return ui.AskThreeButtons(L"题", L"文", L"甲;;丙"); },
     L"题",
     L"imgInfo",
     {{L"甲", 1}, {L"丙", 2}},
     3},
    {"TwoCaptions",
     [](IUIService& ui, bool&) { return ui.AskThreeButtons(L"题", L"文", L"甲;乙"); },
     L"题",
     L"imgInfo",
     {},
     3},
    {"OneButton",
     [](IUIService& ui, bool&) { return ui.AskOneButton(L"题", L"文", L"甲"); },
     L"题",
     L"imgInfo",
     {{L"甲", 1}},
     3},
    // No operation of the service has the next two types, or tells the answer of the last.
    {"Bare", [](IUIService&, bool&) { return ShowMessageByType(mdBare, L"文"); }, L"标题", L"", {}, 2},
    {"Unknown",
     [](IUIService&, bool&) { return ShowMessageByType(TMsgDlgType{255}, L"文"); },
     L"标题",
     L"",
     {},
     2},
    {"InfoByType",
     [](IUIService&, bool&) { return ShowMessageByType(mdInfo, L"文"); },
     L"提示信息",
     L"imgInfo",
     {{L"确定", 1}},
     2},
};

// GoogleTest finds this by the argument's type, and PrintToStringParamName builds the test's name
// from it. Without it the name would come from a dump of the struct, which has characters that a
// test name must not have.
void PrintTo(const TBoxCase& box, std::ostream* out) { *out << box.name; }

class EveryBox : public TLibraryTest, public testing::WithParamInterface<TBoxCase> {
 protected:
  // Shows the row's box once under the script. The start value -1 is expected by no row, so a box
  // that stored no answer fails, and the check box starts clear on each call.
  int Answer(const TFormScript& script) {
    int answer = -1;
    bool checked = false;
    With(
        kBox, [&] { answer = GetParam().show(UI(), checked); }, script);
    return answer;
  }
};

TEST_P(EveryBox, HasItsLookAndItsAnswers) {
  const TBoxCase& expected = GetParam();
  const auto look_and_escape = [&](TUser& user, TForm& box) {
    EXPECT_EQ(TextOf(box, L"lblSysTitle"), expected.title);
    // The label holds the message with two spaces after it; the other tests that read lblMsg
    // expect the same.
    EXPECT_EQ(TextOf(box, L"lblMsg"), L"文  ");
    for (const std::wstring icon : {L"imgConfirm", L"imgError", L"imgInfo", L"imgWarn"})
      EXPECT_EQ(Find(box, icon).Visible(), icon == expected.icon) << icon;
    EXPECT_EQ(VisibleButtons(box).size(), expected.buttons.size());
    user.Press(VK_ESCAPE);
  };
  EXPECT_EQ(Answer(look_and_escape), expected.closed);

  // A click on a button ends the box, so each button gets a box of its own.
  for (size_t place = 0; place < expected.buttons.size(); ++place) {
    const auto click = [&](TUser& user, TForm& box) {
      // A box with fewer buttons than its row makes at() throw instead of reading past the end;
      // the count was only expected above, not required.
      TControl& button = *VisibleButtons(box).at(place);
      EXPECT_EQ(button.Caption(), expected.buttons[place].first);
      // The boxes that want consent open with the button disabled, and it takes a tick in the
      // check box before the click can count.
      if (!button.Enabled()) user.Click(Find(box, L"chk"));
      user.Click(button);
    };
    EXPECT_EQ(Answer(click), expected.buttons[place].second) << "button " << place;
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryBox, testing::ValuesIn(kBoxCases), testing::PrintToStringParamName());

TEST_F(MessageBoxes, AnswerToTheKeyboardAndTheCloseButton) {
  // The first button has the focus: Return answers 1, Tab moves on so that Space answers 2, and
  // two steps to the right reach 3. The close button answers like the third.
  const std::pair<TFormScript, int> cases[] = {
      {Presses({VK_RETURN}), 1},
      {Presses({VK_TAB, VK_SPACE}), 2},
      {Presses({VK_RIGHT, VK_RIGHT, VK_RETURN}), 3},
      {Clicks({L"btnSysClose"}), 3},
  };
  for (const auto& [script, expected] : cases) {
    int answer = 0;
    bool checked = false;
    With(
        kBox, [&] { answer = UI().AskYesNoCancelCheck(L"保存？", checked, L"不再提示"); }, script);
    EXPECT_EQ(answer, expected);
    // Space pressed the focused button and must not have ticked the check box on its way.
    EXPECT_FALSE(checked);
  }
}

TEST_F(MessageBoxes, ABlankNoticeShowsNothingButABlankQuestionDoes) {
  // A message of blanks, or of a written-out \n, counts as blank even when there is a detail. The
  // script is empty, so nobody would close a box that did appear.
  Drive([&] { UI().ShowInfo(L" \\n", L"详情"), UI().ShowWarning(L"", L""), UI().ShowError(L"\t", L""); },
        [](TUser&) {});
  // Nothing is shown here either, and the answer is the one that the button would give.
  EXPECT_EQ(ShowMessageByType(mdError, L"  "), 1);
  With(
      kBox, [&] { EXPECT_TRUE(UI().Confirm(L"", L"")); }, Clicks({L"btnLeft"}));
}

TEST_F(MessageBoxes, ShowTheirTextsAsGiven) {
  struct TCase {
    std::function<void()> show;
    std::wstring message, detail;
  };
  // A written-out \n becomes a line break in some boxes, but ShowWarning keeps it, as all keep \N
  // and ShowInfo keeps a \n in the detail. ShowError cuts the message at the first #3 and takes
  // the rest as detail, so "甲#3乙#3丙" gives "甲" and "乙#3丙". Prefixes such as html= are cut from the
  // detail only, and only in lower case.
  const TCase cases[] = {
      {[&] { UI().ShowInfo(L"甲\\n乙\\N", L"丙\\n"); }, L"甲\r\n乙\\N", L"丙\\n"},
      {[&] { UI().ShowWarning(L"甲\\n乙", L" \r\n"); }, L"甲\\n乙", L""},
      {[&] { UI().AskThreeButtons(L"", L"甲\\n乙#3丙", L""); }, L"甲\r\n乙#3丙", L""},
      {[&] { UI().AskOneButton(L"", L"甲\\n乙", L""); }, L"甲\r\n乙", L""},
      {[&] { UI().ShowError(L"甲#3乙#3丙", L"丁"); }, L"甲", L"乙#3丙"},
      {[&] { UI().ShowError(L"한甲", L"글乙"); }, L"?甲", L"?乙"},
      {[&] { UI().ShowError(L"甲", L"{\\rtf1 {\\b"); }, L"甲", L"{\\rtf1 {\\b"},
      {[&] { UI().ShowError(L"url=甲", L"html=<p>"); }, L"url=甲", L"<p>"},
      {[&] { UI().ShowError(L"甲", L"htmlfile=a.htm"); }, L"甲", L"a.htm"},
      {[&] { UI().ShowError(L"甲#3json={}", L""); }, L"甲", L"{}"},
      {[&] { UI().ShowError(L"URL=甲", L"HTML=乙"); }, L"URL=甲", L"HTML=乙"},
  };
  for (const TCase& each : cases) {
    Inspect(kBox, each.show, [&](TForm& box) {
      EXPECT_EQ(TextOf(box, L"lblMsg"), each.message + L"  ");
      EXPECT_EQ(TextOf(box, L"moInfo"), each.detail);
      // The detail of blanks and a line break counts as none, so its button stays hidden too.
      EXPECT_EQ(Find(box, L"btnDetail").Visible(), !each.detail.empty());
    });
  }
}

TEST_F(MessageBoxes, TheCheckBoxGoesInAndComesBackEvenWhenCancelled) {
  // Starts true so that both directions show: the box must open ticked, and the cleared state must
  // come back although Escape answers 2.
  bool checked = true;
  With(
      kBox, [&] { EXPECT_EQ(UI().AskYesNoCheck(L"备份？", checked, L"不再提示"), 2); },
      [](TUser& user, TForm& box) {
        EXPECT_TRUE(IsChecked(box));
        user.Click(Find(box, L"chk"));
        user.Press(VK_ESCAPE);
      });
  EXPECT_FALSE(checked);
  // A blank caption leaves nothing to tick, so the whole panel of the check box is hidden.
  Inspect(
      kBox, [&] { UI().AskYesNoCheck(L"备份？", checked, L" "); },
      [](TForm& box) { EXPECT_FALSE(Find(box, L"pnlCheck").Visible()); });
}

TEST_F(MessageBoxes, ConsentTakesTheCheckBoxFirst) {
  With(
      kBox, [&] { EXPECT_TRUE(UI().InfoChecked(L"须知", L"已阅读")); },
      [](TUser& user, TForm& box) {
        EXPECT_FALSE(Find(box, L"btnSysClose").Visible());
        // The check box has the focus, and Space toggles it. The button is seen off, on and off
        // again, and the third press leaves the box ticked, so that Tab and Return can then
        // confirm.
        for (const bool enabled : {false, true, false}) {
          EXPECT_EQ(Find(box, L"btnLeft").Enabled(), enabled);
          user.Press(VK_SPACE);
        }
        user.Press(VK_TAB);
        user.Press(VK_RETURN);
      });
  // Without a caption there is no way to consent: the click on btnLeft must not end the box, and
  // the close button, which has to be there in this case, answers false.
  With(
      kBox, [&] { EXPECT_FALSE(UI().InfoChecked(L"须知", L"")); }, Clicks({L"btnLeft", L"btnSysClose"}));
}

TEST_F(MessageBoxes, CheckingCanAskAQuestionOfItsOwn) {
  const auto reply = [](TUser& user, const wchar_t* button) {
    // The question is a second form of the same kind while the first is still open, hence the
    // suffix on its name.
    TForm& question = user.WaitForForm(std::wstring(kBox) + L"_1");
    EXPECT_EQ(TextOf(question, L"lblMsg"), L"真的？  ");
    user.Click(Find(question, button));
  };
  bool checked = false;
  const auto ask = [&] { UI().AskYesNoConfirmCheck(L"删除？", checked, L"连同备份", L"真的？"); };
  With(kBox, ask, [&](TUser& user, TForm& box) {
    for (const bool agree : {false, true}) {
      user.Click(Find(box, L"chk"));
      reply(user, agree ? L"btnLeft" : L"btnRight");
      // The box becomes active again only after the question has closed; reading the check mark or
      // clicking sooner would race with that.
      user.WaitUntil([&] { return box.Active(); });
      EXPECT_EQ(IsChecked(box), agree);
    }
    user.Press(VK_ESCAPE);
  });
  EXPECT_TRUE(checked);

  // A box that starts checked asks before it shows.
  Drive(ask, [&](TUser& user) {
    reply(user, L"btnRight");
    user.Click(Find(user.WaitForForm(kBox), L"btnLeft"));
  });
  EXPECT_FALSE(checked);
}

TEST_F(MessageBoxes, AnExportAsksBeforeItOverwrites) {
  // Answers an action and does not run it, so that the same check can run alone or under a script.
  const auto export_is = [&](bool allowed) {
    return [=, this] { EXPECT_EQ(funcs_->CheckExportFile(L"表.txt"), allowed); };
  };
  // With no file there is nothing to ask, so this runs without a script that could answer a box.
  export_is(true)();
  WriteFileBytes(L"表.txt", "1");
  With(kBox, export_is(true), Clicks({L"btnLeft"}));
  With(kBox, export_is(false), Clicks({L"btnRight"}));

  SetFileAttributesW(L"表.txt", FILE_ATTRIBUTE_READONLY);
  // Consent alone is not enough for a read-only file: a second box tells the reason, and the
  // export is refused.
  With(kBox, export_is(false), [](TUser& user, TForm& question) {
    user.Click(Find(question, L"btnLeft"));
    EXPECT_EQ(TextOf(user.WaitForForm(kBox), L"lblMsg"), L"导出指定的文件是只读文件，请检查！  ");
    user.Press(VK_RETURN);
  });
  // Windows does not delete a file while it is read-only, so the attribute must come off before
  // the test's files can be cleared away.
  SetFileAttributesW(L"表.txt", FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace keelhall

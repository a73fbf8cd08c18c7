// The input, selection, folder and file dialogs.
#include <filesystem>

#include "DialogTest.h"
#include "gui/Application.h"
#include "gui/ComboBox.h"
#include "gui/Edit.h"
#include "rtl/Files.h"
#include "support/DebugOutputCapture.h"
#include "ui/f_FolderDialog.h"
#include "ui/f_SelectDialog.h"

namespace keelhall {
namespace {

using testing::ElementsAre;

using InputDialog = TLibraryTest;
using SelectDialog = TLibraryTest;

TEST_F(InputDialog, TakesATextFromTheKeyboardAlone) {
  for (const bool password : {false, true}) {
    // Differs from the text passed as the third argument, so the check of the edit shows which of
    // the two the dialog starts with.
    WideString value = L"不用";
    With(
        kInput, [&] { EXPECT_TRUE(UI().InputText(L"名称", value, L"原值", password)); },
        [&](TUser& user, TForm& form) {
          EXPECT_EQ(TextOf(form, L"lblSysTitle"), L"名称");
          EXPECT_EQ(TextOf(form, L"edtText"), L"原值");
          EXPECT_EQ(Find<TCustomEdit>(form, L"edtText").Send(EM_GETPASSWORDCHAR), password ? L'*' : 0);
          // Typing replaces the old text instead of adding to it, and the leading blank is kept in
          // the result.
          user.Type(L" 新值1");
          user.Press(VK_RETURN);
          user.Press(VK_RETURN);
        });
    EXPECT_EQ(value, L" 新值1");
  }
}

TEST_F(InputDialog, CancelledItLeavesTheValue) {
  // Once by keyboard alone and once by mouse; both ways must answer false and leave the variable
  // as it was.
  for (const TFormScript& script : {Presses({VK_TAB, VK_TAB, VK_RETURN}), Clicks({L"btnSysClose"})}) {
    WideString value = L"不变";
    With(
        kInput, [&] { EXPECT_FALSE(UI().InputText(L"", value, L"原值", false)); }, script);
    EXPECT_EQ(value, L"不变");
  }
}

TEST_F(SelectDialog, AnswersTheChosenOrTheTypedText) {
  WideString selected;
  // Makes the action for With. The answer is captured by value because the action runs after this
  // lambda has returned, while `selected` is shared by all the calls.
  const auto answers = [&](int answer) {
    return [&, answer] {
      // Commas and blanks both separate items, and quotes hold one together, so this list has four
      // items and the last keeps its blank.
      EXPECT_EQ(UI().SelectItem(L"税种", L"请选择", L"甲,乙 丙,\"丁 丁\"", selected), answer);
    };
  };
  With(kSelection, answers(0), [](TUser& user, TForm& form) {
    EXPECT_EQ(TextOf(form, L"lblSysTitle"), L"税种");
    EXPECT_EQ(TextOf(form, L"lblInfo"), L"请选择");
    EXPECT_EQ(form.BoundsRect().Size(), TSize(419, 202));
    EXPECT_THAT(Find<TComboBox>(form, L"cbxItems").Items(), ElementsAre(L"甲", L"乙", L"丙", L"丁 丁"));
    // Two Downs end on the second item, so nothing is chosen when the dialog opens.
    Presses({VK_DOWN, VK_DOWN, VK_TAB, VK_RETURN})(user, form);
  });
  EXPECT_EQ(selected, L"乙");

  With(kSelection, answers(0), [](TUser& user, TForm& form) {
    // A text that is not in the list is accepted too, and loses the blanks around it.
    user.Type(L" 其他 ");
    user.Click(Find(form, L"btnOk"));
  });
  With(kSelection, answers(-1), Clicks({L"btnCancel"}));
  With(kSelection, answers(-1), Clicks({L"btnSysClose"}));
  // One check for three calls: the typed text came back trimmed, and neither cancelled dialog has
  // changed it.
  EXPECT_EQ(selected, L"其他");
}

TEST_F(SelectDialog, GrowsWithItsTextAndNeverShrinks) {
  WideString selected;
  for (const int lines : {0, 1, 3}) {
    // 3 gives three lines with two breaks between them, and 0 an empty text.
    const std::wstring info = lines ? L"行" + Repeated(L"\r\n行", lines - 1) : L"";
    Inspect(
        kSelection, [&] { UI().SelectItem(L"", info, L"", selected); },
        [&](TForm& form) {
          TControl& label = Find(form, L"lblInfo");
          // The first line is already allowed for, so 0 and 1 lines both give no growth. With a
          // line height of 16, three lines give 32: the form is then 234 high and the button
          // stands at 142.
          const int growth = std::max(lines - 1, 0) * label.Font().TextExtent(L"行").cy;
          EXPECT_EQ(form.Height(), 202 + growth);
          EXPECT_EQ(Find(form, L"btnOk").Top(), 110 + growth);
          EXPECT_LE(label.BoundsRect().bottom, Find(form, L"cbxItems").Top());
        });
  }
}

// Calls the function directly, with no fixture to provide a host. The failure gives the same -1 as
// a cancelled dialog, and only the debug output tells them apart.
TEST(SelectDialogWithoutAHost, AFailureIsNoChoice) {
  const TDebugOutputCapture output;
  WideString selected = L"不变";
  EXPECT_EQ(ShowSelectDialog(L"", L"", L"甲", selected), -1);
  EXPECT_EQ(selected, L"不变");
  EXPECT_THAT(output.Lines(), ElementsAre(testing::StartsWith("[ShowSelectDialog]")));
}

// Gives the system's own dialogs a visible main form as owner and turns on publishing, so that a
// test can compare what the shared data says about a popup with the window on the screen.
class SystemDialogs : public TLibraryTest {
 protected:
  SystemDialogs() {
    Application().SetMainForm(main_.get());
    main_->Show();
    store_->SetSuspended(false);
  }

  // Runs the action, which shows a dialog with the title 选择, and ends that with one of its buttons.
  void End(const std::function<void()>& action, const wchar_t* window_key, int button,
           const std::function<void(TUser&, HWND)>& before = nullptr) {
    // These checks run while the dialog is open: its owner is disabled and the popup view
    // describes it. `before` comes after them and ahead of the click that ends the dialog.
    Drive(action, [&](TUser& user) {
      const HWND dialog = user.WaitForWindow(L"选择");
      EXPECT_FALSE(IsWindowEnabled(main_->Handle()));
      EXPECT_EQ(store_->GetPopupView()->GetName(), window_key);
      EXPECT_EQ(store_->GetPopupView()->GetTitle(), L"选择");
      EXPECT_EQ(store_->GetPopupView()->GetKind(), vkWinForm);
      if (before) before(user, dialog);
      user.Click(GetDlgItem(dialog, button));
    });
    // By now the action has returned, so the main form must be active again and the popup
    // withdrawn.
    EXPECT_TRUE(main_->Active());
    EXPECT_FALSE(store_->GetPopupView()->GetVisible());
  }

  const Owned<TForm> main_ = Make<TForm>();
  const Ref<IShareDataInf> store_ = funcs_->GetShareData();
  const std::wstring here_ = ExpandFileName(L".");
};

TEST_F(SystemDialogs, TheFolderBrowserStartsWhereItIsTold) {
  const std::wstring first = here_ + L"\\甲", second = here_ + L"\\한";
  ASSERT_TRUE(ForceDirectories(first) && ForceDirectories(second));
  // Wine's browser does not recognise a folder whose access time its own reading has just changed.
  for (std::filesystem::path folder : {first, second}) {
    // Goes up from each folder through all its parents and stops at the root, which has no
    // relative part.
    for (; folder.has_relative_path(); folder = folder.parent_path()) ListFolder(folder.wstring());
  }
  struct TCase {
    std::wstring directory, initial, chosen;
  };
  // The variable's own folder is the start when no other is given; the third argument goes before
  // it, and its trailing backslash is gone from the answer. A folder that does not exist gives the
  // current one, which here is also its parent.
  for (const TCase& each :
       {TCase{first, L"", first}, {first, second + L"\\", second}, {here_ + L"\\无", L"", here_}}) {
    WideString folder = each.directory;
    End([&] { EXPECT_TRUE(UI().SelectFolder(folder, L"选择", each.initial)); }, L"frmSelectFile", IDOK);
    EXPECT_EQ(folder, each.chosen);
  }

  // Cancelled, the variable keeps even a text that names no folder.
  WideString folder = L"无";
  End([&] { EXPECT_FALSE(UI().SelectFolder(folder, L"选择", first)); }, L"frmSelectFile", IDCANCEL,
      [](TUser&, HWND dialog) {
        EXPECT_EQ(TScreenArea(dialog).Center(), TPoint(Screen().Width() / 2, Screen().Height() / 2));
      });
  EXPECT_EQ(folder, L"无");
}

TEST_F(SystemDialogs, TheFolderBrowserStandsAtAPointOrByItsOwner) {
  main_->SetBounds(100, 60, 300, 200);
  auto& browser = main_->Add<TFolderDialog>();
  browser.Caption = browser.Title = L"选择";
  browser.DialogX = -5;
  browser.DialogY = 70;
  // By default the browser stands 20 right of and below its owner's corner, so 100, 60 gives 120,
  // 80. At a given point a negative coordinate becomes 0, so -5, 70 gives 0, 70.
  for (const auto& [position, corner] : {std::pair{fdpDefault, TPoint(120, 80)}, {fdpXY, {0, 70}}}) {
    browser.DialogPosition = position;
    End([&] { browser.Execute(); }, L"frmSelectFile", IDCANCEL,
        [&](TUser&, HWND dialog) { EXPECT_EQ(TScreenArea(dialog).TopLeft(), corner); });
  }
}

TEST_F(SystemDialogs, FileNamesChangeOnlyWhenConfirmed) {
  WideString file = here_ + L"\\申报한";
  // The name has no extension, and the one in the last argument is added to the answer.
  End([&] { EXPECT_TRUE(UI().SaveFile(file, L"选择", L"文本|*.txt", L"txt")); }, L"frmSaveFile", IDOK);
  EXPECT_EQ(file, here_ + L"\\申报한.txt");

  WriteFileBytes(here_ + L"\\b.txt", "1");
  // Used in both runs below. In the first the name is typed and then cancelled, which must leave
  // the saved name; in the second the bare name comes back with its full path.
  const auto type_name = [](TUser& user, HWND) { user.Type(L"b.txt"); };
  End([&] { EXPECT_FALSE(UI().OpenFile(file, L"选择", L"文本|*.txt", L"")); }, L"frmOpenFile", IDCANCEL,
      type_name);
  EXPECT_EQ(file, here_ + L"\\申报한.txt");
  End([&] { EXPECT_TRUE(UI().OpenFile(file, L"选择", L"文本|*.txt", L"")); }, L"frmOpenFile", IDOK,
      type_name);
  EXPECT_EQ(file, here_ + L"\\b.txt");
}

}  // namespace
}  // namespace keelhall

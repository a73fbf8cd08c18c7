/*
 * Drives whole forms as a user would, with typed text, key presses and clicks, and checks what
 * reaches the controls. Drive takes a script that acts through TUser; where a modal call must be
 * running meanwhile, that call goes in as the first function. The script waits for a form or
 * window before it sends input to it, since keys sent earlier could land elsewhere. A script also
 * has to close what it opened, or the modal call would not return.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "SampleForm.h"
#include "gui/FileDialogs.h"
#include "host/driver/Driver.h"
#include "rtl/Files.h"

// After <windows.h>.
#include <imm.h>

namespace keelhall {
namespace {

using testing::ElementsAre;

TEST(StandardInput, AFormOverAnotherModalFormIsFilledInByMouseAndKeyboard) {
  const auto outer = Make<TfrmSample>();
  const auto inner = Make<TfrmSample>();
  outer->SetName(L"outer");
  // Opens the second modal form from inside the first one's click handler, so the outer ShowModal
  // is still running while the inner form is filled in.
  outer->lblTitle->OnClick = [&](TObject*) { inner->ShowModal(); };
  inner->rchInfo->SetText(L"只读的说明文字，到了右边会自动换行。");
  std::vector<std::wstring> kinds;
  inner->cbxKind->OnChange = [&](TObject*) { kinds.push_back(inner->cbxKind->Text()); };

  Drive([&] { outer->ShowModal(); },
        [&](TUser& user) {
          user.WaitForForm(L"outer");
          user.Click(*outer->lblTitle);
          user.WaitForForm(L"frmSample");
          // Types seven characters, of which the edit keeps six. No click comes first, so the edit
          // must have the focus when the form opens.
          user.Type(L"张三12345");
          EXPECT_EQ(inner->edtName->Text(), L"张三1234");

          user.Press(VK_TAB);
          EXPECT_EQ(inner->ActiveControl(), inner->cbxKind);
          user.Type(L"税");
          // The box is 200 by 30, so this point lies at its right edge, halfway down, where the
          // drop-down button is.
          user.Click(At(*inner->cbxKind, 192, 15));
          user.WaitUntil([&] { return inner->cbxKind->DroppedDown(); });
          // The y of 80 is 50 pixels below the box, inside the open list; hence the wait before
          // it. Typing and picking report one change each.
          user.Click(At(*inner->cbxKind, 50, 30 + 50));
          EXPECT_THAT(kinds, ElementsAre(L"税", L"印花税"));

          user.Press(VK_TAB);
          user.Press(VK_SPACE);
          EXPECT_TRUE(inner->chkAgree->Checked());
          user.Click(*inner->chkAgree);
          EXPECT_FALSE(inner->chkAgree->Checked());
          user.Press({VK_MENU, 'Y'});
          EXPECT_TRUE(inner->chkAgree->Checked());

          user.Click(*inner->memNote);
          user.Type(L"a");
          user.Press(VK_RETURN);
          // Escape must neither enter a character nor close the form, because the next key still
          // goes to the memo.
          user.Press(VK_ESCAPE);
          user.Type(L"b");
          EXPECT_THAT(inner->memNote->Lines(), ElementsAre(L"one", L"two", L"a", L"b"));

          // The shortcut moves the focus to the edit and selects its content, so the typing
          // replaces the old name instead of adding to it.
          user.Press({VK_MENU, 'N'});
          user.Type(L"李四");
          EXPECT_EQ(inner->edtName->Text(), L"李四");

          user.Click(*inner->imgClose);
          user.WaitForForm(L"outer");
          // The outer form has the same controls, so an empty edit shows that no typed key leaked
          // into it.
          EXPECT_EQ(outer->edtName->Text(), L"");
          user.Click(*outer->imgClose);
        });
}

TEST(StandardInput, AnEditFiltersAndHidesWhatIsTyped) {
  const auto form = Make<TfrmSample>();
  TEdit& edit = *form->edtName;
  edit.ImeMode = imDisable;
  form->Show();
  edit.SetCharCase(ecUpperCase);
  edit.SetPasswordChar(L'#');
  Drive([&](TUser& user) {
    user.Type(L"ab");
    EXPECT_EQ(edit.Send(EM_GETPASSWORDCHAR), L'#');
    // The edit has no input context while it has the focus. After Tab moves on, the same window
    // has one again.
    EXPECT_EQ(ImmGetContext(edit.Handle()), nullptr);
    edit.SetReadOnly(true);
    user.Type(L"c");
    // Text() gives the real characters in upper case and not the password mark, and the letter
    // typed while read-only is missing.
    EXPECT_EQ(edit.Text(), L"AB");
    user.Press(VK_TAB);
    EXPECT_NE(ImmGetContext(edit.Handle()), nullptr);
  });
}

TEST(StandardInput, AComboBoxCanBeFreedByTheKeyThatItHandles) {
  const auto form = Make<TfrmSample>();
  // A weak reference, because the box goes away during the test. The change handler frees it while
  // its own key press is still being handled, so nothing after the handler may touch the box.
  const Weak<TComboBox> box = form->cbxKind;
  int entered = 0;
  box->OnMouseEnter = [&](TObject*) { ++entered; };
  box->OnChange = [&](TObject*) { box->Free(); };
  form->Show();
  Drive([&](TUser& user) {
    user.Click(*box);
    EXPECT_EQ(entered, 1);
    user.Press(VK_DOWN);
    EXPECT_FALSE(box);
  });
}

TEST(StandardInput, FileDialogsAnswerTheChoiceOrLeaveTheNameAlone) {
  const std::wstring folder = IncludeTrailingBackslash(std::filesystem::current_path().wstring());
  const auto behind = Make<TfrmSample>();
  const auto active = Make<TfrmSample>();
  behind->Show();
  active->Show();
  TSaveDialog save;
  save.Title = L"保存";
  save.Filter = L"文本文件(*.txt)|*.txt";
  save.DefaultExt = L".txt";
  // The name has no extension and DefaultExt starts with a dot; the answer must end in .txt with a
  // single dot.
  save.FileName = folder + L"结果";
  Drive([&] { EXPECT_TRUE(save.Execute()); },
        [&](TUser& user) {
          user.WaitForWindow(L"保存");
          // The dialog has to block the other forms too and not just the active one, and must
          // enable them again when it ends.
          EXPECT_FALSE(IsWindowEnabled(behind->Handle()));
          user.Press(VK_RETURN);
        });
  EXPECT_TRUE(IsWindowEnabled(behind->Handle()));
  EXPECT_EQ(save.FileName, folder + L"结果.txt");

  TOpenPictureDialog open;
  open.Title = L"打开";
  // Windows does not allow < or > in a file name. The dialog must open all the same, and
  // cancelling must leave the name untouched.
  open.FileName = L"a<b>.png";
  Drive([&] { EXPECT_FALSE(open.Execute()); },
        [](TUser& user) {
          user.WaitForWindow(L"打开");
          user.Press(VK_ESCAPE);
        });
  EXPECT_EQ(open.FileName, L"a<b>.png");
}

}  // namespace
}  // namespace keelhall

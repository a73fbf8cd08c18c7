/*
 * Checks the size and arrangement of the message boxes, from a short text up to thousands of
 * characters. Fixed sizes are compared as numbers, while whatever depends on a font is computed
 * from the measured width of the text, so the expectations follow the font in use. The tests with
 * very long texts ask only that the box stays on the screen, that its buttons lie within it and
 * that it can still be closed.
 */
#include "DialogTest.h"
#include "gui/RichEdit.h"

namespace keelhall {
namespace {

using BoxLayout = TLibraryTest;

int TextWidth(TControl& control) { return control.Font().TextExtent(control.Caption()).cx; }

TEST_F(BoxLayout, AShortMessageGivesTheSmallestBoxAndALongOneWraps) {
  Inspect(
      kBox, [&] { UI().Confirm(L"A&B&C", L""); },
      [](TForm& box) {
        EXPECT_EQ(box.BoundsRect().Size(), TSize(300, 180));
        EXPECT_EQ(box.Left(), (Screen().Width() - 300) / 2);
        TControl& message = Find(box, L"lblMsg");
        EXPECT_NEAR(message.BoundsRect().Center().y, Find(box, L"imgInfo").BoundsRect().Center().y, 1);
        EXPECT_GE(message.Width(), message.Font().TextExtent(L"A&B&C").cx) << "an ampersand is text";
        EXPECT_EQ(Find(box, L"btnLeft").Left(), 85);
        EXPECT_EQ(Find(box, L"btnRight").Left(), 160);
      });
  // Neither unit holds a blank, so the wrapping must also work where there is no gap between
  // words.
  for (const wchar_t* unit : {L"申报表", L"C:\\path\\"}) {
    Inspect(
        kBox, [&] { UI().Confirm(Repeated(unit, 70), L""); },
        [](TForm& box) {
          const TRect message = Find(box, L"lblMsg").BoundsRect();
          EXPECT_THAT(message.Width(), testing::AllOf(testing::Gt(360), testing::Le(408)));
          // The box follows the message: one whose bottom is at 200 gives a height of 44 + 200 +
          // 10 + 56 = 310.
          EXPECT_EQ(box.BoundsRect().Size(), TSize(message.right + 20, 44 + message.bottom + 10 + 56));
        });
  }
}

TEST_F(BoxLayout, TheDetailPaneOpensAndCloses) {
  With(
      kBox, [&] { UI().ShowError(L"失败", L"原因"); },
      [](TUser& user, TForm& box) {
        // The first click opens the pane and adds 150 to the height, the second takes them away
        // again, so Escape meets a closed pane.
        for (const bool open : {true, false}) {
          user.Click(Find(box, L"btnDetail"));
          EXPECT_EQ(box.Height(), open ? 330 : 180);
          EXPECT_EQ(Find<TWinControl>(box, L"moInfo").Showing(), open);
          EXPECT_EQ(TextOf(box, L"btnDetail"), open ? L"隐藏详细信息" : L"显示详细信息");
        }
        user.Press(VK_ESCAPE);
      });
}

TEST_F(BoxLayout, CustomButtonsAreEquallyWideAndCentred) {
  Inspect(
      kBox, [&] { UI().AskThreeButtons(L"", L"文", L"甲;最长的;丙"); },
      [](TForm& box) {
        // The longest caption sets the width of all three. With a text of 60 the width is 80 and
        // the first button starts at (300 - 240 - 40) / 2 = 10; the others follow at 110 and 210,
        // and the last ends at 290, again 10 from the edge.
        const int width = TextWidth(Find(box, L"btnCenter")) + 20;
        int left = (300 - 3 * width - 40) / 2;
        // The order from the left matters, because `left` moves on by one button and a gap of 20
        // each time.
        for (TControl* button : VisibleButtons(box)) {
          EXPECT_EQ(button->BoundsRect(), Bounds(left, 7, width, 32));
          left += width + 20;
        }
      });
}

TEST_F(BoxLayout, TheBoxWidensRatherThanCutOffAButtonOrACaption) {
  const std::wstring caption = Repeated(L"长", 12);
  const std::function<void()> boxes[] = {
      [&] { UI().Confirm(L"文", L"详情"); },
      [&] { UI().AskOpenFolderClose(L"文", L"详情"); },
      [&] { UI().AskThreeButtons(L"", L"文", L"甲;乙;" + caption); },
      [&] { UI().AskOneButton(L"", L"文", caption + caption); },
      [&] { UI().ConfirmChecked(L"文", caption + caption); },
  };
  for (const auto& show : boxes) {
    Inspect(kBox, show, [](TForm& box) {
      for (TControl* button : VisibleButtons(box)) {
        EXPECT_TRUE(Holds(box, *button)) << button->Caption();
        EXPECT_LT(TextWidth(*button), button->Width());
      }
      TControl& check = Find(box, L"chk");
      // The check box is measured in every one of these boxes, also where the call gives it no
      // text. Its caption and 26 more must fit both its own width and the room up to the box's
      // right edge.
      EXPECT_LT(26 + TextWidth(check), std::min(check.Width(), box.Width() - check.Left()));
    });
  }
}

TEST_F(BoxLayout, AVeryLongMessageScrollsAndTheBoxStaysOnTheScreen) {
  // Many short lines, very many longer ones, and one text without any break, which only wrapping
  // can divide.
  for (const std::wstring& text :
       {Repeated(L"行\r\n", 300), Repeated(L"第某行的证件号码有误。\r\n", 8000), Repeated(L"长", 4500)}) {
    for (const bool links : {false, true}) {
      const auto show = [&] { EXPECT_TRUE(UI().Confirm((links ? L"url=" : L"") + text, L"详情")); };
      With(links ? kLinkBox : kBox, show, [&](TUser& user, TForm& box) {
        auto& message = Find<TRichEdit>(box, links ? L"redtInfo" : L"redtMsg");
        // The full length must arrive, so a limit on the control's text would show here. The
        // prefix that selects the link box is not part of the text.
        EXPECT_EQ(message.Text().size(), text.size());
        // Shift+Tab goes back to the message, so that Ctrl+End scrolls it; a first visible line
        // above 0 proves that it did.
        user.Press({VK_SHIFT, VK_TAB});
        user.Press({VK_CONTROL, VK_END});
        EXPECT_GT(message.Send(EM_GETFIRSTVISIBLELINE), 0);

        EXPECT_TRUE(IsOnScreen(box));
        user.Click(Find(box, L"btnDetail"));
        // Checked again because the open pane makes the box higher.
        EXPECT_TRUE(IsOnScreen(box));
        user.Click(Find(box, L"btnLeft"));
      });
    }
  }
}

TEST_F(BoxLayout, VeryLongTitlesAndCaptionsLeaveEveryButtonWithinReach) {
  const std::wstring text = Repeated(L"长", 5000);
  WideString value;
  bool checked = false;
  const std::pair<const wchar_t*, std::function<void()>> dialogs[] = {
      {kBox, [&] { UI().AskThreeButtons(text, L"文", L"甲;乙;" + text); }},
      {kBox, [&] { UI().ShowSuccessCheckTitled(text, text, checked, text); }},
      {kInput, [&] { UI().InputText(text, value, text, false); }},
      {kSelection, [&] { UI().SelectItem(text, text, text, value); }},
  };
  for (const auto& [name, show] : dialogs) {
    With(name, show, [](TUser& user, TForm& form) {
      EXPECT_TRUE(IsOnScreen(form));
      for (TComponent* component : form.Components()) {
        auto* button = dynamic_cast<TControl*>(component);
        if (!button || !button->Visible() || !button->Name().starts_with(L"btn")) continue;
        EXPECT_TRUE(Holds(form, *button)) << button->Name();
      }
      // A title that ran on under the close button would be the likeliest thing to hide it, and
      // that button ends the dialog below.
      EXPECT_LT(Find(form, L"lblSysTitle").BoundsRect().right, Find(form, L"btnSysClose").Left());
      user.Click(Find(form, L"btnSysClose"));
    });
  }
}

}  // namespace
}  // namespace keelhall

/*
 * Tests the wait window through its ISplashView interface and reads the results off the form and
 * label behind it. The fixture fetches the view first and then looks both up by name. NextLine
 * fires the refresh timer's handler directly, so a test steps the dots without waiting; Drive and
 * Post serve where messages have to run.
 */
#include "ViewTest.h"
#include "gui/Label.h"

namespace keelhall {
namespace {

class SplashView : public TViewTest {
 protected:
  std::wstring NextLine() {
    Tick(form_);
    return label_.Caption();
  }

  // Must stay the first member: FormOf throws when no form has the caption. The two references
  // below dangle once the view is released, so the release tests look only at a Weak to the form.
  Ref<ISplashView> view_ = library_.Create<IUIService>()->GetSplashView();
  TForm& form_ = FormOf(L"等待");
  TControl& label_ = Find(form_, L"lblText");
};

TEST_F(SplashView, AppearsLateAndNotAtAllForShortWork) {
  view_->ShowText(L"请稍候");
  EXPECT_FALSE(MainEnabled());
  view_->Hide();
  EXPECT_TRUE(main_->Focused());
  EXPECT_FALSE(Find<TTimer>(form_, L"tmFormShow").Enabled());
  EXPECT_FALSE(form_.Visible());

  view_->Show();
  // Shows are counted, so the first Hide below leaves the window up and the second takes it down.
  view_->Show();
  EXPECT_FALSE(form_.Visible());
  Drive([&](TUser& user) { user.WaitUntil([&] { return label_.Caption().starts_with(L"请稍候."); }); });
  view_->Hide();
  EXPECT_TRUE(IsWindowVisible(form_.Handle()));
  view_->Hide();
  EXPECT_FALSE(IsWindowVisible(form_.Handle()));
  EXPECT_FALSE(RefreshTimer(form_).Enabled());
}

TEST_F(SplashView, DotsResumeWhereTheyStood) {
  view_->SetText(L" \t甲\r\n");
  EXPECT_EQ(view_->GetText(), L"甲");
  EXPECT_EQ(label_.Caption(), L"");
  EXPECT_EQ(NextLine(), L"甲");
  EXPECT_EQ(NextLine(), L"甲.");
  view_->SetAnimate(false);
  EXPECT_EQ(NextLine(), L"甲");
  view_->SetAnimate(true);
  // The dots run 0, 1, 2, 3 and start over. The tick without animation did not advance them, so
  // two follow here, and ClearText goes on with three.
  EXPECT_EQ(NextLine(), L"甲..");
  view_->ClearText();
  EXPECT_EQ(NextLine(), L"...");
  EXPECT_EQ(NextLine(), L"");
}

TEST_F(SplashView, GrowsToItsTextUpToTheWorkAreaAndNeverShrinks) {
  const TFont& font = label_.Font();
  view_->SetText(L"甲");
  EXPECT_EQ(form_.BoundsRect().Size(), TSize(250, 70));
  EXPECT_EQ(label_.BoundsRect().Size(), TSize(230, 50));

  const std::wstring line(30, L'税');
  // Each kind of break counts once, which gives four lines; with both long ones wrapped, the box
  // is six lines high.
  view_->SetText(line + L"\n乙\r\n丙\r" + line);
  // The box grows by all but 60 pixels of the longest line, so each long line wraps once.
  const TSize grown(20 + font.TextExtent(line + L"...").cx - 60, 20 + 6 * (font.TextExtent(L"bp").cy + 4));
  EXPECT_EQ(form_.BoundsRect().Size(), grown);
  view_->SetText(L"甲");
  EXPECT_EQ(form_.BoundsRect().Size(), grown);

  view_->SetText(std::wstring(500, L'税') + std::wstring(200, L'\n') + L"完");
  const TRect area = Screen().WorkAreaAt(form_.BoundsRect().Center());
  EXPECT_EQ(form_.BoundsRect().Size(), TSize(area.Width() - 20, area.Height() - 20));
}

// A text without line breaks wraps as well: the box grows to the lines that the label draws, and where the
// work area can't hold them, shows their start.
TEST_F(SplashView, GrowsToTheLinesOfATextWithoutBreaksAndShowsTheStartOfOneTooLong) {
  auto& label = dynamic_cast<TLabel&>(label_);
  const auto drawn_height = [&](const std::wstring& text) {
    return label.Font()
        .MeasureText(text, DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX, label.ClientWidth())
        .cy;
  };
  const std::wstring wraps(300, L'税');
  view_->SetText(wraps);
  // Proves that the text wrapped, or the check on the height would show nothing.
  EXPECT_GT(drawn_height(wraps + L"..."), 3 * label.Font().TextExtent(L"bp").cy);
  EXPECT_LE(drawn_height(wraps + L"..."), label.ClientHeight());
  EXPECT_EQ(label.Layout(), tlCenter);

  std::wstring sentences;
  // More than the largest work area holds.
  for (int number = 1; sentences.size() < 15000; ++number)
    sentences += L"这是第" + std::to_wstring(number) + L"句话。";
  view_->SetText(sentences);
  const TRect area = Screen().WorkAreaAt(form_.BoundsRect().Center());
  EXPECT_EQ(form_.BoundsRect().Size(), TSize(area.Width() - 20, area.Height() - 20));
  // Centred, a text taller than the label would lose its first lines.
  EXPECT_EQ(label.Layout(), tlTop);
}

TEST_F(SplashView, HandlerMayReleaseItInsideShowText) {
  const Weak<TForm> form = &form_;
  Post([&] { view_ = nullptr; });
  // Processes the posted message, so the view goes while its own method is still running.
  view_->ShowText(L"甲");
  EXPECT_FALSE(form);
  EXPECT_TRUE(MainEnabled());
}

TEST_F(SplashView, HandlerMayReleaseItInsideATick) {
  const Weak<TForm> form = &form_;
  view_->Show();
  Post([&] { view_ = nullptr; });
  // Tick calls a copy of the timer's event, which outlives the form freed during the call.
  Tick(form_);
  EXPECT_FALSE(form);
  EXPECT_TRUE(MainEnabled());
}

}  // namespace
}  // namespace keelhall

#include "ViewTest.h"
#include "ui/f_ProgressForm.h"

namespace keelhall {
namespace {

class ProgressView : public TViewTest {
 protected:
  TSBProgressBar& Bar(int row = 0) { return Find<TSBProgressBar>(form_, L"pbBar" + std::to_wstring(row)); }
  std::wstring Line(int row = 0) { return Find(form_, L"lblPrompt" + std::to_wstring(row)).Caption(); }

  // From here on only the test ticks.
  void ShowStill() {
    RefreshTimer(form_).SetInterval(1'000'000);
    view_->Show();
  }

  std::wstring LineAfter(int ticks, int position) {
    while (--ticks > 0) Tick(form_);
    view_->SetPosition(position);
    Tick(form_);
    return Line();
  }

  // Not the fixture's service, so that a test can release the view for good.
  Ref<IProgressView> view_ = library_.Create<IUIService>()->GetProgressView();
  TForm& form_ = FormOf(L"进度");
};

TEST_F(ProgressView, ServiceKeepsOneViewOfEachKind) {
  EXPECT_EQ(UI().GetProgressView(), UI().GetProgressView());
  EXPECT_EQ(UI().GetSplashView(), UI().GetSplashView());
  EXPECT_EQ(UI().GetResultListView(), UI().GetResultListView());
  EXPECT_NE(UI().GetProgressView(), view_);
  EXPECT_TRUE(view_.As<IBusinessObject>());
}

TEST_F(ProgressView, RowsStackInOrderAndResetKeepsTheFirstOnesLook) {
  EXPECT_EQ(form_.BoundsRect().Size(), TSize(400, 120));
  EXPECT_EQ(view_->GetBarColor(0), TColor{0xBE7F44});
  view_->SetBarColor(0, clRed);
  view_->SetPercentage(0, false);
  view_->SetPosTextPrefix(0, L"第");
  view_->SetPosTextSuffix(0, L"份😀");
  view_->SetPrompt(L"甲");
  view_->SetMin(3);
  view_->SetMax(7);
  view_->SetPosition(5);
  EXPECT_EQ(view_->AddRow(), 1);
  ShowStill();
  EXPECT_EQ(view_->AddRow(), 2);
  EXPECT_EQ(view_->GetCurrentRow(), 2);
  EXPECT_EQ(view_->GetMax(), 100);
  EXPECT_TRUE(view_->GetPercentage(2));
  EXPECT_EQ(form_.Height(), 230);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(TRect(form_.ScreenToClient(Bar(row).ClientOrigin()), Bar(row).ClientRect().Size()),
              Bounds(10, 79 + 55 * row, 380, 20));
  view_->SetCurrentRow(0);
  EXPECT_EQ(std::tuple(view_->GetMin(), view_->GetPosition(), view_->GetMax()), std::tuple(3, 5, 7));

  view_->Reset();
  EXPECT_EQ(view_->GetRowCount(), 1);
  EXPECT_EQ(form_.Height(), 120);
  EXPECT_EQ(std::tuple(view_->GetMin(), view_->GetPosition(), view_->GetMax()), std::tuple(0, 0, 100));
  EXPECT_EQ(view_->GetPrompt(), L"");
  EXPECT_EQ(view_->GetBarColor(0), clRed);
  EXPECT_FALSE(view_->GetPercentage(0));
  EXPECT_EQ(view_->GetPosTextPrefix(0), L"第");
  EXPECT_EQ(view_->GetPosTextSuffix(0), L"份??");
  EXPECT_EQ(view_->AddRow(), 1);
}

// Wherever it stands among rows that the work area can't hold.
TEST_F(ProgressView, TheRowThatMovesStaysInSight) {
  const TRect area = Screen().WorkAreaAt(form_.BoundsRect().Center());
  const int rows = area.Height() / 55 + 3;
  for (int row = 1; row < rows; ++row) view_->AddRow();
  ShowStill();
  const TScreenArea client = Find(form_, L"pnlClient");
  const auto in_sight = [&](std::wstring_view name) {
    const TScreenArea control = Find(form_, name);
    return client.Contains(control.TopLeft()) && client.Contains(control.BottomRight() - TPoint(1, 1));
  };
  for (const int row : {rows - 1, 0, rows / 2, rows - 2, 1}) {
    view_->SetCurrentRow(row);
    view_->SetPosition(row + 1);
    Tick(form_);
    EXPECT_EQ(Bar(row).Progress(), row + 1);
    EXPECT_TRUE(in_sight(L"pbBar" + std::to_wstring(row))) << row;
    EXPECT_TRUE(in_sight(L"lblPrompt" + std::to_wstring(row))) << row;
  }
}

TEST_F(ProgressView, RowsAddedWhileItShowsKeepItInsideTheWorkArea) {
  view_->Start(L"甲", 10, L"");
  const TRect area = Screen().WorkAreaAt(form_.BoundsRect().Center());
  const int left = form_.Left();
  for (int row = 1; row < 10; ++row) view_->AddRow();
  EXPECT_EQ(std::tuple(form_.Left(), form_.Top(), form_.Width(), form_.Height()),
            std::tuple(left, area.bottom - 615, 400, 615));
  EXPECT_EQ(Bar(9).ClientOrigin().y + Bar(9).Height(), area.bottom - 21);

  // Where the rows cannot all fit, the window fills the work area and its title stays in reach; what it
  // leaves out are the last rows, and Reset brings back the one row's height.
  for (int row = 10; row < 30; ++row) view_->AddRow();
  EXPECT_EQ(std::tuple(form_.Top(), form_.Height()), std::tuple(area.top, area.Height()));
  view_->Reset();
  EXPECT_EQ(form_.Height(), 120);
}

TEST_F(ProgressView, RowsThatDoNotExistAreIgnored) {
  for (const int row : {-1, 1, INT_MAX}) {
    view_->SetCurrentRow(row);
    view_->SetPosition(5);
    view_->SetPrompt(L"甲");
    view_->SetMin(1);
    view_->SetMax(9);
    view_->PushRange(10, 20);
    view_->PopRange();
    view_->SetShowTimeLeft(!view_->GetShowTimeLeft());
    view_->SetBarColor(row, clRed);
    view_->SetPercentage(row, true);
    view_->SetPosTextPrefix(row, L"<");
    view_->SetPosTextSuffix(row, L">");
    EXPECT_EQ(view_->GetCurrentRow(), row);
    EXPECT_EQ(std::tuple(view_->GetMin(), view_->GetPosition(), view_->GetMax()), std::tuple(0, 0, 0));
    EXPECT_EQ(view_->GetBarColor(row), TColor{0});
    EXPECT_FALSE(view_->GetPercentage(row));
    EXPECT_EQ(
        view_->GetPrompt().str() + view_->GetPosTextPrefix(row).str() + view_->GetPosTextSuffix(row).str(),
        L"");
  }
  view_->SetCurrentRow(0);
  EXPECT_EQ(std::tuple(view_->GetMin(), view_->GetPosition(), view_->GetMax()), std::tuple(0, 0, 100));
  EXPECT_TRUE(view_->GetShowTimeLeft());
}

TEST_F(ProgressView, TimerPaintsWhatWasStored) {
  view_->Start(L"正在上传", 200, L"申报");
  EXPECT_EQ(Find(form_, L"lblSysTitle").Caption(), L"申报");
  EXPECT_EQ(view_->GetCaption(), L"进度");
  EXPECT_FALSE(Find(form_, L"btnSysClose").Visible());
  view_->SetPosition(100);
  EXPECT_EQ(Bar().Progress(), 0);
  Drive([&](TUser& user) {
    user.WaitForPixel(At(Bar(), 150, 5), 0xBE7F44);
    user.WaitForPixel(At(Bar(), 230, 5), clWhite);
    // Behind the prompt too, although the test program has a theme.
    user.WaitForPixel(At(Bar(), 370, -10), clWhite);
    user.WaitUntil([&] { return Line() == L"正在上传..."; });
  });
  ShowStill();
  EXPECT_EQ(Bar().Progress(), 0) << "every Show empties the bars until the next tick";
  EXPECT_EQ(view_->GetPosition(), 100);
}

TEST_F(ProgressView, RangesNest) {
  const auto percent_at = [&](int position) {
    LineAfter(1, position);
    return Bar().Percent();
  };
  view_->SetMax(8);
  view_->PushRange(60, 40);
  EXPECT_EQ(percent_at(2), 25);
  view_->PushRange(50, 100);
  EXPECT_EQ(percent_at(0), 50);
  EXPECT_EQ(percent_at(50), 75);
  view_->SetMax(0);
  EXPECT_EQ(percent_at(50), 50);
  view_->PopRange();
  EXPECT_EQ(view_->GetPosition(), 8);
  view_->PopRange();
  EXPECT_EQ(percent_at(4), 50);
}

TEST_F(ProgressView, DotsRunUntilSwitchedOff) {
  view_->SetPrompt(L"甲");
  for (const wchar_t* line : {L"甲", L"甲.", L"甲..", L"甲...", L"甲", L"甲."})
    EXPECT_EQ(LineAfter(1, 0), line);
  view_->SetAnimate(false);
  EXPECT_EQ(LineAfter(1, 0), L"甲");
  EXPECT_EQ(LineAfter(2, 0), L"甲");
}

TEST_F(ProgressView, EstimatesTimeFromTheLastMove) {
  view_->SetAnimate(false);
  view_->SetShowTimeLeft(true);
  ShowStill();
  const struct {
    int interval, ticks, position;
    const wchar_t* line;
  } steps[] = {
      {100, 1, 0, L"(正在估算时间)"},       {100, 1, 15, L"(剩余[1]秒)"},
      {100, 3, 20, L"(剩余[4]秒)"},         {100, 1, 20, L"(剩余[4]秒)"},
      {100, 1, 10, L"(剩余[4]秒)"},         {10'000, 1, 40, L"(剩余[1]分钟)"},
      {61'000, 1, 41, L"(剩余[59]分钟)"},   {125'000, 1, 42, L"(剩余[2]小时)"},
      {60'000'000, 1, 43, L"(剩余[39]天)"}, {100, 1, 100, L"(剩余[0]秒)"},
  };
  for (const auto& step : steps) {
    RefreshTimer(form_).SetInterval(step.interval);
    EXPECT_EQ(LineAfter(step.ticks, step.position), step.line) << step.position;
  }
  view_->SetMin(200);
  EXPECT_EQ(LineAfter(1, 100), L"");
}

TEST_F(ProgressView, BorderAddsHeightAndLeavesASizingEdge) {
  view_->SetHasBorder(false);
  EXPECT_EQ(form_.Height(), 120);
  view_->SetHasBorder(true);
  EXPECT_TRUE(view_->GetHasBorder());
  EXPECT_EQ(form_.Height(), 145);
  view_->SetHasBorder(false);
  EXPECT_EQ(form_.Height(), 120);
  EXPECT_EQ(GetWindowLongW(form_.Handle(), GWL_STYLE) & (WS_THICKFRAME | WS_CAPTION), WS_THICKFRAME);
  view_->SetStayOnTop(true);
  EXPECT_FALSE(view_->GetStayOnTop());
}

TEST_F(ProgressView, HandlerMayResetOrReleaseInsideATick) {
  view_->AddRow();
  ShowStill();
  Post([&] { view_->Reset(); });
  Tick(form_);
  EXPECT_EQ(view_->GetRowCount(), 1);
  EXPECT_TRUE(RefreshTimer(form_).Enabled());

  const Weak<TForm> form = &form_;
  Post([&] { view_ = nullptr; });
  Tick(form_);
  EXPECT_FALSE(form);
  EXPECT_TRUE(MainEnabled());
}

TEST_F(ProgressView, HandlerMayHideOrReleaseInsideShow) {
  Post([&] { view_->Hide(); });
  view_->Show();
  EXPECT_FALSE(view_->IsShowing());
  EXPECT_TRUE(MainEnabled());

  const Weak<TForm> form = &form_;
  Post([&] { view_ = nullptr; });
  view_->Start(L"甲", 1, L"");
  EXPECT_FALSE(form);
  EXPECT_TRUE(MainEnabled());
}

TEST_F(ProgressView, FormWithAnOwnerDisablesItAndHasItsOwnFontsAndGradient) {
  const auto owner = Make<TForm>();
  TProgressForm progress(owner.get());
  TFont font;
  font.SetHeight(-20);
  progress.SetPromptFont(0, font);
  progress.SetPromptFont(1, font);
  EXPECT_EQ(progress.GetPromptFont(0)->Height(), -20);
  EXPECT_EQ(progress.GetPromptFont(1), nullptr);
  progress.SetGradientStart(clRed);
  progress.SetGradientStop(clBlue);
  EXPECT_EQ(std::pair(progress.GetGradientStart(), progress.GetGradientStop()), std::pair(clRed, clBlue));

  progress.Show();
  EXPECT_FALSE(owner->Enabled());
  EXPECT_TRUE(MainEnabled());
  progress.Hide();
  EXPECT_TRUE(owner->Enabled());
}

}  // namespace
}  // namespace keelhall

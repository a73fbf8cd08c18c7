#include "InputFixture.h"
#include "controls/NVAEdit.h"
#include "gui/GdiPlus.h"
#include "gui/Screen.h"
#include "rtl/FormatSettings.h"
#include "rtl/Text.h"
#include "support/TestFolders.h"

// After <windows.h>.
#include <imm.h>

#include <optional>

namespace keelhall {
namespace {

TRect WindowRect(TWinControl& control) { return TScreenArea(control.Handle()); }

class Edit : public TInputFixture {
 protected:
  void MakeNumeric(TInputStyle style, int decimals, long double value) {
    edit_.SetInputStyle(style);
    edit_.SetDecimalLength(decimals);
    edit_.SetValue(value);
  }

  void Copy(const std::wstring& text) {
    elsewhere_.SetText(text);
    elsewhere_.SelectAll();
    elsewhere_.Send(WM_COPY);
  }

  TControlMsgHint& WaitForBalloon(TUser& user) {
    user.WaitUntil([&] { return edit_.Balloon() && IsWindowVisible(edit_.Balloon()->Handle()); });
    return *edit_.Balloon();
  }

  TNVAEdit& edit_ = Put<TNVAEdit>(Bounds(10, 100, 200, 32));
};

TEST_F(Edit, ShowsTheBareNumberOnlyWhileFocused) {
  edit_.SetValue(5);
  EXPECT_EQ(edit_.Value(), 0);
  MakeNumeric(ISPercent, 2, 12.5);
  EXPECT_EQ(edit_.Text(), L"12.50%");
  Drive([&](TUser& user) {
    user.Press(VK_TAB);
    EXPECT_EQ(edit_.SelText(), L"12.50");
    user.Press(VK_END);
    user.Type(L"3");
    EXPECT_EQ(edit_.Value(), 12.503L);
    edit_.OnChange = [](TObject*) { ADD_FAILURE() << "Reformatting is no change"; };
    user.Press(VK_RETURN);
    user.WaitUntil([&] { return elsewhere_.Focused(); });
  });
  EXPECT_EQ(edit_.Text(), L"12.50%");
  EXPECT_EQ(edit_.Value(), 12.5);
  ASSERT_TRUE(std::exchange(edit_.OnChange, nullptr));
  edit_.SetInputStyle(ISText);
  EXPECT_EQ(edit_.Text(), L"");
}

TEST_F(Edit, ReformatsWhenTheFocusLeaves) {
  const struct {
    TInputStyle style;
    const wchar_t *entered, *shown;
    long double value;
  } cases[] = {
      {IsCurrency, L"", L"￥0.00", 0},
      {IsCurrency, L"abc", L"￥0.00", 0},
      {IsCurrency, L"1234567890123.456", L"￥1234567890123.46", 1234567890123.46L},
      // More digits than a double holds.
      {IsCurrency, L"99999999999999.99", L"￥99999999999999.99", 99999999999999.99L},
      {ISNumber, L"9007199254740993", L"9007199254740993.00", 9007199254740993.0L},
      // What SetValue leaves in an edit that has the focus.
      {IsCurrency, L"￥8.00", L"￥8.00", 8},
      {ISPercent, L"3.00%", L"3.00%", 3},
      {ISNumber, L"2.675", L"2.68", 2.68L},
      {ISNumber, L"abc", L"abc", 0},
      {ISNumber, L"1e99999", L"1e99999", 0},
      {IsFloat, L"-.5", L"-0.50", -0.5},
  };
  for (const auto& c : cases) {
    MakeNumeric(c.style, 2, 1);
    edit_.SetFocus();
    edit_.SetText(c.entered);
    elsewhere_.SetFocus();
    EXPECT_EQ(edit_.Text(), c.shown);
    EXPECT_EQ(edit_.Value(), c.value) << c.entered;
  }
}

// Typed digits past a double's precision stay, even where the value they give is also a double, which a
// host's value would stand for.
TEST_F(Edit, KeepsTheDigitsOfATypedAmount) {
  const struct {
    int decimals;
    const wchar_t* typed;
    long double value;
  } cases[] = {{2, L"900000000000000.25", 900000000000000.25L},
               {3, L"70368744177664.125", 70368744177664.125L}};
  for (const auto& c : cases) {
    MakeNumeric(ISNumber, c.decimals, 0);
    Drive([&](TUser& user) {
      user.Press(VK_TAB);
      user.Type(c.typed);
      user.Press(VK_RETURN);
      user.WaitUntil([&] { return elsewhere_.Focused(); });
    });
    EXPECT_EQ(edit_.Text(), c.typed);
    EXPECT_EQ(edit_.Value(), c.value) << c.typed;
  }
  MakeNumeric(ISNumber, 4, 7804810387245.347);
  EXPECT_EQ(edit_.Text(), L"7804810387245.3470");
}

// Where the host's locale writes numbers with a comma.
class EditUnderACommaLocale : public Edit {
 protected:
  EditUnderACommaLocale() {
    FormatSettings().DecimalSeparator = L',';
    FormatSettings().ThousandSeparator = L'.';
  }
  ~EditUnderACommaLocale() override { FormatSettings() = saved_; }

  const TFormatSettings saved_ = FormatSettings();
};

TEST_F(EditUnderACommaLocale, StillWritesAndReadsAPoint) {
  MakeNumeric(ISPercent, 2, 3.25);
  EXPECT_EQ(edit_.Text(), L"3.25%");
  Drive([&](TUser& user) {
    user.Press(VK_TAB);
    EXPECT_EQ(edit_.SelText(), L"3.25");
    // The locale's separator is no key of a number here.
    user.Type(L"1,2.5");
    EXPECT_EQ(edit_.Text(), L"12.5");
    EXPECT_EQ(edit_.Value(), 12.5);
    user.Press(VK_RETURN);
    user.WaitUntil([&] { return elsewhere_.Focused(); });
  });
  EXPECT_EQ(edit_.Text(), L"12.50%");
  EXPECT_EQ(edit_.Value(), 12.5);
}

TEST_F(Edit, FiltersKeysAndPasting) {
  Drive([&](TUser& user) {
    for (const auto& [style, kept] :
         {std::pair(ISText, L"-1a.2.-3"), {ISNumber, L"1.23"}, {IsCurrency, L"1.23"}, {IsFloat, L"-1.23"}}) {
      edit_.SetInputStyle(style);
      edit_.SetFocus();
      edit_.Clear();
      user.Type(L"-1a.2.-3");
      EXPECT_EQ(edit_.Text(), kept);
    }
    for (const wchar_t* pasted : {L"1a", L"-5", L".5", L"45"}) {
      Copy(pasted);
      user.Press({VK_CONTROL, 'V'});
    }
    EXPECT_EQ(edit_.Text(), L"-1.2345");

    edit_.SelectAll();
    user.Type(L"-5");
    EXPECT_EQ(edit_.Value(), -5);

    edit_.SetInputStyle(ISNumber);
    edit_.Clear();
    Copy(L"abc");
    user.Press({VK_CONTROL, 'V'});
    EXPECT_EQ(edit_.Text(), L"abc");
  });
}

TEST_F(Edit, OnlyTheFirstClickSelectsAll) {
  edit_.SetText(L"abc");
  Drive([&](TUser& user) {
    for (const int selected : {3, 0}) {
      user.Click(edit_);
      EXPECT_EQ(edit_.SelLength(), selected);
    }
    user.Click(elsewhere_);
    user.Click(edit_);
    EXPECT_EQ(edit_.SelLength(), 3);
  });
}

TEST_F(Edit, OnlyTextHasAContextMenu) {
  std::vector<TInputStyle> asked;
  edit_.OnContextPopup = [&](TObject*, TPoint, bool& handled) {
    asked.push_back(edit_.InputStyle());
    handled = true;
  };
  Drive([&](TUser& user) {
    for (const TInputStyle style : {ISNumber, ISText}) {
      edit_.SetInputStyle(style);
      user.Click(edit_, mbRight);
    }
  });
  EXPECT_THAT(asked, testing::ElementsAre(ISText));
}

TEST_F(Edit, ItsFrameShowsItsState) {
  // Both rings, and the field.
  const auto colors = [&] {
    return std::vector<TColor>{PixelOf(edit_, 99, 0), PixelOf(edit_, 99, 1), PixelOf(edit_, 99, 2)};
  };
  using TColors = std::vector<TColor>;
  for (const wchar_t password : {L'\0', L'*'}) {
    edit_.SetPasswordChar(password);
    EXPECT_EQ(colors(), (TColors{0xF9F8F8, 0xE8E4E3, clWhite}));
    Drive([&](TUser& user) {
      user.Click(At(edit_, 40, 4));
      user.Type(L"typing leaves the frame whole");
      user.MoveMouse(kAway);
    });
    EXPECT_EQ(colors(), (TColors{0xFBD3BB, 0xF48542, clWhite}));
    EXPECT_EQ(PixelOf(edit_, 99, 31), 0xFBD3BBu);
    edit_.SetCustomedHintText(L"错误");
    EXPECT_EQ(colors(), (TColors{0x9CA6FE, 0x4155FC, clWhite}));
    edit_.SetReadOnly(true);
    EXPECT_EQ(colors(), (TColors{0xF9F8F8, 0xE8E4E3, 0xF5F2F0}));
    edit_.SetReadOnly(false);
    edit_.SetCustomedHintText(L"");
    elsewhere_.SetFocus();
  }
  edit_.SetPasswordChar(0);
  edit_.SetSideLines({SL_LEFT, SL_TOP});
  const TLegend legend = {{'#', 0xE8E4E3}, {'.', clWhite}};
  EXPECT_TRUE(Paints(edit_, {"##", "#."}, legend));
  EXPECT_TRUE(Paints(edit_, {"..", ".."}, legend, {198, 30}));
}

TEST_F(Edit, CentresAndColoursItsText) {
  const auto ink = [&] { return InkBounds(edit_, {4, 3, 196, 29}, clWhite); };
  const auto color = [&] { return PixelOf(edit_, ink().Center().x, ink().Center().y); };
  edit_.SetText(L"■");
  EXPECT_NEAR(ink().Center().y, 16, 2);
  EXPECT_EQ(color(), 0x333333u);
  edit_.InputHintText = L"■■■";
  edit_.SetText(L"■■■");
  EXPECT_EQ(color(), 0xCDC6C4u);
  edit_.UseSetColor = true;
  edit_.Font().SetColor(clRed);
  EXPECT_EQ(color(), clRed);
  edit_.SetAlignment(taRightJustify);
  EXPECT_NEAR(ink().right, 188, 5);
  edit_.SetBiDiMode(bdRightToLeft);
  EXPECT_LT(ink().left, 30);
}

TEST_F(Edit, HidesAPassword) {
  const TRect field(4, 3, 196, 29);
  edit_.SetText(L"■■■");
  edit_.SetPasswordChar(L'-');
  EXPECT_LE(InkBounds(edit_, field, clWhite).Height(), 3);
  EXPECT_NEAR(InkBounds(edit_, field, clWhite).Center().y, 16, 2);
  EXPECT_EQ(edit_.Text(), L"■■■");
}

TEST_F(Edit, ShowsItsErrorInABalloonWhileFocused) {
  edit_.SetCustomedHintText(L"金额有误");
  Drive([&](TUser& user) {
    user.Press(VK_TAB);
    const Weak<TControlMsgHint> balloon = &WaitForBalloon(user);
    const TRect rect = WindowRect(*balloon);
    EXPECT_EQ(rect.TopLeft(), At(edit_, 0, 32));
    EXPECT_EQ(rect.Width(), 292);
    user.WaitForPixel(At(rect, 21, 5), 0xEFF0FE);
    user.WaitForPixel(At(rect, 250, 15), 0xEFF0FE);
    EXPECT_EQ(ScreenPixel(At(rect, 40, 5)), clWhite);

    user.Click(rect);
    EXPECT_TRUE(edit_.Focused());
    form_->SetLeft(50);
    edit_.Send(WM_IME_NOTIFY, IMN_SETCOMPOSITIONWINDOW);
    user.WaitUntil([&] { return WindowRect(*balloon) == rect.Moved(30, 0); });
    // As when a display change has put the dialog back inside the screen.
    form_->SetLeft(80);
    SendMessageW(balloon->Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(800, 600));
    user.WaitUntil([&] { return WindowRect(*balloon) == rect.Moved(60, 0); });
    form_->SetLeft(100);
    SendMessageW(balloon->Handle(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    user.WaitUntil([&] { return WindowRect(*balloon) == rect.Moved(80, 0); });

    // Back before the first balloon is gone.
    elsewhere_.SetFocus();
    edit_.SetFocus();
    user.WaitUntil([&] { return !balloon; });
    WaitForBalloon(user);
    edit_.SetCustomedHintType(htNull);
    elsewhere_.SetFocus();
    edit_.SetFocus();
    EXPECT_EQ(edit_.Balloon(), nullptr);
  });
}

TEST_F(Edit, TheBalloonWrapsGrowsAndFindsRoom) {
  auto& balloon = edit_.Add<TControlMsgHint>();
  const auto show = [&](const TRect& control, const std::wstring& text,
                        TArrowDirection direction = adDefault) {
    balloon.ShowHintAt(control, text, direction);
    Application().ProcessMessages();
    return WindowRect(balloon);
  };
  const TRect control = Bounds(30, 100, 200, 30);
  const int one_line = show(control, L"错").Height();
  const int line_step = one_line - 7 - 12 + 4;
  // Eighteen or nineteen such characters fill a line.
  EXPECT_NEAR(show(control, std::wstring(45, L'错')).Height(), one_line + 2 * line_step, 2);

  for (const TArrowDirection direction : {adBottom, adLeft})
    EXPECT_EQ(show(control, L"错", direction).bottom, 100);
  const TRect low = Bounds(30, Screen().Height() - 40, 371, 30);
  EXPECT_EQ(show(low, L"错", adTop).top, low.bottom);
  const TRect above = show(low, L"错");
  EXPECT_EQ(above, Bounds(30, low.top - one_line, 371, one_line));
  Drive([&](TUser& user) { user.WaitForPixel(At(above, 21, one_line - 5), 0xEFF0FE); });
  EXPECT_EQ(show(control, L"错").Width(), 371);

  balloon.FoneSize = 500;
  EXPECT_EQ(show(control, L"错").Height(), 7 + 12 - 4);
}

// Sets a stand-in of Wine's for a font family, or removes it, until the end of its scope. Wine reads them
// as a program starts.
class TFontReplacement {
 public:
  TFontReplacement(const wchar_t* family, std::optional<std::wstring> replacement) : family_(family) {
    RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\Wine\\Fonts\\Replacements", key_.put());
    std::array<wchar_t, 256> buffer;
    DWORD bytes = sizeof buffer;
    if (RegGetValueW(key_.get(), nullptr, family, RRF_RT_REG_SZ, nullptr, buffer.data(), &bytes) == 0)
      saved_ = buffer.data();
    Set(replacement);
  }
  ~TFontReplacement() { Set(saved_); }

 private:
  void Set(const std::optional<std::wstring>& replacement) const {
    if (!replacement) {
      RegDeleteValueW(key_.get(), family_);
      return;
    }
    const auto bytes = static_cast<DWORD>((replacement->size() + 1) * sizeof(wchar_t));
    RegSetValueExW(key_.get(), family_, 0, REG_SZ, reinterpret_cast<const BYTE*>(replacement->c_str()),
                   bytes);
  }

  const wchar_t* family_;
  unique_hkey key_;
  std::optional<std::wstring> saved_;
};

// Runs its case again in a program of its own, in which 微软雅黑 is missing and the generic sans-serif family
// is there, as on Windows.
class BalloonWithoutItsFont : public Edit {
 protected:
  static constexpr wchar_t kMarker[] = L"KEELHALL_WITHOUT_HINT_FONT";

  static bool IsTheRerun() { return GetEnvironmentVariableW(kMarker, nullptr, 0) > 0; }

  static DWORD Rerun() {
    const TFontReplacement missing(L"微软雅黑", std::nullopt);
    const TFontReplacement generic(L"Microsoft Sans Serif", L"WenQuanYi Micro Hei");
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::wstring command = L'"' + TestProgramPath().wstring() + L"\" --gtest_filter=" +
                           FromGbk(test.test_suite_name()) + L'.' + FromGbk(test.name());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    SetEnvironmentVariableW(kMarker, L"1");
    const BOOL ok = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                   &startup, &started);
    SetEnvironmentVariableW(kMarker, nullptr);
    if (!ok) return GetLastError();
    const unique_kernel_handle process(started.hProcess), thread(started.hThread);
    // Well before the test's own time runs out, so that the fonts are always put back.
    if (WaitForSingleObject(process.get(), 60'000) != WAIT_OBJECT_0) TerminateProcess(process.get(), 1);
    DWORD status = 0;
    GetExitCodeProcess(process.get(), &status);
    return status;
  }

  // The inside of the body, away from its round corners, which show what lies beneath.
  static std::vector<TPixel> Body(const TRect& balloon) {
    const TAlphaImage image = CaptureScreen(balloon);
    std::vector<TPixel> pixels;
    for (int y = 7 + 6; y < image.Size().cy - 6; ++y) {
      const auto row = image.Pixels(y);
      pixels.insert(pixels.end(), row.begin() + 6, row.end() - 6);
    }
    return pixels;
  }
};

TEST_F(BalloonWithoutItsFont, EachRenderDrawsTheTextWithAFamilyOfItsOwn) {
  if (!IsTheRerun()) {
    EXPECT_EQ(Rerun(), 0u) << "the case failed in its own program, above";
    return;
  }
  {
    const TGdiPlusSession session;
    ASSERT_FALSE(Gdiplus::FontFamily(L"微软雅黑").IsAvailable());
  }
  auto& balloon = edit_.Add<TControlMsgHint>();
  std::vector<std::vector<TPixel>> bodies;
  Drive([&](TUser& user) {
    for (const int top : {360, 460}) {
      balloon.ShowHintAt(Bounds(30, top, 200, 30), L"错误", adTop);
      const TRect rect = WindowRect(balloon);
      user.WaitForPixel(At(rect, 21, 5), 0xEFF0FE);
      bodies.push_back(Body(rect));
      // The wrapper's own generic family would live on, after the GDI+ that made it has ended.
      EXPECT_EQ(Gdiplus::_GdipFontFamilyCachedGenericSansSerif, nullptr);
    }
  });
  EXPECT_TRUE(bodies[0] == bodies[1]) << "the second balloon differs from the first";
  EXPECT_TRUE(std::ranges::any_of(bodies[0], [&](TPixel pixel) {
    return RGB(pixel.red, pixel.green, pixel.blue) != balloon.BKColor;
  })) << "no text";
}

}  // namespace
}  // namespace keelhall

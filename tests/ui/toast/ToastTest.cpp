#include <set>

#include "gui/Application.h"
#include "gui/Label.h"
#include "gui/RichEdit.h"
#include "gui/Screen.h"
#include "gui/Timer.h"
#include "host/driver/Driver.h"
#include "rtl/Text.h"
#include "support/LibraryTest.h"

namespace keelhall {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A main form that records which notifications were viewed.
class TMainForm : public TForm {
 public:
  std::vector<int> Viewed;
  std::function<void()> OnViewed;
  TEdit* Edit = nullptr;

 private:
  void AfterConstruction() override {
    TForm::AfterConstruction();
    SetBounds(40, 40, 800, 560);
    Edit = &Add<TEdit>();
    Edit->SetParent(this);
    Application().SetMainForm(this);
    Show();
  }

  void WndProc(TMessage& message) override {
    if (message.Msg != 9034) return TForm::WndProc(message);
    Viewed.push_back(static_cast<int>(message.WParam));
    if (OnViewed) std::exchange(OnViewed, nullptr)();
  }
};

std::vector<TForm*> Toasts() {
  std::vector<TForm*> forms = Screen().Forms();
  std::erase_if(forms, [](const TForm* form) { return form->Name() != L"frmQZPopup"; });
  return forms;
}

TForm& Window() { return *Toasts().at(0); }
TControl& Part(std::wstring_view name) { return Find(Window(), name); }
std::wstring Title() { return Part(L"lblTitle").Caption(); }
std::wstring Countdown() { return Part(L"lblIgio").Caption(); }

// Until it has slid in all the way and stopped.
void WaitUntilUp(TUser& user) {
  user.WaitUntil(
      [] { return Window().Height() == 208 && !Find<TTimer>(Window(), L"tmrCheckWindowPos").Enabled(); });
}

class Toast : public TLibraryTest {
 protected:
  // Its title is its id.
  void Post(int id, int seconds = 0) {
    funcs_->ShowPopup(HandleToLong(main_->Handle()), id, std::to_wstring(id), L"内容" + std::to_wstring(id),
                      seconds);
  }

  bool IsInTheCorner() const {
    return Window().BoundsRect() == Bounds(main_->ClientWidth() - 410, main_->ClientHeight() - 218, 400, 208);
  }

  Owned<TMainForm> main_ = Make<TMainForm>();
};

TEST_F(Toast, GrowsFromItsBottomEdgeAndFollowsTheMainFormWithoutTakingTheFocus) {
  Drive([&](TUser& user) {
    user.Click(*main_->Edit);
    Post(1);
    std::set<int> heights, bottoms;
    Window().OnResize = [&](TObject*) {
      heights.insert(Window().Height());
      bottoms.insert(Window().BoundsRect().bottom);
    };
    WaitUntilUp(user);
    Window().OnResize = nullptr;
    EXPECT_THAT(heights, testing::IsSupersetOf({15, 30, 195, 208}));
    EXPECT_THAT(bottoms, ElementsAre(main_->ClientHeight() - 10));
    EXPECT_TRUE(IsInTheCorner());
    EXPECT_EQ(GetParent(Window().Handle()), main_->Handle());
    EXPECT_EQ(Window().ClientRect(), TRect(0, 0, 398, 206)) << "a border, and no caption";
    EXPECT_EQ(Part(L"lblIgio").Caption(), L"忽略<<");
    user.WaitForPixel(At(Window(), 0, 100), 0xBEBEBE);
    user.Type(L"a");

    main_->SetSize(700, 500);
    user.Click(At(*main_, 100, 200));
    user.WaitUntil([&] { return IsInTheCorner(); });

    user.Click(Part(L"rchContent"));
    user.Type(L"b");
  });
  EXPECT_THAT(main_->Viewed, ElementsAre(1));
  EXPECT_EQ(main_->Edit->Text(), L"ab");
}

TEST_F(Toast, CountsDownToZeroAndGoesOnToOneThatStays) {
  Drive([&](TUser& user) {
    Post(1);
    Post(2, 2);
    std::vector<std::wstring> captions;
    // Before every message, so that no tick is missed however slow the machine is.
    TApplicationEvents watcher;
    watcher.OnMessage = [&](MSG&, bool&) {
      const std::wstring caption = Countdown();
      if (captions.empty() || captions.back() != caption) captions.push_back(caption);
    };
    user.WaitUntil([] { return Title() == L"1"; });
    user.WaitForIdle();
    EXPECT_FALSE(Find<TTimer>(Window(), L"tmrAutoClose").Enabled());
    EXPECT_THAT(captions, ElementsAre(L"忽略<<", L"忽略(2s)", L"忽略(1s)", L"忽略(0s)", L"忽略<<"));
    EXPECT_TRUE(Window().Showing());
  });
  EXPECT_THAT(main_->Viewed, IsEmpty());
}

TEST_F(Toast, CountsFromItsFirstFrameAndNotFromTheEndOfTheSlide) {
  Drive([&](TUser& user) {
    Post(1, 1);
    EXPECT_EQ(Countdown(), L"忽略(1s)") << "before anything is painted";
    // Before every message, so that no frame of the slide is missed.
    std::vector<bool> counting_while_sliding;
    TApplicationEvents watcher;
    watcher.OnMessage = [&](MSG&, bool&) {
      if (Window().Showing() && Window().Height() < 208)
        counting_while_sliding.push_back(Find<TTimer>(Window(), L"tmrAutoClose").Enabled());
    };
    user.WaitUntil([] { return !Window().Showing(); });
    ASSERT_THAT(counting_while_sliding, Not(IsEmpty()));
    EXPECT_THAT(counting_while_sliding, Each(true)) << "the first second waited for the slide";
  });
}

TEST_F(Toast, ShowsTheNewestFirstAndTheCrossDiscardsTheRest) {
  Drive([&](TUser& user) {
    for (int id : {1, 2, 3, 4}) Post(id);
    WaitUntilUp(user);
    EXPECT_EQ(Title(), L"4");
    user.Click(Part(L"lblIgio"));
    EXPECT_EQ(Title(), L"3");
    EXPECT_EQ(Part(L"rchContent").Text(), L"内容3");
    user.Click(Part(L"lblView"));
    EXPECT_EQ(Title(), L"2");
    user.Click(Part(L"btn_Close"));
    EXPECT_FALSE(Window().Showing());

    Post(5);
    WaitUntilUp(user);
    user.Click(Part(L"lblView"));
    EXPECT_FALSE(Window().Showing());
  });
  EXPECT_THAT(main_->Viewed, ElementsAre(3, 5));
  EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(Toast, WhatThePosterDoesWhileViewingLosesNoOtherNotification) {
  Drive([&](TUser& user) {
    Post(1);
    Post(2);
    WaitUntilUp(user);
    main_->OnViewed = [&] { Post(3); };
    user.Click(Part(L"lblView"));
    EXPECT_EQ(Title(), L"3");
    user.Click(Part(L"lblIgio"));
    EXPECT_EQ(Title(), L"1");

    main_->OnViewed = [&] {
      Window().Close();
      Post(4);
    };
    user.Click(Part(L"lblView"));
    WaitUntilUp(user);
    EXPECT_EQ(Title(), L"4");

    main_->OnViewed = [] { Window().Close(); };
    user.Click(Part(L"lblView"));
    EXPECT_FALSE(Window().Showing());
  });
  EXPECT_THAT(main_->Viewed, ElementsAre(2, 1, 4));
}

TEST_F(Toast, WithoutAWindowItOpensInTheMessageWindowWithItsWholeTitle) {
  const std::wstring title = L"A&B" + std::wstring(60, L'税');
  Drive([&](TUser& user) {
    funcs_->ShowPopup(0, 1, title, L"{\\rtf1\\ansi {\\b bold} text}", 0);
    WaitUntilUp(user);
    const std::wstring shown = Title();
    const TFont& font = Part(L"lblTitle").Font();
    EXPECT_EQ(shown, title.substr(0, shown.size() - 1) + L"…");
    EXPECT_LE(font.TextExtent(shown).cx, 345);
    EXPECT_GT(font.TextExtent(L"税" + shown).cx, 345);

    user.Click(Part(L"rchContent"));
    TForm& window = user.WaitForForm(L"frmPopupMsg");
    EXPECT_EQ(window.BoundsRect().Size(), TSize(600, 400));
    EXPECT_EQ(Find(window, L"lblSysTitle").Caption(), title);
    EXPECT_LT(Find(window, L"lblSysTitle").BoundsRect().right, Find(window, L"btnSysClose").Left());
    EXPECT_EQ(Trim(Find(window, L"moInfo").Text()), L"bold text");
    EXPECT_EQ(Find(window, L"btnClose").BoundsRect().right, 590);

    funcs_->ShowPopup(0, 2, L"后来的", L"", 0);
    user.Click(Find(window, L"btnClose"));
    user.WaitUntil([&] { return IsWindowEnabled(main_->Handle()); });
    EXPECT_EQ(Title(), L"后来的");
    user.Click(Part(L"lblView"));
    user.WaitForForm(L"frmPopupMsg");
    user.Press(VK_ESCAPE);
    user.WaitUntil([] { return !Window().Showing(); });
  });
  EXPECT_THAT(main_->Viewed, IsEmpty());
}

TEST_F(Toast, TakesOddTexts) {
  std::wstring lines;
  for (int i = 0; i < 2000; ++i) lines += L"很长的内容\r\n";
  Drive([&](TUser& user) {
    funcs_->ShowPopup(0, 0, L"", L"", -5);
    funcs_->ShowPopup(0, 0, std::wstring(100'000, L'长'), lines, 0);
    EXPECT_TRUE(Title().ends_with(L"长…"));
    funcs_->ShowPopup(0, 0, L"RTF", L"{\\rtf1{{{\\fonttbl\\u99999999999 \\'z", 0);
    funcs_->ShowPopup(0, 0, L"税한", L"한税", 0);
    WaitUntilUp(user);
    EXPECT_EQ(Title(), L"税?");
    EXPECT_EQ(Part(L"rchContent").Text(), L"?税");
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(Window().Showing());
      user.Click(Part(L"lblIgio"));
    }
    EXPECT_FALSE(Window().Showing());
  });
}

TEST_F(Toast, NeedsAMainFormAndOutlivesOne) {
  Drive([&](TUser& user) {
    funcs_->ShowPopup(0, 1, L"1", L"{\\rtf1 old}", 0);
    main_.reset();
    EXPECT_THROW(funcs_->ShowPopup(0, 2, L"2", L"", 0), EInvalidOperation);
    main_ = Make<TMainForm>();
    Post(3);
    WaitUntilUp(user);
    EXPECT_TRUE(IsInTheCorner());
    EXPECT_EQ(Part(L"rchContent").Text(), L"内容3");
    user.Click(Part(L"lblIgio"));
    EXPECT_FALSE(Window().Showing());
  });
}

using ToastAtUnloading = THostTest;

TEST_F(ToastAtUnloading, GoesWithTheLibraryEvenWhileItShows) {
  const Owned<TMainForm> main = Make<TMainForm>();
  const auto round = [&] {
    TLibrary(host_).Create<IBaseFuncs>()->ShowPopup(0, 1, L"标题", L"内容", 5);
    EXPECT_THAT(Toasts(), IsEmpty());
    Drive([](TUser& user) { user.WaitForIdle(); });
    return LiveHandleCount();
  };
  const long handles = round();
  EXPECT_EQ(round(), handles);
}

}  // namespace
}  // namespace keelhall

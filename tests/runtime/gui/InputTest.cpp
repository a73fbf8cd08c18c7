#include "Probe.h"
#include "gui/Edit.h"
#include "gui/Menus.h"
#include "gui/Screen.h"
#include "host/driver/Driver.h"

namespace keelhall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public TGuiTest {
 protected:
  void Play(const TScript& script) {
    Drive([&](TUser& user) {
      user.MoveMouse(TPoint(5, 5));
      form_->Show();
      user.WaitForIdle();
      trace_.clear();
      script(user);
    });
  }

  TBox& TabStop(TWinControl& parent, const std::string& name) {
    TBox& box = Put<TBox>(parent, Bounds(0, 0, 50, 50));
    box.SetTabStop(true);
    box.OnEnter = Note("enter " + name);
    box.OnExit = Note("exit " + name);
    return box;
  }
};

TEST_F(InputTest, MouseReachesControlsWithAndWithoutAWindow) {
  TControl* const controls[] = {&Put<TSpot>(*form_, Bounds(20, 20, 60, 40)),
                                &Put<TBox>(*form_, Bounds(120, 20, 60, 40))};
  Play([&](TUser& user) {
    for (TControl* control : controls) {
      control->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        trace_.push_back("down " + std::to_string(x) + "," + std::to_string(y));
      };
      control->OnMouseUp = Note("up");
      control->OnClick = Note("click");
      control->OnDblClick = Note("double");

      user.Click(At(*control, 3, 4));
      EXPECT_THAT(TakeTrace(), ElementsAre("down 3,4", "click", "up"));
      user.DoubleClick(At(*control, 30, 4));
      EXPECT_THAT(TakeTrace(), ElementsAre("down 30,4", "click", "up", "down 30,4", "double", "up"));
      user.Drag(At(*control, 3, 30), TPoint(20, 20));
      EXPECT_THAT(TakeTrace(), ElementsAre("down 3,30", "up"));
      control->SetEnabled(false);
      user.Click(*control);
      EXPECT_THAT(TakeTrace(), IsEmpty());
    }
  });
}

TEST_F(InputTest, EnterAndLeaveFollowTheNesting) {
  TBox& box = Put<TBox>(*form_, Bounds(0, 0, 200, 200));
  TSpot& spot = Put<TSpot>(box, Bounds(0, 0, 50, 50));
  box.OnMouseEnter = Note("enter box");
  box.OnMouseLeave = Note("leave box");
  spot.OnMouseEnter = Note("enter spot");
  spot.OnMouseLeave = Note("leave spot");
  spot.Cursor = crHandPoint;
  Play([&](TUser& user) {
    user.MoveMouse(spot);
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crHandPoint));
    user.MoveMouse(box);
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crArrow));
    user.MoveMouse(TPoint(5, 5));
    user.WaitUntil([&] { return trace_.size() >= 4; });
    EXPECT_THAT(trace_, ElementsAre("enter box", "enter spot", "leave spot", "leave box"));
  });
}

TEST_F(InputTest, AHintShowsWhileTheMouseRests) {
  TBox& box = Put<TBox>(*form_, Bounds(0, 0, 200, 200));
  box.Hint = L"应纳税额";
  box.SetShowHint(true);
  TSpot& spot = Put<TSpot>(box, Bounds(0, 0, 50, 50));
  const auto shown = [&] { return IsWindowVisible(FindWindowW(nullptr, box.Hint.c_str())); };
  Play([&](TUser& user) {
    user.MoveMouse(spot);
    user.WaitUntil(shown);
    EXPECT_TRUE(form_->Active());
    user.MoveMouse(At(*form_, 300, 250));
    EXPECT_FALSE(shown());
  });
}

TEST_F(InputTest, TheRightButtonOpensTheNearestPopupMenu) {
  auto& menu = form_->Add<TPopupMenu>();
  for (const char* name : {"hidden", "first", "second"}) {
    auto& item = form_->Add<TMenuItem>();
    item.Caption = FromUtf8(name);
    item.Visible = name[0] != 'h';
    item.OnClick = Note(name);
    menu.AddItem(item);
  }
  form_->SetPopupMenu(&menu);
  TSpot& spot = Put<TSpot>(Put<TBox>(*form_, Bounds(0, 0, 200, 200)), Bounds(0, 0, 50, 50));
  spot.OnContextPopup = Note("asked");
  Play([&](TUser& user) {
    Drive(
        [&] {
          while (trace_.size() < 2) Application().HandleMessage();
        },
        [&](TUser& inner) {
          inner.Click(spot, mbRight);
          for (const WORD key : {VK_DOWN, VK_DOWN, VK_RETURN}) inner.Press(key);
        });
    user.WaitForIdle();
    EXPECT_THAT(trace_, ElementsAre("asked", "second"));
  });
}

TEST_F(InputTest, TabWalksTheStopsThatCanHaveTheFocus) {
  TBox& first = TabStop(*form_, "first");
  TBox& group = TabStop(*form_, "group");
  group.SetTabStop(false);
  TabStop(group, "inner");
  TabStop(group, "disabled").SetEnabled(false);
  TBox& hidden = TabStop(*form_, "hidden");
  TabStop(hidden, "in hidden");
  hidden.Hide();
  TEdit& edit = Put<TEdit>(*form_, Bounds(100, 0, 100, 20));
  Play([&](TUser& user) {
    EXPECT_TRUE(first.Focused());
    user.Press(VK_TAB);
    EXPECT_THAT(TakeTrace(), ElementsAre("exit first", "enter group", "enter inner"));
    user.Press(VK_TAB);
    EXPECT_THAT(TakeTrace(), ElementsAre("exit inner", "exit group"));
    user.Press(VK_LEFT);
    EXPECT_TRUE(edit.Focused());
    user.Press(VK_TAB);
    EXPECT_TRUE(first.Focused());
    user.Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(form_->ActiveControl(), &edit);
    EXPECT_EQ(edit.Text(), L"");
  });
}

TEST_F(InputTest, TheFormPreviewsKeysAndOffersAccelerators) {
  TEdit& edit = Put<TEdit>(*form_, Bounds(100, 0, 100, 20));
  TSpot& save = Put<TSpot>(*form_, Bounds(0, 0, 50, 50));
  save.SetCaption(L"保存(&S)");
  save.OnClick = Note("save");
  form_->KeyPreview = true;
  form_->OnKeyPress = [](TObject*, wchar_t& key) { key = key == L'x' ? 0 : key; };
  edit.OnKeyPress = [](TObject*, wchar_t& key) { key = key == L'1' ? L'2' : key; };
  Play([&](TUser& user) {
    user.Type(L"1xs");
    EXPECT_EQ(edit.Text(), L"2s");
    EXPECT_THAT(trace_, IsEmpty());
    user.Press({VK_MENU, 'S'});
    EXPECT_THAT(trace_, ElementsAre("save"));
  });
}

// Neither the controls nor a listener hear of it, and what was posted stays.
TEST_F(InputTest, DiscardedInputReachesNothing) {
  TEdit& edit = Put<TEdit>(*form_, Bounds(100, 0, 100, 20));
  TBox& box = Put<TBox>(*form_, Bounds(0, 0, 50, 50));
  box.OnMouseDown = Note("down");
  events_.OnMessage = [this](MSG& message, bool&) {
    const UINT code = message.message;
    if (code == WM_CHAR) {
      trace_.push_back("heard a character");
    } else if ((code >= WM_KEYFIRST && code <= WM_KEYLAST) || code == WM_LBUTTONDOWN) {
      trace_.push_back("heard input");
    }
  };
  Play([&](TUser& user) {
    user.Click(edit);
    trace_.clear();
    TypeAhead(L"ab");
    ClickAhead(box);
    PostMessageW(edit.Handle(), WM_CHAR, L'p', 0);
    Application().DiscardInput();
    user.WaitForIdle();
    EXPECT_EQ(edit.Text(), L"p");
    EXPECT_THAT(TakeTrace(), ElementsAre("heard a character"));
    user.Type(L"q");
    EXPECT_EQ(edit.Text(), L"pq");
  });
}

TEST_F(InputTest, F1AsksForTheNearestHelpTopic) {
  TBox& box = TabStop(*form_, "box");
  box.HelpKeyword = L"税率";
  form_->HelpContext = 7;
  std::vector<TControl*> asked;
  const ScopedValue help(Application().OnHelp, decltype(TApplication::OnHelp)(
                                                   [&](TControl& control) { asked.push_back(&control); }));
  Play([&](TUser& user) {
    user.Press(VK_F1);
    box.HelpType = htKeyword;
    user.Press(VK_F1);
  });
  EXPECT_THAT(asked, ElementsAre(form_.get(), &box));
}

TEST_F(InputTest, AControlMayBeFreedInAnyOfItsHandlers) {
  const auto free = [](TObject* sender, auto&&...) { static_cast<TControl*>(sender)->Free(); };
  const std::function<void(TBox&)> cases[] = {
      [&](TBox& box) { box.OnMouseEnter = free; }, [&](TBox& box) { box.OnMouseDown = free; },
      [&](TBox& box) { box.OnClick = free; },      [&](TBox& box) { box.OnMouseUp = free; },
      [&](TBox& box) { box.OnEnter = free; },      [&](TBox& box) { box.OnKeyDown = free; },
      [&](TBox& box) { box.OnKeyPress = free; },   [&](TBox& box) { box.OnExit = free; },
  };
  TBox& other = TabStop(*form_, "other");
  Play([&](TUser& user) {
    for (const auto& arm : cases) {
      const Weak<TBox> box = &Put<TBox>(*form_, Bounds(100, 100, 50, 50));
      arm(*box);
      user.MoveMouse(other);
      user.Click(*box);
      if (box) box->SetFocus();
      user.Press('A');
      user.Press(VK_TAB);
      EXPECT_FALSE(box) << &arm - cases;
      EXPECT_EQ(GetCapture(), nullptr);
      EXPECT_TRUE(other.Focused()) << &arm - cases;
    }
  });
}

TEST_F(InputTest, AHandlerMayFreeTheWholeForm) {
  TSpot& spot = Put<TSpot>(Put<TBox>(*form_, Bounds(0, 0, 200, 200)), Bounds(0, 0, 50, 50));
  spot.OnClick = [&](TObject*) { form_.reset(); };
  spot.OnMouseUp = Note("up");
  Play([&](TUser& user) { user.Click(spot); });
  EXPECT_THAT(trace_, IsEmpty());
  EXPECT_THAT(Screen().Forms(), IsEmpty());
}

TEST_F(InputTest, FramesAndChildrenReachTheScreenAndFollowChanges) {
  form_->SetColor(clWhite);
  TBox& box = Put<TBox>(*form_, Bounds(10, 10, 100, 100));
  box.SetColor(clRed);
  box.SetBorderWidth(4);
  box.SetDoubleBuffered(true);
  TSpot& spot = Put<TSpot>(box, Bounds(0, 0, 10, 10));
  spot.SetColor(clBlue);
  TBox& front = Put<TBox>(*form_, Bounds(90, 90, 50, 50));
  front.SetColor(clGreen);
  front.Handle();
  Play([&](TUser& user) {
    user.WaitForPixel(At(*form_, 13, 13), clRed);
    user.WaitForPixel(At(*form_, 14, 14), clBlue);
    user.WaitForPixel(At(*form_, 95, 95), clGreen);
    spot.SetLeft(20);
    box.SetColor(clYellow);
    box.BringToFront();
    for (const int at : {13, 14, 95}) user.WaitForPixel(At(*form_, at, at), clYellow);
    spot.Canvas().FillRect(Bounds(-5, -5, 50, 50), clLime);
    user.WaitForPixel(At(*form_, 34, 14), clLime);
    EXPECT_EQ(ScreenPixel(At(*form_, 33, 14)), clYellow);
  });
}

}  // namespace
}  // namespace keelhall

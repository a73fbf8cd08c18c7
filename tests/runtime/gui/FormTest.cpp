#include "Probe.h"
#include "gui/Edit.h"
#include "gui/Pointer.h"
#include "gui/Screen.h"
#include "gui/Timer.h"
#include "host/driver/Driver.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

using testing::ElementsAre;
using FormTest = TGuiTest;

class TfrmFramed : public TForm {
  KEELHALL_CLASS()

 private:
  void TitleMouseDown() { DragWindow(); }
  void CloseClick() { Close(); }
};

const TClassInfo& TfrmFramed::Class() {
  static const TClassInfo info =
      Describe<TfrmFramed, TForm>(L"TfrmFramed",
                                  {
                                      Handler(L"TitleMouseDown", &TfrmFramed::TitleMouseDown),
                                      Handler(L"CloseClick", &TfrmFramed::CloseClick),
                                  })
          .WithDefinition(L"frmFramed");
  return info;
}

// Can ask itself again, and then takes the answer into its second field.
class TfrmQuestion : public TfrmFramed {
  KEELHALL_CLASS()

 public:
  TEdit* edtFirst = nullptr;
  TEdit* edtSecond = nullptr;

 private:
  void FormKeyDown(TObject*, WORD& key, TShiftState) {
    if (key == VK_RETURN) SetModalResult(mrOk);
  }

  void AskClick() {
    const Owned<TfrmQuestion> inner = Make<TfrmQuestion>();
    inner->SetName(L"frmInner");
    inner->SetWidth(260);
    if (inner->ShowModal() == mrOk) edtSecond->SetText(inner->edtFirst->Text());
  }
};

const TClassInfo& TfrmQuestion::Class() {
  static const TClassInfo info =
      Describe<TfrmQuestion, TfrmFramed>(L"TfrmQuestion",
                                         {
                                             Property(L"edtFirst", &TfrmQuestion::edtFirst),
                                             Property(L"edtSecond", &TfrmQuestion::edtSecond),
                                             Handler(L"FormKeyDown", &TfrmQuestion::FormKeyDown),
                                             Handler(L"AskClick", &TfrmQuestion::AskClick),
                                         })
          .WithDefinition(L"frmQuestion");
  return info;
}

TEST_F(FormTest, AnInheritedFormRunsModallyOverAnotherModalForm) {
  TEdit& edit = Put<TEdit>(*form_, Bounds(0, 0, 100, 20));
  form_->Show();
  const Owned<TfrmQuestion> outer = Make<TfrmQuestion>();
  EXPECT_EQ(Find(*outer, L"pnlBody").BoundsRect(), Bounds(0, 44, 300, 116));
  EXPECT_EQ(Find(*outer, L"lblClose").Left(), 272);

  TModalResult result = mrNone;
  Drive([&] { result = outer->ShowModal(); },
        [&](TUser& user) {
          user.WaitForForm(L"frmQuestion");
          EXPECT_EQ(outer->Left(), (Screen().Width() - 300) / 2);
          const TPoint origin = outer->BoundsRect().TopLeft();
          user.Drag(At(*outer, 20, 20), At(*outer, 60, 40));
          EXPECT_EQ(outer->BoundsRect().TopLeft(), origin + TPoint(40, 20));
          user.Type(L"91");
          user.Press(VK_TAB);

          user.Click(Find(*outer, L"lblAsk"));
          TForm& inner = user.WaitForForm(L"frmInner");
          EXPECT_EQ(Screen().ActiveForm(), &inner);
          user.WaitForPixel(At(inner, 10, 10), 0xF48542);
          user.Click(Find(*outer, L"lblClose"));
          EXPECT_FALSE(IsWindowEnabled(outer->Handle()));
          user.Type(L"税号");
          user.Press(VK_RETURN);

          user.WaitForForm(L"frmQuestion");
          EXPECT_TRUE(outer->edtSecond->Focused());
          EXPECT_FALSE(IsWindowEnabled(form_->Handle()));
          user.Click(Find(*outer, L"lblClose"));
        });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(outer->edtFirst->Text(), L"91");
  EXPECT_EQ(outer->edtSecond->Text(), L"税号");
  EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
  EXPECT_TRUE(edit.Focused());
}

TEST_F(FormTest, ManyModalFormsLeaveNoHandleBehind) {
  const auto show_one = [] {
    const Owned<TfrmQuestion> form = Make<TfrmQuestion>();
    form->Add<TTimer>();
    form->OnPaint = [&](TObject*) { form->SetModalResult(mrOk); };
    Find<TWinControl>(*form, L"pnlBody").Hide();
    Find<TWinControl>(*form, L"pnlTitle").SetDoubleBuffered(true);
    form->edtFirst->Handle();
    form->Canvas().FillRect({});
    EXPECT_EQ(form->ShowModal(), mrOk);
  };
  const long handles = LiveHandleCount();
  for (int i = 0; i < 50; ++i) show_one();
  EXPECT_EQ(LiveHandleCount(), handles);
  EXPECT_THAT(Screen().Forms(), ElementsAre(form_.get()));
}

TEST_F(FormTest, EveryWayOutOfAModalLoopEnablesTheOtherWindows) {
  const std::function<void(TForm&)> ways[] = {
      [](TForm& form) { form.Close(); },
      [](TForm& form) { form.Hide(); },
      [](TForm& form) { form.Free(); },
      [](TForm& form) { form.Release(); },
      [](TForm& form) { DestroyWindow(form.Handle()); },
      [](TForm&) { Application().Terminate(); },
  };
  form_->Show();
  for (const auto& way : ways) {
    const Owned<TForm> modal = Make<TForm>();
    auto& timer = modal->Add<TTimer>();
    timer.SetInterval(1);
    timer.OnTimer = [&](TObject*) { way(*modal); };
    EXPECT_EQ(modal->ShowModal(), mrCancel) << &way - ways;
    EXPECT_TRUE(form_->Active()) << &way - ways;
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
  }
  Application().Run();

  const Owned<TForm> failing = Make<TForm>();
  failing->OnShow = [](TObject*) { throw Exception(L"no"); };
  EXPECT_THROW(failing->ShowModal(), Exception);
  EXPECT_FALSE(failing->Visible());
  EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
}

TEST_F(FormTest, AModalFormOutlastsARefusalAndAFailingHandler) {
  int attempts = 0;
  form_->OnClick = [&](TObject*) {
    if (++attempts == 1) throw Exception(L"click");
    form_->SetModalResult(attempts);
  };
  form_->OnCloseQuery = [&](TObject*, bool& can_close) { can_close = attempts != 2; };
  form_->OnClose = [&](TObject*, TCloseAction& action) { action = attempts == 3 ? caNone : action; };
  form_->SetName(L"frmStubborn");
  Drive([&] { EXPECT_EQ(form_->ShowModal(), 4); },
        [&](TUser& user) {
          for (int i = 0; i < 4; ++i) user.Click(At(user.WaitForForm(L"frmStubborn"), 20 + 20 * i, 20));
        });
  EXPECT_THAT(std::exchange(failures_, {}), ElementsAre("click"));
}

TEST_F(FormTest, EventsComeInOrderAndClosingTheMainFormEndsTheApplication) {
  const Owned<TForm> tool = Make<TForm>();
  tool->OnShow = Note("show");
  tool->OnActivate = Note("activate");
  tool->OnClose = [&](TObject*, TCloseAction& action) { action = caFree; };
  tool->OnHide = Note("hide");
  tool->OnDestroy = Note("destroy");
  tool->SetPosition(poMainFormCenter);
  tool->SetSize(200, 100);
  Application().SetMainForm(form_.get());
  Drive([] { Application().Run(); },
        [&](TUser& user) {
          tool->Show();
          EXPECT_EQ(tool->BoundsRect(), Bounds(200, 200, 200, 100));
          PostMessageW(tool->Handle(), WM_CLOSE, 0, 0);
          user.WaitUntil([&] { return !tool; });
          EXPECT_EQ(Screen().ActiveForm(), form_.get());
          form_->Close();
        });
  EXPECT_THAT(trace_, ElementsAre("show", "activate", "hide", "destroy"));
}

TEST_F(FormTest, StylesChangeOnTheSameWindow) {
  const Owned<TForm> behind = Make<TForm>();
  behind->SetColor(clBlue);
  behind->SetBounds(50, 50, 500, 400);
  behind->Show();
  form_->SetColor(clRed);
  form_->Show();
  const HWND window = form_->Handle();
  Drive([&](TUser& user) {
    const TPoint middle = At(*form_, 200, 200);
    form_->SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    user.WaitForPixel(middle, clRed);

    form_->SetTransparentColorValue(clRed);
    form_->SetTransparentColor(true);
    user.WaitForPixel(middle, clBlue);
    form_->SetTransparentColor(false);
    user.WaitForPixel(middle, clRed);

    form_->SetAlphaBlendValue(128);
    form_->SetAlphaBlend(true);
    BYTE alpha = 0;
    GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr);
    EXPECT_EQ(alpha, 128);
  });
  form_->SetBorderStyle(bsDialog);
  EXPECT_LT(form_->ClientHeight(), 300);
  form_->SetWindowState(wsMaximized);
  EXPECT_GE(form_->Width(), Screen().Width());
  form_->SetWindowState(wsNormal);
  EXPECT_EQ(form_->BoundsRect(), Bounds(100, 100, 400, 300));
  EXPECT_EQ(form_->Handle(), window);
}

TEST_F(FormTest, AFormInsideAnotherWindowComesBackAfterThatWindowIsGone) {
  form_->Show();
  const Owned<TForm> inner = Make<TForm>();
  const HWND window = inner->Handle();
  inner->SetParentWindow(form_->Handle());
  inner->SetBounds(10, 20, 200, 100);
  inner->Show();
  EXPECT_EQ(TScreenArea(window).TopLeft(), TPoint(110, 120));
  EXPECT_EQ(inner->Left(), 10);
  EXPECT_EQ(Screen().ActiveForm(), form_.get());

  form_.reset();
  EXPECT_FALSE(inner->Showing());
  inner->Show();
  EXPECT_TRUE(IsWindowVisible(inner->Handle()));
}

TEST_F(FormTest, NothingPointsIntoAModuleThatHasBeenUnloaded) {
  Application().SetMainForm(form_.get());
  form_->OnClick = Note("click");
  form_->Show();
  const long handles = LiveHandleCount();
  unique_hmodule plugin(LoadLibraryW(L"GuiPlugin.dll"));
  ASSERT_TRUE(plugin);
  reinterpret_cast<void (*)()>(reinterpret_cast<void*>(GetProcAddress(plugin.get(), "ShowKeptForm")))();
  Drive([&](TUser& user) {
    // It goes while it has the focus, the mouse and the capture, and a hint is due.
    user.MoveMouse(user.WaitForForm(L"frmKept"));
    user.MouseDown();
    plugin.reset();
    ASSERT_EQ(GetModuleHandleW(L"GuiPlugin.dll"), nullptr);
    user.MouseUp();
    user.WaitUntil([] { return !Pointer().HintDue(); });
    user.Click(At(*form_, 10, 10));
  });
  EXPECT_THAT(trace_, ElementsAre("click"));
  EXPECT_THAT(Screen().Forms(), ElementsAre(form_.get()));
  // The form has made its brush meanwhile.
  EXPECT_LE(LiveHandleCount(), handles + 1);
}

}  // namespace
}  // namespace keelhall

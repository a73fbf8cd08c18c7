#include "MainForm.h"

#include "gui/Label.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr int kMargin = 16;
constexpr int kGap = 6;
constexpr int kTitleWidth = 88;
constexpr int kColumns = 6;
constexpr TSize kButtonSize(124, 30);

// The system's push button, which also shows how little a control built on one needs.
class TButton : public TWinControl {
 public:
  TButton() {
    SetControlStyle({csOpaque});
    SetTabStop(true);
  }

 private:
  void CreateParams(TCreateParams& params) const override {
    TWinControl::CreateParams(params);
    params.SubClass = L"BUTTON";
  }

  bool Command(WORD code) override {
    if (code == BN_CLICKED || code == BN_DOUBLECLICKED) Click();
    return true;
  }
};

}  // namespace

const TClassInfo& TfrmMain::Class() {
  static const TClassInfo info =
      Describe<TfrmMain, TForm>(L"TfrmMain",
                                {
                                    Property(L"pnlDemos", &TfrmMain::pnlDemos),
                                    Property(L"memLog", &TfrmMain::memLog),
                                    Handler(L"FormCreate", &TfrmMain::FormCreate),
                                    Handler(L"ReportException", &TfrmMain::ReportException),
                                })
          .WithDefinition(L"frmMain");
  return info;
}

void TfrmMain::FormCreate() {
  pnlDemos->SetHeight(kMargin);
  for (const TDemoGroup& group : DemoGroups()) AddGroup(group);
  SetClientSize(2 * kMargin + kTitleWidth + kColumns * (kButtonSize.cx + kGap) - kGap,
                ClientHeight() + pnlDemos->Height());
}

void TfrmMain::AddGroup(const TDemoGroup& group) {
  const int top = pnlDemos->Height();
  auto& title = Add<TLabel>();
  title.SetParent(pnlDemos);
  title.SetCaption(group.Title);
  title.Font().SetStyle({fsBold});
  title.SetLeft(kMargin);
  title.SetTop(top + (kButtonSize.cy - title.Height()) / 2);

  for (int place = 0; const TDemo& demo : group.Demos) {
    const TPoint origin(kMargin + kTitleWidth + place % kColumns * (kButtonSize.cx + kGap),
                        top + place / kColumns * (kButtonSize.cy + kGap));
    auto& button = Add<TButton>();
    button.SetParent(pnlDemos);
    button.SetBoundsRect({origin, kButtonSize});
    button.SetCaption(demo.Caption);
    button.OnClick = [this, index = entries_.size()](TObject*) { RunDemo(entries_[index]); };
    entries_.push_back({demo, &button});
    pnlDemos->SetHeight(button.BoundsRect().bottom + kMargin);
    ++place;
  }
}

void TfrmMain::RunDemo(TEntry& entry) {
  entry.answer = entry.demo.Run(services_);
  Log(entry.demo.Caption + L"：" + *entry.answer);
}

void TfrmMain::ReportException(TObject*, const std::exception& error) {
  failure_ = MessageOf(error);
  Log(L"出错：" + *failure_);
}

void TfrmMain::Log(const std::wstring& line) {
  memLog->Select(static_cast<int>(memLog->Text().size()), 0);
  memLog->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>((line + L"\r\n").c_str()));
}

void TfrmMain::PlayTour(const TTour& tour) {
  for (const TEntry& entry : entries_) {
    tour.User.WaitForForm(Name());
    tour.User.Click(*entry.button);
    if (entry.demo.Play && !failure_) entry.demo.Play(tour);
    tour.User.WaitUntil([&] { return entry.answer || failure_; });
    if (failure_) throw Exception(entry.demo.Caption + L" failed: " + *failure_);
    if (entry.answer != entry.demo.Expected) {
      throw Exception(entry.demo.Caption + L" answered \"" + *entry.answer + L"\", not \"" +
                      entry.demo.Expected + L"\"");
    }
  }
  tour.Picture(*this, L"main-window");
}

}  // namespace keelhall

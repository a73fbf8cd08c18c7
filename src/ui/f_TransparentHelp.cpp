#include "ui/f_TransparentHelp.h"

#include <algorithm>

#include "frame/f_Logging.h"
#include "gui/AlphaImage.h"
#include "gui/Application.h"
#include "gui/LayeredWindow.h"
#include "gui/Screen.h"
#include "rtl/Files.h"
#include "rtl/Numbers.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// The one link that the host follows while the guide goes on.
constexpr std::wstring_view kCallbackLinkCode = L"2minutesGSSBWY";

// The host's navigation panel, folded, is known by its class and size alone.
bool HasCompactNavPanel() {
  const TForm* main = Application().MainForm();
  return main && std::ranges::any_of(main->Components(), [](const TComponent* component) {
           const auto* panel = dynamic_cast<const TControl*>(component);
           return panel && panel->ClassName() == L"TTrovPanel" && panel->BoundsRect().Size() == TSize(40, 41);
         });
}

}  // namespace

const TClassInfo& TTransparentFrom::Class() {
  using C = TTransparentFrom;
  static const TClassInfo info =
      Describe<C, TForm>(L"TTransparentFrom",
                         {
                             Property(L"Timer1", &C::Timer1),
                             Property(L"TimerStopStep", &C::TimerStopStep),
                             Handler(L"FormShow", &C::FormShow),
                             Handler(L"FormMouseDown", &C::FormMouseDown),
                             Handler(L"FormMouseMove", &C::FormMouseMove),
                             Handler(L"FormKeyPress", &C::FormKeyPress),
                             Handler(L"Timer1Timer", &C::Timer1Timer),
                             Handler(L"TimerStopStepTimer", &C::TimerStopStepTimer),
                         })
          .WithDefinition(L"TransparentFrom");
  return info;
}

// Layered from the start, so that there is nothing to see until the first step.
void TTransparentFrom::CreateParams(TCreateParams& params) const {
  TForm::CreateParams(params);
  params.ExStyle |= WS_EX_LAYERED;
}

void TTransparentFrom::FormShow() {
  last_left_ = Left();
  Timer1->SetEnabled(true);
}

void TTransparentFrom::Timer1Timer() {
  Timer1->SetEnabled(false);
  NextStep();
}

bool TTransparentFrom::InitSteps() {
  constexpr std::wstring_view kMethod = L"TTransparentFrom.InitSteps";
  DebugEnterMethod(kMethod);
  const ScopeExit leave([&] { DebugExitMethod(kMethod); });
  if (!FileExists(request_.ConfigFile)) {
    DebugSend(L"遮罩配置文件不存在。");
    return false;
  }
  try {
    const TXmlNode root = LoadXmlFile(request_.ConfigFile);
    steps_.emplace();
    // Kept: the element "Moudles", as the guide files name it.
    const auto modules = std::ranges::find(root.Children, L"Moudles", &TXmlNode::Name);
    return modules != root.Children.end() && !modules->Children.empty() && ReadModules(*modules);
  } catch (const std::exception& error) {
    DebugSend(L"[TTransparentFrom.InitSteps]" + MessageOf(error));
    return false;
  }
}

// A comment has no attributes, and so is passed over.
bool TTransparentFrom::ReadModules(const TXmlNode& modules) {
  for (const TXmlNode& module : modules.Children) {
    if (const auto admin = module.Attribute(L"Admin")) admin_ = StrToInt(*admin) != 0;
    if (module.Attribute(L"MoudleName") == request_.ModuleName) return ReadSteps(module);
  }
  return true;
}

bool TTransparentFrom::ReadSteps(const TXmlNode& module) {
  try {
    for (const TXmlNode& element : module.Children)
      steps_->push_back(ReadStep(element, ExtractFilePath(request_.ConfigFile)));
    return true;
  } catch (const std::exception& error) {
    DebugSend(L"解析配置文件发送异常：" + MessageOf(error));
    finished_ = true;
    return false;
  }
}

bool TTransparentFrom::IsAt(std::wstring_view module_name, int index) const {
  return request_.ModuleName == module_name && step_index_ == index;
}

void TTransparentFrom::NextStep() {
  if (Paused) return;
  finished_ = false;
  if (!steps_) return;
  ++step_index_;
  // Steps 1 and 2 of "GZHS" are one step in two forms, for the full navigation panel and the compact one.
  const bool compact = HasCompactNavPanel();
  const bool skipped = compact && IsAt(L"GZHS", 1);
  if (skipped) ++step_index_;
  if (step_index_ >= std::ssize(*steps_)) {
    finished_ = true;
    return;
  }
  if (step_index_ >= 0) current_step_ = (*steps_)[static_cast<size_t>(step_index_)];
  if (IsAt(L"ZZGZXJ1", 1) || IsAt(L"ZZGZXJ2", 1)) result_ += L",CheckEd";

  placed_ = TStepSetting{.ModuleName = request_.ModuleName,
                         .Index = step_index_,
                         .Skipped = skipped,
                         .CompactNavPanel = compact};
  SetBoundsRect(PlaceStep(current_step_, SettingNow(*placed_)));
  TellMemo(BoundsRect().TopLeft());
  ShowStepImage(current_step_.ImagePath, 100);

  if (current_step_.StopTime > 10) TimerStopStep->SetInterval(current_step_.StopTime);
  if (IsAt(L"KXSZ", 5) || IsAt(L"update", 2)) TimerStopStep->SetEnabled(true);
  if (IsAt(L"GZHS", 1)) ++step_index_;
}

TStepSetting TTransparentFrom::SettingNow(TStepSetting setting) const {
  const TForm* main = Application().MainForm();
  setting.Screen = TSize(Screen().Width(), Screen().Height());
  setting.Maximized = main && main->WindowState() == wsMaximized;
  setting.MainForm = main ? main->BoundsRect() : TRect(TPoint(), setting.Screen);
  setting.Window = BoundsRect();
  return setting;
}

// The step that shows takes its place again on the new screen, by the rules that placed it; it keeps the size
// of its picture.
void TTransparentFrom::WorkAreaChanged() {
  if (!placed_ || !IsWindowVisible(WindowHandle())) return;
  SetBoundsRect(TRect(PlaceStep(current_step_, SettingNow(*placed_)).TopLeft(), BoundsRect().Size()));
  TellMemo(BoundsRect().TopLeft());
}

void TTransparentFrom::GoBackStep() {
  const std::optional<int> number = TryStrToInt(current_step_.code);
  if (!number) DebugSend(L"Step节点code属性不是整数");
  // Codes count from 1, and NextStep adds one.
  step_index_ = int64_t{number.value_or(0)} - 3;
  NextStep();
}

void TTransparentFrom::FireLinkCode() {
  const std::wstring code = current_step_.LinkFunCode;
  if (code == kCallbackLinkCode) {
    if (request_.Callback) request_.Callback(code);
  } else if (!IsBlank(code)) {
    finished_ = true;
    // The window stays for a moment yet, long enough for the second half of a double click.
    if (!result_.ends_with(code)) result_ += code;
  }
}

void TTransparentFrom::ShowStepImage(const std::wstring& file_name, int opacity) {
  TAlphaImage image(TSize(1, 1));
  try {
    image.LoadFromFile(file_name);
  } catch (const Exception& error) {
    // The one clear pixel then replaces the picture before. A missing one was reported with its step.
    if (FileExists(file_name))
      DebugSend(L"[TTransparentFrom.ShowStepImage]" + file_name + L"：" + error.Message());
  }
  TBitmap bitmap(image.Size(), pf32bit);
  bitmap.Canvas().Draw(0, 0, image);
  if (opacity < 0 || opacity > 100) opacity = 100;
  SetSize(image.Width(), image.Height());
  UpdateLayeredImage(Handle(), bitmap, {}, static_cast<uint8_t>(Round(opacity * 255 / 100.0L)));
}

void TTransparentFrom::FormMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
  const TPoint point(x, y);
  TellMemo(point);
  if (current_step_.CloseRect.Contains(point)) finished_ = true;
  if (current_step_.NextRect.Contains(point)) {
    NextStep();
  } else if (current_step_.LastRect.Contains(point)) {
    GoBackStep();
  } else if (current_step_.ClickRect.Contains(point)) {
    FireLinkCode();
  } else if (button == mbLeft && admin_) {
    DragStep();
  }
}

void TTransparentFrom::DragStep() {
  DragWindow();
  if (std::exchange(last_left_, Left()) == Left()) return;
  const TForm* main = Application().MainForm();
  TellMemo(BoundsRect().TopLeft() - (main ? main->BoundsRect().TopLeft() : TPoint()));
}

void TTransparentFrom::FormMouseMove(TObject*, TShiftState, int x, int y) {
  const TStepInfo& step = current_step_;
  const bool over_button = std::ranges::any_of(
      std::array{step.CloseRect, step.NextRect, step.LastRect, step.ClickRect}, [&](const TRect& rect) {
        return rect.Contains({x, y});
      });
  Screen().SetCursor(over_button ? crHandPoint : crDefault);
}

void TTransparentFrom::FormKeyPress(TObject*, wchar_t& key) {
  if (request_.ModuleName == L"update") return;
  if (key == VK_ESCAPE) finished_ = true;
  if (key == VK_RETURN) NextStep();
}

void TTransparentFrom::TellMemo(TPoint point) const {
  SetWindowTextW(memo_wnd_, (std::to_wstring(point.x) + L"," + std::to_wstring(point.y)).c_str());
}

}  // namespace keelhall

#include "ui/f_BaseForm.h"

#include <algorithm>

#include "controls/f_SysSkin.h"
#include "controls/f_TrovImageButton.h"
#include "controls/trovPanel.h"
#include "frame/f_BusinessIntf.h"
#include "gui/Application.h"
#include "gui/Screen.h"
#include "rtl/Files.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr int kScreenMargin = 40;
constexpr int kTitleGap = 8;

bool HostHasSkin() {
  WideString code;
  GetGlobalSystemInfo()->GetSystemCode(code);
  return code == L"KVD7" || code == L"97";
}

bool IsForeground(HWND window) { return GetForegroundWindow() == window; }

void MakeForeground(HWND window) {
  BringWindowToTop(window);
  SetForegroundWindow(window);
}

void SetForegroundLockTimeout(DWORD milliseconds) {
  SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, ULongToPtr(milliseconds), SPIF_SENDCHANGE);
}

}  // namespace

const TClassInfo& TfrmBase::Class() {
  using C = TfrmBase;
  static const TClassInfo info = Describe<C, TForm>(L"TfrmBase",
                                                    {
                                                        Property(L"pnlOper", &C::pnlOper),
                                                        Property(L"pnltitle", &C::pnltitle),
                                                        Property(L"lblSysTitle", &C::lblSysTitle),
                                                        Property(L"btnSysClose", &C::btnSysClose),
                                                        Handler(L"FormCreate", &C::FormCreate),
                                                        Handler(L"FormShow", &C::FormShow),
                                                        Handler(L"FormHide", &C::FormHide),
                                                        Handler(L"FormDestroy", &C::FormDestroy),
                                                        Handler(L"FormActivate", &C::FormActivate),
                                                        Handler(L"imgSysMouseDown", &C::imgSysMouseDown),
                                                        Handler(L"btnSysCloseClick", &C::btnSysCloseClick),
                                                        Handler(L"imgSysCloseClick", &C::imgSysCloseClick),
                                                    })
                                     .WithDefinition(L"frmBase");
  return info;
}

TModalResult TfrmBase::ShowModal() {
  SetFormStyle(fsNormal);
  is_modal_ = true;
  return TForm::ShowModal();
}

void TfrmBase::SetXPControls() {
  try {
    if (!HostHasSkin()) return;
    if (const std::wstring file = GetSkinFileName(); !FileExists(file))
      return DebugLogError(L"TfrmBase.SetXPControls 控件风格配置文件【" + file + L"】不存在！");
    Font().SetColor(GetSysFontColor());
    SetColor(GetModuleBackColor());
    ApplySkinColors(*this);
  } catch (...) {
    // A window without its skin is better than none.
    DebugLogAndGoOn(L"TfrmBase.SetXPControls");
  }
  lblSysTitle->Font().SetColor(GetFormTitleFontColor());
}

void TfrmBase::AttachShadowToMainForm() {
  if (TForm* main = Application().MainForm()) shadow_->SetOwnerWindow(main->Handle());
}

bool TfrmBase::ForceForeground(HWND window) {
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  if (IsForeground(window)) return true;

  // Windows gives the foreground only to a thread that shares its input with the one that has it.
  const DWORD own_thread = GetWindowThreadProcessId(window, nullptr);
  const DWORD front_thread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  if (AttachThreadInput(own_thread, front_thread, TRUE)) {
    MakeForeground(window);
    AttachThreadInput(own_thread, front_thread, FALSE);
    if (IsForeground(window)) return true;
  }

  DWORD timeout = 0;
  SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0);
  SetForegroundLockTimeout(0);
  MakeForeground(window);
  SetForegroundLockTimeout(timeout);
  return IsForeground(window);
}

// On purpose: every place and size the library gives a window keeps it inside its monitor's work area.
void TfrmBase::SetBounds(int left, int top, int width, int height) {
  if (IsLoading() || Parent() || WindowState() != wsNormal) return TForm::SetBounds(left, top, width, height);
  const TRect area = Screen().WorkAreaAt(Bounds(left, top, width, height).Center());
  width = std::min<int>(width, area.Width());
  height = std::min<int>(height, area.Height());
  TForm::SetBounds(std::clamp<int>(left, area.left, area.right - width),
                   std::clamp<int>(top, area.top, area.bottom - height), width, height);
}

// On purpose: a display that shrinks, or a task bar that comes, leaves no window that shows out of reach. One
// that is hidden takes its place again when it next shows.
void TfrmBase::WorkAreaChanged() {
  if (!IsWindowVisible(WindowHandle())) return;
  SetBounds(Left(), Top(), Width(), Height());
  if (OnWorkAreaChange) OnWorkAreaChange(this);
}

TRect TfrmBase::WorkArea() const { return Screen().WorkAreaAt(BoundsRect().Center()); }

TSize TfrmBase::LargestSize() const {
  const TRect area = WorkArea();
  return {area.Width() - 2 * kScreenMargin, area.Height() - 2 * kScreenMargin};
}

// On purpose: no window widens past the work area, so every button stays in reach.
void TfrmBase::Widen(int width) { SetWidth(std::max(Width(), std::min<int>(width, LargestSize().cx))); }

void TfrmBase::FormCreate() {
  shadow_.reset(&Add<TFormShadow>());
  shadow_->SetForm(this);
  LimitTitle();
}

void TfrmBase::FormShow() {
  SetXPControls();
  shadow_->SetActive(true);
  SetFocus();
  if (is_modal_) AttachShadowToMainForm();
}

void TfrmBase::FormDestroy() { shadow_.reset(); }

void TfrmBase::FormActivate() { ForceForeground(Handle()); }

void TfrmBase::imgSysCloseClick() {
  Close();
  SetModalResult(mrCancel);
}

void TfrmBase::Resize() {
  if (btnSysClose) LimitTitle();
  TForm::Resize();
}

// However long the title is, it leaves the close button free.
void TfrmBase::LimitTitle() {
  lblSysTitle->Constraints().SetMaxWidth(std::max(btnSysClose->Left() - kTitleGap - lblSysTitle->Left(), 1));
}

}  // namespace keelhall

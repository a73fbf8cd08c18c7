// A form's properties, its window and its frame.
#include "gui/Form.h"

#include <algorithm>

#include "gui/Application.h"
#include "gui/FormReader.h"
#include "gui/Screen.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr DWORD kFrameStyles = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD kFrameExStyles = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW;

struct TFrame {
  DWORD style;
  DWORD ex_style;
  bool size_buttons;
};

// By TBorderStyle.
constexpr TFrame kFrames[] = {
    {0, 0, false},
    {WS_CAPTION, WS_EX_WINDOWEDGE, true},
    {WS_CAPTION | WS_THICKFRAME, WS_EX_WINDOWEDGE, true},
    {WS_CAPTION, WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME, false},
    {WS_CAPTION, WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW, false},
    {WS_CAPTION | WS_THICKFRAME, WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW, false},
};

}  // namespace

const TClassInfo& TForm::Class() {
  using C = TForm;
  static const TClassInfo info = Describe<C, TCustomControl>(
      L"TForm",
      {
          Property(L"ActiveControl", &C::ActiveControl, &C::SetActiveControl),
          Property(L"AlphaBlend", &C::AlphaBlend, &C::SetAlphaBlend).Default(false),
          Property(L"AlphaBlendValue", &C::AlphaBlendValue, &C::SetAlphaBlendValue).Default(255),
          Property(L"BorderIcons", &C::BorderIcons, &C::SetBorderIcons)
              .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize}),
          Property(L"BorderStyle", &C::BorderStyle, &C::SetBorderStyle).Default(bsSizeable),
          Property(L"ClientHeight", &C::ClientHeight, &C::SetClientHeight),
          Property(L"ClientWidth", &C::ClientWidth, &C::SetClientWidth),
          Property(L"FormStyle", &C::FormStyle, &C::SetFormStyle).Default(fsNormal),
          Property(L"KeyPreview", &C::KeyPreview).Default(false),
          Property(L"Position", &C::Position, &C::SetPosition).Default(poDesigned),
          Property(L"TransparentColor", &C::TransparentColor, &C::SetTransparentColor).Default(false),
          Property(L"TransparentColorValue", &C::TransparentColorValue, &C::SetTransparentColorValue)
              .Default(clBlack),
          Property(L"Visible", &C::Visible, &C::SetVisible).Default(false),
          Property(L"WindowState", &C::WindowState, &C::SetWindowState).Default(wsNormal),
          Property(L"OnActivate", &C::OnActivate),
          Property(L"OnClose", &C::OnClose),
          Property(L"OnCloseQuery", &C::OnCloseQuery),
          Property(L"OnCreate", &C::OnCreate),
          Property(L"OnDeactivate", &C::OnDeactivate),
          Property(L"OnDestroy", &C::OnDestroy),
          Property(L"OnHide", &C::OnHide),
          Property(L"OnPaint", &C::OnPaint),
          Property(L"OnShow", &C::OnShow),
          // Forms are laid out in pixels, and Windows scales them as a whole.
          Obsolete(L"Scaled"),
      });
  return info;
}

TForm::TForm() {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
  SetVisible(false);
  SetColor(clBtnFace);
  SetSize(320, 240);
  Screen().forms_.push_back(this);
}

TForm::~TForm() { std::erase(Screen().forms_, this); }

void TForm::AfterConstruction() {
  ReadFormDefinition(*this);
  created_ = true;
  Fire(OnCreate);
  UpdateShowing();
}

void TForm::BeforeDestruction() {
  std::erase(Screen().forms_, this);
  if (Showing() && !Parent()) Disappear();
  // Fire is silent for a component that is being destroyed.
  if (created_ && OnDestroy) Application().Guarded(this, [this] { TNotifyEvent{OnDestroy}(this); });
  TCustomControl::BeforeDestruction();
}

void TForm::CreateParams(TCreateParams& params) const {
  TCustomControl::CreateParams(params);
  if (Parent()) return;
  const TFrame& frame = kFrames[border_style_];
  params.Style |= frame.style;
  params.ExStyle |= frame.ex_style;
  if (border_style_ != bsNone && border_icons_.Has(biSystemMenu)) params.Style |= WS_SYSMENU;
  if (frame.size_buttons && border_icons_.Has(biMinimize)) params.Style |= WS_MINIMIZEBOX;
  if (frame.size_buttons && border_icons_.Has(biMaximize)) params.Style |= WS_MAXIMIZEBOX;
  if (ParentWindow()) return;

  params.Style = (params.Style & ~WS_CHILD) | WS_POPUP;
  if (form_style_ == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
  if (Application().MainForm() == this) params.ExStyle |= WS_EX_APPWINDOW;
  params.WndParent = Application().Handle();
}

void TForm::CreateWnd() {
  TCustomControl::CreateWnd();
  if (alpha_blend_ || transparent_color_) UpdateLayering();
}

void TForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_CLOSE:
      return Close();
    case WM_QUERYENDSESSION:
      message.Result = CloseQuery();
      return;
    case CM_RELEASE:
      return Free();
    case WM_ACTIVATE:
      return HandleActivation(LOWORD(message.WParam) != WA_INACTIVE);
    case WM_GETMINMAXINFO:
      return LimitTrackSize(*reinterpret_cast<MINMAXINFO*>(message.LParam));
    case WM_DISPLAYCHANGE:
      WorkAreaChanged();
      break;
    case WM_SETTINGCHANGE:
      if (message.WParam == SPI_SETWORKAREA) WorkAreaChanged();
      break;
    case WM_SETCURSOR:
      // A click on a form that waits for a modal one.
      if (static_cast<int16_t>(LOWORD(message.LParam)) == HTERROR &&
          HIWORD(message.LParam) == WM_LBUTTONDOWN) {
        RaiseModalForm();
      }
      break;
  }
  TCustomControl::WndProc(message);
}

void TForm::Paint() { Fire(OnPaint); }

void TForm::LimitTrackSize(MINMAXINFO& limits) {
  // Without a sizing edge only the program sets the size, and may make it less than the system's least.
  if (border_style_ != bsSizeable && border_style_ != bsSizeToolWin) limits.ptMinTrackSize = {0, 0};
  const TSizeConstraints& own = Constraints();
  if (own.MinWidth() > 0) limits.ptMinTrackSize.x = own.MinWidth();
  if (own.MinHeight() > 0) limits.ptMinTrackSize.y = own.MinHeight();
  if (own.MaxWidth() > 0) limits.ptMaxTrackSize.x = own.MaxWidth();
  if (own.MaxHeight() > 0) limits.ptMaxTrackSize.y = own.MaxHeight();
}

void TForm::SetClientSize(int width, int height) {
  sized_by_client_ = true;
  TCustomControl::SetClientSize(width, height);
}

// A definition may give the client size before the frame.
void TForm::ChangeFrame(const std::function<void()>& change) {
  const TAlignLock lock(*this);
  const TSize client = ClientRect().Size();
  change();
  if (IsLoading() && sized_by_client_) SetClientSize(client.cx, client.cy);
}

void TForm::SetBorderStyle(TBorderStyle value) {
  if (value == border_style_) return;
  ChangeFrame([&] {
    border_style_ = value;
    UpdateWindowStyle(kFrameStyles, kFrameExStyles);
  });
}

void TForm::SetBorderWidth(int value) {
  ChangeFrame([&] { TCustomControl::SetBorderWidth(value); });
}

void TForm::SetBorderIcons(TBorderIcons value) {
  if (std::exchange(border_icons_, value) != value)
    UpdateWindowStyle(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0);
}

void TForm::SetFormStyle(TFormStyle value) {
  if (std::exchange(form_style_, value) == value || !HandleAllocated() || !IsTopLevel()) return;
  SetWindowPos(Handle(), value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

TWindowState TForm::WindowState() const {
  if (!IsWindowVisible(WindowHandle())) return window_state_;
  if (IsIconic(WindowHandle())) return wsMinimized;
  return IsZoomed(WindowHandle()) ? wsMaximized : wsNormal;
}

void TForm::SetWindowState(TWindowState value) {
  const bool changed = WindowState() != value;
  window_state_ = value;
  if (changed && IsWindowVisible(WindowHandle())) Appear();
}

void TForm::SetAlphaBlend(bool value) {
  if (std::exchange(alpha_blend_, value) != value) UpdateLayering();
}

void TForm::SetAlphaBlendValue(uint8_t value) {
  alpha_blend_value_ = value;
  if (alpha_blend_) UpdateLayering();
}

void TForm::SetTransparentColor(bool value) {
  if (std::exchange(transparent_color_, value) != value) UpdateLayering();
}

void TForm::SetTransparentColorValue(TColor value) {
  transparent_color_value_ = value;
  if (transparent_color_) UpdateLayering();
}

void TForm::UpdateLayering() {
  const HWND window = WindowHandle();
  if (!window) return;
  const DWORD flags = (alpha_blend_ ? LWA_ALPHA : 0) | (transparent_color_ ? LWA_COLORKEY : 0);
  const LONG ex_style = GetWindowLongW(window, GWL_EXSTYLE);
  SetWindowLongW(window, GWL_EXSTYLE, flags ? ex_style | WS_EX_LAYERED : ex_style & ~WS_EX_LAYERED);
  if (flags)
    SetLayeredWindowAttributes(window, ColorToRGB(transparent_color_value_), alpha_blend_value_, flags);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TForm::DragWindow() {
  if (WindowState() != wsNormal) return;
  ReleaseCapture();
  SendMessageW(Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

}  // namespace keelhall

/*
 * Renders a message into a 32-bit picture with GDI+ and shows it as a layered balloon beside a
 * control. ShowHintAt keeps the control's rectangle, has RenderHint draw the picture, hands that
 * to the window and posts kShowMessage, on which WndProc places and shows it. RenderHint settles
 * height_ and direction_, which PlaceFor reads, so it has to run before the balloon is placed.
 * Follow only moves the finished picture and does not render it again.
 */
#include "controls/NVAControlMsgHint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "gui/GdiPlus.h"
#include "gui/LayeredWindow.h"
#include "gui/Screen.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr int kArrowLeft = 16;
constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = 7;
constexpr int kCornerArc = 12;
constexpr int kMarginX = 12;
constexpr int kMarginY = 6;
constexpr int kLineSpacing = 4;

constexpr wchar_t kFontFamily[] = L"微软雅黑";

// Where 微软雅黑 is missing, the generic sans-serif family, asked for within the caller's GDI+ session:
// MinGW's FontFamily::GenericSansSerif() keeps its family for the whole process, past the end of the session
// that made it. Empty when there is none.
std::wstring HintFamilyName() {
  if (Gdiplus::FontFamily(kFontFamily).IsAvailable()) return kFontFamily;
  Gdiplus::GpFontFamily* generic = nullptr;
  if (Gdiplus::DllExports::GdipGetGenericFontFamilySansSerif(&generic) != Gdiplus::Ok) return {};
  std::array<WCHAR, LF_FACESIZE> name{};
  Gdiplus::DllExports::GdipGetFamilyName(generic, name.data(), LANG_NEUTRAL);
  Gdiplus::DllExports::GdipDeleteFontFamily(generic);
  return name.data();
}

// The message, broken into lines of one width.
class THintText {
 public:
  // The lines are views into the caller's string, which must outlive this object. A GDI+ session
  // must be open for the object's whole life.
  THintText(std::wstring_view text, float font_size, int width)
      : width_(width), font_(&family_, font_size, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel) {
    line_height_ = Measure(text).Height;
    // An empty line ends the loop: either the text is used up, or not even one character fits the
    // width, which would otherwise loop forever.
    for (std::wstring_view line; !(line = WrapHintLine(text)).empty();) lines_.push_back(line);
  }

  // Two lines of 18.5 pixels give 37 for the text, 12 for the margins and 4 for the gap, 53 in
  // all.
  int BodyHeight() const {
    const int count = std::ssize(lines_);
    return static_cast<int>(std::ceil(count * line_height_)) + 2 * kMarginY + (count - 1) * kLineSpacing;
  }

  void Draw(Gdiplus::Graphics& graphics, int body_top, TColor color) const {
    Gdiplus::FontFamily family;
    font_.GetFamily(&family);
    const Gdiplus::SolidBrush brush(ToGdiPlusColor(color));
    const int step = static_cast<int>(std::ceil(line_height_)) + kLineSpacing;
    const int count = std::ssize(lines_);
    for (int i = 0; i < count; ++i) {
      // The last of several lines sits kLineSpacing higher than the step alone would put it: with
      // a step of 23, three lines start 6, 29 and 48 pixels below the body's top.
      const int top = body_top + kMarginY + i * step - (i > 0 && i == count - 1 ? kLineSpacing : 0);
      Gdiplus::GraphicsPath outlines(Gdiplus::FillModeWinding);
      // A path is filled instead of drawing a string, so the surface's smoothing mode applies to
      // the glyphs' edges. The font's size is in pixels and the surface is unscaled, so it serves
      // directly as the em size.
      outlines.AddString(lines_[i].data(), std::ssize(lines_[i]), &family, Gdiplus::FontStyleRegular,
                         font_.GetSize(), Gdiplus::Rect(kMarginX, top, width_, step), &format_);
      graphics.FillPath(&brush, &outlines);
    }
  }

 private:
  Gdiplus::RectF Measure(std::wstring_view text) const {
    Gdiplus::RectF bounds;
    screen_.MeasureString(text.data(), std::ssize(text), &font_, Gdiplus::PointF(), &format_, &bounds);
    return bounds;
  }

  // Takes as many characters as fit, without regard to words.
  std::wstring_view WrapHintLine(std::wstring_view& rest) const {
    size_t length = 0;
    while (length < rest.size()) {
      const float width = Measure(rest.substr(0, length + 1)).Width;
      // A character that makes the line exactly as wide as allowed is still taken, and then the
      // loop ends. With a width of 268, a prefix of 260 is kept and one of 274 is not.
      if (width <= width_) ++length;
      if (width >= width_) break;
    }
    const std::wstring_view line = rest.substr(0, length);
    // The caller's view moves past the line, so the next call goes on where this one stopped.
    rest.remove_prefix(length);
    return line;
  }

  int width_;
  // The order of these members matters: the DC must exist before the graphics made from it, and
  // the family before the font that the constructor builds on it. They are destroyed in reverse.
  TWindowDC dc_;
  Gdiplus::Graphics screen_{dc_.get()};
  Gdiplus::FontFamily family_{HintFamilyName().c_str()};
  Gdiplus::Font font_;
  Gdiplus::StringFormat format_{Gdiplus::StringFormatFlagsNoClip | Gdiplus::StringFormatFlagsNoWrap};
  std::vector<std::wstring_view> lines_;
  float line_height_ = 0;
};

void FillBody(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush, const TRect& body) {
  const int left = body.left;
  const int top = body.top;
  const int right = body.right - kCornerArc;
  const int bottom = body.bottom - kCornerArc;
  Gdiplus::GraphicsPath path;
  // Each arc's box is kCornerArc wide and high, so the corner's radius is 6. The arcs run
  // clockwise and GDI+ joins them with straight edges, so their order matters.
  path.AddArc(left, top, kCornerArc, kCornerArc, 180, 90);
  path.AddArc(right, top, kCornerArc, kCornerArc, 270, 90);
  path.AddArc(right, bottom, kCornerArc, kCornerArc, 0, 90);
  path.AddArc(left, bottom, kCornerArc, kCornerArc, 90, 90);
  path.CloseFigure();
  graphics.FillPath(&brush, &path);
}

// Base and tip are heights on the surface; the arrow points up when the tip is the smaller. It
// spans 16 to 27 from the left, with its tip at 21.5, whatever the balloon's width.
void FillArrow(Gdiplus::Graphics& graphics, const Gdiplus::Brush& brush, float base, float tip) {
  const Gdiplus::PointF corners[] = {
      {kArrowLeft, base}, {kArrowLeft + kArrowWidth / 2.0f, tip}, {kArrowLeft + kArrowWidth, base}};
  graphics.FillPolygon(&brush, corners, std::ssize(corners));
}

}  // namespace

const TClassInfo& TControlMsgHint::Class() {
  using T = TControlMsgHint;
  static const TClassInfo info = Describe<T, TForm>(L"TControlMsgHint",
                                                    {
                                                        Property(L"FoneSize", &T::FoneSize),
                                                        Property(L"FontColor", &T::FontColor),
                                                        Property(L"BKColor", &T::BKColor),
                                                        Handler(L"FormDeactivate", &T::FormDeactivate),
                                                    })
                                     .WithDefinition(L"ControlMsgHint");
  return info;
}

void TControlMsgHint::CreateParams(TCreateParams& params) const {
  TForm::CreateParams(params);
  // The window stays off the taskbar, and a click does not activate it.
  params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  // An owned window stays in front of its owner.
  if (const auto* control = dynamic_cast<const TWinControl*>(Owner());
      control && control->HandleAllocated()) {
    // An owner must be a top-level window, so the control's root window is taken, not the control
    // itself.
    params.WndParent = GetAncestor(control->WindowHandle(), GA_ROOT);
  }
}

void TControlMsgHint::ShowHintAt(const TRect& control, const std::wstring& text, TArrowDirection direction) {
  control_ = control;
  width_ = std::max(width_, control.Width());
  TAlphaImage image;
  RenderHint(image, ThroughGbk(text), direction);
  TBitmap layer(image.Size(), pf32bit);
  layer.Canvas().Draw(0, 0, image);
  if (!UpdateLayeredImage(Handle(), layer, PlaceFor(control))) {
    DebugOutput(L"--->" + SysErrorMessage(GetLastError()));
  }
  // Posted, so the balloon appears only after the current message has been handled, at the
  // rectangle that control_ holds by then.
  PostMessageW(Handle(), kShowMessage, 0, 0);
}

void TControlMsgHint::RenderHint(TAlphaImage& image, const std::wstring& text, TArrowDirection direction) {
  // Declared first, so that it is destroyed last: the GDI+ objects below must be gone before the
  // session ends.
  const TGdiPlusSession session;
  const THintText lines(text, static_cast<float>(FoneSize), width_ - 2 * kMarginX);
  const int body_height = lines.BodyHeight();
  height_ = kArrowHeight + body_height;
  direction_ = direction;
  // This needs height_. On a screen 1080 high, a control ending at 1040 leaves no room for a
  // balloon of 60, so it goes above.
  if (direction == adDefault) direction_ = Screen().Height() < control_.bottom + height_ ? adBottom : adTop;

  image.Assign(TAlphaImage(TSize(width_, height_)));
  // The bitmap draws straight into the image's own pixels, so the image must have its final size
  // first and must not be reassigned while the surface lives.
  Gdiplus::Bitmap surface(width_, height_, width_ * sizeof(TPixel), PixelFormat32bppARGB,
                          reinterpret_cast<BYTE*>(image.Pixels(0).data()));
  Gdiplus::Graphics graphics(&surface);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  graphics.SetTextContrast(1);

  const Gdiplus::SolidBrush fill(ToGdiPlusColor(BKColor));
  const bool arrow_below = direction_ == adBottom;
  const int body_top = arrow_below ? 0 : kArrowHeight;
  // With a body of 53 the arrow below runs from 53 to 60; the arrow above runs from 7 up to 0, and
  // the body starts at 7.
  FillArrow(graphics, fill, arrow_below ? body_height : kArrowHeight, arrow_below ? height_ : 0);
  FillBody(graphics, fill, Bounds(0, body_top, width_, body_height));
  lines.Draw(graphics, body_top, FontColor);
}

TPoint TControlMsgHint::PlaceFor(const TRect& control) const {
  return {control.left, direction_ == adTop ? control.bottom : control.top - height_};
}

bool TControlMsgHint::ShowBeside(const TRect& control) {
  // SWP_NOSIZE makes the zero sizes count for nothing, and SWP_NOACTIVATE leaves the focus in the
  // edit.
  const TPoint place = PlaceFor(control);
  return SetWindowPos(Handle(), HWND_TOP, place.x, place.y, 0, 0,
                      SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TControlMsgHint::Follow(HWND control) {
  TRect rect;
  // A window that is gone or has not moved is left alone. control_ changes only after a successful
  // move, so a failed one is tried again on the next message.
  if (GetWindowRect(control, &rect) && rect != control_ && ShowBeside(rect)) control_ = rect;
}

// Its control's dialog is put back inside the work area on the same message, so the balloon follows once that
// has been handled.
void TControlMsgHint::WorkAreaChanged() {
  auto* const control = dynamic_cast<TWinControl*>(Owner());
  // ShowBeside also shows the window, so a balloon that is hidden must not get the message.
  if (control && control->HandleAllocated() && IsWindowVisible(WindowHandle()))
    PostMessageW(Handle(), kFollowMessage, reinterpret_cast<WPARAM>(control->Handle()), 0);
}

void TControlMsgHint::FormDeactivate() { ShowWindow(WindowHandle(), SW_HIDE); }

void TControlMsgHint::WndProc(TMessage& message) {
  switch (message.Msg) {
    case kShowMessage:
      message.Result = ShowBeside(control_);
      return;
    case kFollowMessage:
      return Follow(reinterpret_cast<HWND>(message.WParam));
    case WM_MOUSEACTIVATE:
      message.Result = MA_NOACTIVATE;
      return;
    default:
      return TForm::WndProc(message);
  }
}

}  // namespace keelhall

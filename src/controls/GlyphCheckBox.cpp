/*
 * Paints a check box and feeds that painting from mouse, keyboard and focus. PaintWindow builds
 * the face in a bitmap: DrawCheckBox lays the background, then a picture frame or a square with
 * its mark, and last the caption, which starts after whatever was drawn on the left. The input
 * handlers keep three flags for hot, mouse press and held Space, mostly through ShowInput, which
 * redraws; the drawing methods only read them.
 */
#include "controls/GlyphCheckBox.h"

#include <algorithm>

#include "controls/NVACommon.h"
#include "controls/NVAGrafx.h"
#include "gui/Bitmap.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// The values are the positions of the frames in a picture strip, so their order must match the
// strip's.
enum TStripFrame { kNormalFrame, kFocusedFrame, kHotFrame, kPressedFrame, kDisabledFrame };

int SystemThumbWidth() { return GetSystemMetrics(SM_CXHTHUMB) - 4; }

// Strokes from the middle of the left side to the bottom centre and up to the top right. A rect of
// (2, 2, 16, 16) gives the points (3, 9), (9, 15) and (15, 3).
void DrawCheckHook(TCanvas& canvas, const TRect& rect, TColor color) {
  const TRect hook = rect.Inflated(-1, -1);
  const TPoint points[] = {
      {hook.left, hook.Center().y}, {hook.Center().x, hook.bottom}, {hook.right, hook.top}};
  canvas.Pen().SetColor(color);
  canvas.Pen().SetWidth(2);
  canvas.Polyline(points);
  // DrawCaption later uses this pen for a dotted line, and Windows draws such a line dotted only
  // at width 1.
  canvas.Pen().SetWidth(1);
}

}  // namespace

const TClassInfo& TGlyphCheckBox::Class() {
  using T = TGlyphCheckBox;
  // The defaults repeat the initial values in the header, so change both together. ThumbWidth has
  // none, because its initial value depends on the system.
  static const TClassInfo info = Describe<T, TCustomCheckBox>(
      L"TGlyphCheckBox",
      {
          Property(L"IconSpace", &T::IconSpace, &T::SetIconSpace).Default(8),
          Property(L"DrawFocusRect", &T::DrawFocusRect, &T::SetDrawFocusRect).Default(false),
          Property(L"ThumbWidth", &T::ThumbWidth, &T::SetThumbWidth),
          Property(L"Glyph", &T::Glyph, &T::SetGlyph),
          Property(L"CheckedGlyph", &T::CheckedGlyph, &T::SetCheckedGlyph),
          Property(L"DisabledColor", &T::DisabledColor, &T::SetDisabledColor).Default(clGray),
          Property(L"HookColor", &T::HookColor, &T::SetHookColor).Default(clNavy),
          Property(L"FocusBorderColor", &T::FocusBorderColor, &T::SetFocusBorderColor)
              .Default(clActiveBorder),
          Property(L"FocusInnerColor", &T::FocusInnerColor, &T::SetFocusInnerColor).Default(clNavy),
          Property(L"UnFocusBorderColor", &T::UnFocusBorderColor, &T::SetUnFocusBorderColor).Default(clGreen),
          Property(L"UnFocusInnerColor", &T::UnFocusInnerColor, &T::SetUnFocusInnerColor)
              .Default(clActiveBorder),
          Property(L"MouseInBorderColor", &T::MouseInBorderColor, &T::SetMouseInBorderColor).Default(clGreen),
          Property(L"MouseInInnerColor", &T::MouseInInnerColor, &T::SetMouseInInnerColor)
              .Default(clActiveBorder),
          Property(L"MouseOutBorderColor", &T::MouseOutBorderColor, &T::SetMouseOutBorderColor)
              .Default(clNavy),
          Property(L"MouseOutInnerColor", &T::MouseOutInnerColor, &T::SetMouseOutInnerColor).Default(clWhite),
          Property(L"CheckedAreaSelectColor", &T::CheckedAreaSelectColor, &T::SetCheckedAreaSelectColor)
              .Default(clSilver),
          Property(L"CheckedAreaSelectBorderColor", &T::CheckedAreaSelectBorderColor,
                   &T::SetCheckedAreaSelectBorderColor)
              .Default(clActiveBorder),
          Property(L"Transparent", &T::Transparent, &T::SetTransparent).Default(false),
          Property(L"HookStyle", &T::HookStyle, &T::SetHookStyle).Default(HS_Hook),
          Property(L"ExtraTag", &T::ExtraTag),
      });
  return info;
}

TGlyphCheckBox::TGlyphCheckBox() : thumb_width_(std::max(SystemThumbWidth(), 18)) {
  SetControlStyle(csCustomPaint, true);
  SetAlignment(taLeftJustify);
  for (TPicture* picture : {&glyph_, &checked_glyph_}) {
    // Neither picture setter redraws by itself; this handler does it for both. An empty picture
    // has no graphic to make transparent.
    picture->OnChange = [this, picture](TObject*) {
      if (!picture->Empty()) picture->Graphic()->SetTransparent(true);
      Invalidate();
    };
  }
}

void TGlyphCheckBox::SetThumbWidth(int value) {
  // The resolved width is stored, so after setting 0 the getter returns the system's width, not 0.
  ChangeAndInvalidate(thumb_width_, value > 1 ? value : SystemThumbWidth());
}

void TGlyphCheckBox::RedrawCheckBox() { Transparent() ? Invalidate() : Repaint(); }

void TGlyphCheckBox::PaintWindow(HDC dc) {
  TBitmap buffer(ClientRect().Size());
  DrawCheckBox(buffer.Canvas());
  TCanvas(dc).Draw(0, 0, buffer);
}

void TGlyphCheckBox::DrawCheckBox(TCanvas& canvas) {
  // The whole buffer is filled first, since nothing else here is sure to cover each of its pixels.
  canvas.FillRect(ClientRect(), Color());
  if (Transparent()) DrawParentBackground(*this, canvas.Handle());

  const bool enabled = IsControlChainEnabled(*this);
  TRect box = Bounds(0, (ClientHeight() - thumb_width_) / 2, thumb_width_, thumb_width_);
  // The picture must exist for the current value of Checked; if only the other one is set, the
  // square is drawn. DrawGlyph returns the place it used, which moves the caption along with a
  // wider or narrower picture.
  if (const TPicture& glyph = Checked() ? checked_glyph_ : glyph_; !glyph.Empty()) {
    box = DrawGlyph(canvas, box, *glyph.Graphic(), enabled);
  } else {
    DrawSquare(canvas, box, enabled);
    if (State() != cbUnchecked) DrawMark(canvas, box, enabled);
  }
  DrawCaption(canvas, box.right + icon_space_, enabled);
}

TRect TGlyphCheckBox::DrawGlyph(TCanvas& canvas, const TRect& box, const TGraphic& glyph, bool enabled) {
  // Each later test overrides the earlier ones, so disabled wins over pressed, pressed over hot,
  // and hot over focused.
  TStripFrame frame = Focused() ? kFocusedFrame : kNormalFrame;
  if (hot_) frame = kHotFrame;
  if (mouse_pressed_) frame = kPressedFrame;
  if (!enabled) frame = kDisabledFrame;

  // A strip 80 wide with 5 frames gives frames of 16, which start 1 pixel into a box of 18. A
  // strip with too few frames falls back to its first one.
  const int frames = FrameCount(glyph);
  const int width = glyph.Width() / frames;
  const TRect rect = Bounds(box.left + (box.Width() - width) / 2,
                            box.top + (box.Height() - glyph.Height()) / 2, width, glyph.Height());
  DrawGlyphFrame(canvas, rect, glyph, frame < frames ? frame : kNormalFrame);
  return rect;
}

void TGlyphCheckBox::DrawSquare(TCanvas& canvas, const TRect& box, bool enabled) {
  TColor inner = IsPressed() ? pressed_inner_color_ : hot_ ? hot_inner_color_ : inner_color_;
  TColor border = IsPressed() ? pressed_border_color_ : hot_ ? hot_border_color_ : border_color_;
  // The grayed state replaces the pressed and hot colours alike; the border still yields to the
  // disabled colour.
  if (State() == cbGrayed) {
    inner = clSilver;
    border = clBtnShadow;
  }
  canvas.FillRect(box, inner);
  canvas.FrameRect(box, enabled ? border : disabled_color_);
}

void TGlyphCheckBox::DrawMark(TCanvas& canvas, const TRect& box, bool enabled) {
  const TRect mark = box.Inflated(-2, -2);
  if (hook_style_ == HS_Rectangle) return canvas.FillRect(mark, hook_color_);
  // Pressing a grayed box brings back the hook colour.
  const TColor color = State() == cbGrayed && !IsPressed() ? clGray : hook_color_;
  DrawCheckHook(canvas, mark, enabled ? color : disabled_color_);
}

void TGlyphCheckBox::DrawCaption(TCanvas& canvas, int left, bool enabled) {
  canvas.Font().Assign(Font());
  if (!enabled) canvas.Font().SetColor(disabled_color_);
  const std::wstring caption = Caption();
  const TSize size = canvas.TextExtent(caption);
  const int top = (ClientHeight() - size.cy) / 2;
  // The 2 pixels on the right leave room for the focus rectangle, which is 1 larger on each side.
  TRect rect(left, top, ClientWidth() - 2, top + size.cy);
  // Never starts before the given left, so a long caption loses its end, not its start. With left
  // 26 and right 118, a caption 60 wide starts at 58, and one 200 wide at 26.
  if (Alignment() == taRightJustify) rect.left = std::max(rect.left, rect.right - size.cx);
  if (rect.Empty()) return;

  // With a clear brush, the Rectangle call below outlines the caption without filling over it.
  canvas.Brush().SetStyle(bsClear);
  canvas.TextRect(rect, rect.left, rect.top, caption);
  if (draw_focus_rect_ && Focused()) {
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetStyle(psDot);
    canvas.Rectangle(rect.Inflated(1, 1));
  }
}

void TGlyphCheckBox::WndProc(TMessage& message) {
  // The inherited handling comes first, so that the redraw below covers what the system's button
  // has drawn and shows the new state.
  TCustomCheckBox::WndProc(message);
  switch (message.Msg) {
    case BM_GETCHECK:
    case BM_SETCHECK:
      hot_ = false;
      [[fallthrough]];
    // On these the system's button may draw itself without waiting for WM_PAINT.
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case WM_ENABLE:
    case WM_SETFONT:
    case WM_SETTEXT:
    case WM_UPDATEUISTATE:
      return RedrawCheckBox();
    case WM_CAPTURECHANGED:
      // Capture can be taken away without any MouseUp, which would leave the box looking pressed.
      return ShowInput(mouse_pressed_, false);
  }
}

void TGlyphCheckBox::ShowInput(bool& state, bool value) {
  // No flag can be switched on while the control is disabled, but switching one off always works.
  state = value && Enabled();
  RedrawCheckBox();
}

void TGlyphCheckBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) ShowInput(mouse_pressed_, true);
  TCustomCheckBox::MouseDown(button, shift, x, y);
}

void TGlyphCheckBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) ShowInput(mouse_pressed_, false);
  TCustomCheckBox::MouseUp(button, shift, x, y);
}

void TGlyphCheckBox::MouseEnter() {
  if (!Enabled()) return;
  ShowInput(hot_, true);
  TCustomCheckBox::MouseEnter();
}

void TGlyphCheckBox::MouseLeave() {
  // Nothing is left to clear here, since EnabledChanged has already reset the flag.
  if (!Enabled()) return;
  ShowInput(hot_, false);
  TCustomCheckBox::MouseLeave();
}

// Space is kept from the system's button, which would toggle once more when it is let go.
void TGlyphCheckBox::KeyDown(WORD& key, TShiftState shift) {
  // A handler run by the inherited call can set the key to 0, and then neither branch below
  // applies.
  TCustomCheckBox::KeyDown(key, shift);
  if (key == VK_RETURN) {
    key = 0;
    // Posted, not sent, so that the Tab goes through the message loop like a real key press.
    if (HandleAllocated()) PostMessageW(WindowHandle(), WM_KEYDOWN, VK_TAB, 0);
  } else if (key == VK_SPACE) {
    key = 0;
    // Holding the key repeats KeyDown. The first call finds the flag false and toggles; the
    // repeats find it true and do nothing until KeyUp or FocusLost clears it.
    if (Enabled() && !std::exchange(space_held_, true)) SetChecked(!Checked());
  }
}

void TGlyphCheckBox::KeyUp(WORD& key, TShiftState shift) {
  TCustomCheckBox::KeyUp(key, shift);
  if (key != VK_SPACE) return;
  key = 0;
  ShowInput(space_held_, false);
}

void TGlyphCheckBox::FocusGained(HWND previous) {
  TCustomCheckBox::FocusGained(previous);
  // Focus gives the same hot look as the mouse does.
  ShowInput(hot_, true);
}

void TGlyphCheckBox::FocusLost(HWND next) {
  TCustomCheckBox::FocusLost(next);
  // The release of Space will go to another window, and with the flag still set the next press
  // here would not toggle.
  space_held_ = false;
  ShowInput(hot_, false);
}

void TGlyphCheckBox::DoExit() {
  ShowInput(hot_, false);
  TCustomCheckBox::DoExit();
}

void TGlyphCheckBox::EnabledChanged() {
  // Cleared before the inherited call, so that any painting it causes shows no leftover hot or
  // pressed look.
  hot_ = mouse_pressed_ = space_held_ = false;
  TCustomCheckBox::EnabledChanged();
}

}  // namespace keelhall

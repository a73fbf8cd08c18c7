#include "controls/trovPanelDockManager.h"

#include "controls/trovPanel.h"

namespace keelhall {
namespace {

// A cross, in the font of the title-bar buttons.
constexpr std::wstring_view kCloseGlyph = L"r";

}  // namespace

TTrovPanelDockManager::TTrovPanelDockManager(TTrovCustomPanel& panel) : TDockTree(panel), panel_(panel) {
  GrabberSize = 14;
  caption_font_.SetName(L"Verdana");
  caption_font_.SetSize(8);
  button_font_.SetName(L"Marlett");
  button_font_.SetSize(8);
  if (panel.IsDesigning()) return;

  // These two are how the site hears that the focus, and with it the active grabber, may have moved.
  hook_.emplace(panel, [&panel](TMessage& message, const TWndMethod& previous) {
    if (message.Msg == WM_COMMAND || message.Msg == WM_SETCURSOR) panel.Invalidate();
    previous(message);
  });
}

void TTrovPanelDockManager::PaintDockFrame(TCanvas& canvas, TControl& control, const TRect& rect) {
  if (!panel_.ShowDockClientCaptions) return TDockTree::PaintDockFrame(canvas, control, rect);

  const auto* windowed = dynamic_cast<const TWinControl*>(&control);
  const bool active = !windowed || windowed->Focused();
  canvas.Brush().SetColor(active ? clActiveCaption : clInactiveCaption);
  canvas.Font().Assign(caption_font_);
  canvas.Font().SetColor(active ? clCaptionText : clInactiveCaptionText);
  if (GrabberAtLeft()) {
    DrawVerticalCaption(canvas, control.Text(), Bounds(rect.left, rect.top, GrabberSize, rect.Height()));
  } else {
    canvas.TextRect(Bounds(rect.left, rect.top, rect.Width(), GrabberSize), rect.left + 2, rect.top,
                    control.Text());
  }

  canvas.Font().SetName(button_font_.Name());
  canvas.TextOut(GrabberAtLeft() ? rect.left + 1 : rect.right - 15, rect.top + 1, kCloseGlyph);
}

void TTrovPanelDockManager::DrawVerticalCaption(TCanvas& canvas, const std::wstring& caption,
                                                const TRect& grabber) {
  canvas.Font().SetColor(clCaptionText);
  canvas.FillRect(grabber);

  const HDC dc = canvas.Handle();
  const unique_hfont font = CreateAngledFont(caption_font_, 90);
  const TSavedDC saved(dc);
  SelectObject(dc, font.get());
  SetTextAlign(dc, TA_BASELINE);
  SetTextColor(dc, ColorToRGB(canvas.Font().Color()));
  SetBkMode(dc, TRANSPARENT);
  ExtTextOutW(dc, grabber.right - 2, grabber.bottom - 3, ETO_CLIPPED, &grabber, caption.data(),
              caption.size(), nullptr);
}

}  // namespace keelhall

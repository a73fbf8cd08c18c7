/*
 * Draws speed buttons from a snapshot of their state and holds the tables of preset colours.
 * DrawModalButton paints the face and corners and hands over to DrawButtonContent, which measures
 * caption and glyph, has PlaceContent position them, and draws them with the arrow. Nothing is
 * kept between calls except what is left set on the canvas.
 */
#include "controls/NVAButtons.h"

#include "controls/NVAGrafx.h"

namespace keelhall {
namespace {

constexpr int kSideMargin = 4;
constexpr int kArrowMargin = 5;

// From lcsGold on.
constexpr TColorStyleColors kColorStyles[] = {
    {0x00C0C0, 0x00FFFF, 0x008080, clNone, 0x00DFDF, false, true},
    {0xC0C0C0, 0xFFFFFF, 0x808080, clNone, clNone, false, true},
    {0xFF8000, 0xFFFF00, 0xFF0000, clNone, clNone, false, true},
    {0x0000FF, 0xC0C0FF, 0x0000C0, clNone, clNone, false, true},
    {clBtnFace, 0xB59284, 0xB59284, 0xB59284, 0xDED3D6, true, false},
    {clBtnFace, 0x000000, 0x000000, 0x24DABC, 0x8CF6E4, true, false},
    {0xECCE94, 0xFCE6D4, 0x000000, clNone, clNone, false, true},
};

// Top left corners, before the shift of a pressed button is added.
struct TContentPlaces {
  TPoint text;
  TPoint glyph;
};

// Treats text and glyph as one block along the axis they share and centres each on the other. On a
// 100 by 30 button, centred text of 40 by 14 with a 16 by 16 glyph on its left makes a row of 56
// from x 22: glyph at (22, 7), text at (38, 8).
TContentPlaces PlaceContent(const TButtonImage& button, TSize text, TSize glyph) {
  const auto left = [&](int width) -> int {
    if (button.alignment == taLeftJustify) return kSideMargin;
    if (button.alignment == taRightJustify) return button.size.cx - kSideMargin - width;
    return (button.size.cx - width) / 2;
  };
  const auto top = [&](int height) -> int { return (button.size.cy - height) / 2; };
  const int row = left(text.cx + glyph.cx);
  const int column = top(text.cy + glyph.cy);
  switch (button.layout) {
    case blGlyphLeft:
      return {{row + glyph.cx, top(text.cy)}, {row, top(glyph.cy)}};
    case blGlyphRight:
      return {{row, top(text.cy)}, {row + text.cx, top(glyph.cy)}};
    case blGlyphTop:
      return {{left(text.cx), column + glyph.cy}, {left(glyph.cx), column}};
    // This is blGlyphBottom. Without a glyph its size is zero, so all four layouts put the text in
    // the same place.
    default:
      return {{left(text.cx), column}, {left(glyph.cx), column + text.cy}};
  }
}

// A state whose frame the strip lacks falls back to a frame it has: with 2 frames, a hot or
// pressed button shows frame 0 and a disabled one frame 1.
int GlyphFrame(const TButtonImage& button) {
  if (!button.enabled) return button.glyph_frames >= 2 ? 1 : 0;
  if (button.down && button.glyph_frames >= 3) return 2;
  return button.hot && button.glyph_frames >= 4 ? 3 : 0;
}

}  // namespace

// The header's extern declaration gives this constant external linkage; without it, it would be
// local to this unit.
const std::array<TButtonSkin, 18> ButtonSkins = {{
    {0xCA8B41, 0xE19A4A, 0xAD7639, false, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0xE0B36F, 0xE2B571, 0xBA955D, false, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0x80B887, 0x87C591, 0x699871, false, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0x475BD2, 0x5166EA, 0x3C4EB3, false, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0x51B7FF, 0x2DA8FE, 0x0999FF, false, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0x87E1FF, 0x50D3FE, 0x19C6FE, false, false, 0x000000, 0xEEC477, 0x2B6890},
    {0xCCCCCC, 0xC1C1C1, 0xAAAAAA, false, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0xD9D3C8, 0xCEC9C0, 0xC3BEB5, false, false, 0x000000, 0xEEC477, 0xFFFFFF},
    {0xC2B9AB, 0xB7B0A1, 0xABA396, false, false, 0x000000, 0xEEC477, 0x838383},
    {0xFFFFFF, 0xF9F3EC, 0xF5E8D8, true, false, 0xCB8D41, 0xCB8D41, 0xCB8D41},
    {0xFFFFFF, 0xFDF7F0, 0xF9F0E2, true, false, 0xDEB46F, 0xDEB46F, 0xDEB46F},
    {0xFFFFFF, 0xF2F8F3, 0xE6F1E7, true, false, 0x81B988, 0x81B988, 0x81B988},
    {0xFFFFFF, 0xECEEF9, 0xDADEF6, true, false, 0x435DCF, 0x435DCF, 0x435DCF},
    {0xFFFFFF, 0xEDF9FF, 0xDCF1FF, true, false, 0x53B7FF, 0x53B7FF, 0x53B7FF},
    {0xFFFFFF, 0xF3FCFF, 0xE7FAFF, true, false, 0x8AE0FE, 0x8AE0FE, 0x447AA9},
    {0xFFFFFF, 0xF5F5F5, 0xECECEC, true, false, 0xF5F5F5, 0xF5F5F5, 0x363636},
    {0xF8F8F8, 0xEDEDED, 0xD8D8D8, true, false, 0xDBDBDB, 0xDBDBDB, 0x000000},
    {0xF8F8F8, 0xFAF8F7, 0xF4F1ED, true, false, 0xC7BCA8, 0xC7BCA8, 0x888888},
}};

std::optional<TColorStyleColors> GetColorStyleColors(TModalColorStyle style) {
  if (style < lcsGold || style > lcsAqua) return std::nullopt;
  // lcsGold takes row 0 and lcsAqua row 6, so the rows must stay in the order of the enum.
  return kColorStyles[style - lcsGold];
}

void DrawModalButton(TCanvas& canvas, const TButtonImage& button, const TButtonColors& colors) {
  const TRect bounds({}, button.size);
  // A transparent button skips face and frame, but its corners and content are still drawn.
  if (!button.transparent) {
    canvas.FillRect(bounds, colors.face);
    canvas.FrameRect(bounds, colors.frame);
  }
  DrawRoundCorners(canvas, bounds, colors.frame, colors.ring, button.kind, button.enabled);
  DrawButtonContent(canvas, button, colors.caption);
}

void DrawButtonContent(TCanvas& canvas, const TButtonImage& button, TColor caption_color) {
  const bool down = button.down && button.enabled;
  TFont& font = canvas.Font();
  font.SetColor(caption_color);
  // Must come before the text is measured, since bold type is wider.
  if (down && button.style == bsEncarta) font.SetStyle(font.Style() | TFontStyles{fsBold});

  const bool has_glyph = button.glyph && !button.glyph->Empty();
  std::wstring text = button.caption;
  // The space is the gap between glyph and caption, on the side facing the glyph in the two side
  // by side layouts.
  if (has_glyph) text = button.layout == blGlyphLeft ? L" " + text : text + L" ";
  // With an empty caption only that space is left; dropping it centres the glyph alone.
  if (text == L" ") text.clear();
  const TSize text_size = canvas.TextExtent(text);
  TSize glyph_size;
  if (has_glyph) {
    glyph_size = button.glyph->Size();
    // A count of 0 gives a width of 0 instead of a division by zero.
    glyph_size.cx = button.glyph_frames > 0 ? glyph_size.cx / button.glyph_frames : 0;
  }

  const TContentPlaces places = PlaceContent(button, text_size, glyph_size);
  const TPoint shift = down && button.style != bsEncarta ? TPoint(1, 1) : TPoint();
  canvas.Brush().SetStyle(bsClear);
  TRect text_place(places.text + shift, text_size);
  // On purpose: a caption too wide for its button keeps its start and ends in an ellipsis, not both cut.
  if (constexpr int kInset = 4; !has_glyph && text_size.cx > button.size.cx - 2 * kInset) {
    // On a button 80 wide, a caption of more than 72 is held between 4 and 76, both 1 further
    // right while pressed.
    text_place.left = kInset + shift.x;
    text_place.right = button.size.cx - kInset + shift.x;
  }
  canvas.DrawText(text, text_place, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  if (has_glyph)
    DrawGlyphFrame(canvas, {places.glyph + shift, glyph_size}, *button.glyph, GlyphFrame(button));
  if (const TGraphic* arrow = button.arrow) {
    // The arrow keeps its place while the button is pressed: one 8 wide on a button of 100 stays
    // at x 87.
    canvas.Draw(button.size.cx - arrow->Width() - kArrowMargin, (button.size.cy - arrow->Height()) / 2,
                *arrow);
  }
}

}  // namespace keelhall

#include "controls/trovCommon.h"

#include <uxtheme.h>

#include <algorithm>

#include "rtl/Numbers.h"

namespace keelhall {
namespace {

struct TBevelColors {
  TFrameStyleEx style;
  TColor outer_upper_left;
  TColor outer_lower_right;
  TColor inner_upper_left;
  TColor inner_lower_right;
};

constexpr TBevelColors kBevels[] = {
    {fsRaised, cl3DLight, cl3DDkShadow, clBtnHighlight, clBtnShadow},
    {fsLowered, clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight},
    {fsButtonUp, clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnShadow},
    {fsButtonDown, clBtnText, clBtnText, clBtnShadow, clBtnShadow},
};

// Colours are converted in whole numbers up to this one division, so that an exact half stays one and goes to
// the even neighbour.
uint8_t Scaled(int part, int whole, int scale) {
  return static_cast<uint8_t>(Round(static_cast<double>(std::clamp(part, 0, whole)) * scale / whole));
}

TColor AddLightness(TColor color, int amount) {
  THLSColor parts = ColorToHLS240(color);
  parts.L = static_cast<uint8_t>(std::clamp(parts.L + amount, 0, 255));
  return HLS240ToColor(parts);
}

TRect DrawOutline(TCanvas& canvas, const TRect& rect, TColor color, TSides sides) {
  return DrawSideLines(canvas, rect, color, color, sides);
}

// Two outlines, one of them a pixel further right and down. The single pixels close the ends of the lines.
TRect DrawEtchedSides(TCanvas& canvas, const TRect& rect, TColor near_color, TColor far_color, TSides sides) {
  const auto [l, t, r, b] = static_cast<RECT>(rect);
  const bool left = sides.Has(sdLeft), top = sides.Has(sdTop);
  const bool right = sides.Has(sdRight), bottom = sides.Has(sdBottom);
  if (right || top) canvas.SetPixel(r - 1, t, right ? far_color : near_color);
  if (bottom || left) canvas.SetPixel(l, b - 1, bottom ? far_color : near_color);
  if (top && !left) canvas.SetPixel(l, t + 1, far_color);
  if (left && !top) canvas.SetPixel(l + 1, t, far_color);
  if (bottom && !right) canvas.SetPixel(r - 1, b - 2, near_color);
  if (right && !bottom) canvas.SetPixel(r - 2, b - 1, near_color);
  DrawOutline(canvas, {l + 1, t + 1, r, b}, far_color, sides);
  DrawOutline(canvas, {l, t, r - 1, b - 1}, near_color, sides);
  return InsetSides(rect, sides, 2);
}

// A rounded frame is one line in a room of two. These two paint the rest of that room.
void DrawBehindRoundedOuter(TCanvas& canvas, const TRect& rect, const TFramePair& frame) {
  const bool more_follows = frame.BorderWidth > 0 || frame.BorderInner != fsNone;
  if (!frame.SeeThrough) {
    const TRect inside = DrawOutline(canvas, rect, frame.ParentColor, frame.Sides);
    DrawOutline(canvas, inside, more_follows ? frame.BorderColor : frame.Color, frame.Sides);
  } else if (more_follows) {
    DrawOutline(canvas, rect.Inflated(-1, -1), frame.BorderColor, kAllSides);
  }
}

void DrawBehindRoundedInner(TCanvas& canvas, const TRect& rect, const TFramePair& frame) {
  const TRect inside = DrawOutline(canvas, rect, frame.BorderColor, frame.Sides);
  if (!frame.SeeThrough) DrawOutline(canvas, inside, frame.Color, frame.Sides);
}

TRect DrawFrame(TCanvas& canvas, const TRect& rect, TFrameStyleEx style, const TFramePair& frame) {
  const TColor flat = ShiftLightness(frame.FlatColor, frame.FlatColorAdjustment);
  const auto lines = [&](TColor upper_left, TColor lower_right) {
    return DrawSideLinesTimes(canvas, rect, upper_left, lower_right, FrameThickness(style, frame.BevelWidth),
                              frame.Sides);
  };
  switch (style) {
    case fsFlat:
    case fsFlatBold:
      return lines(flat, flat);
    case fsPopup:
      return lines(frame.BorderHighlight, frame.BorderShadow);
    case fsStatus:
      return lines(frame.BorderShadow, frame.BorderHighlight);
    case fsFlatRounded:
      return DrawRoundedSides(canvas, rect, flat, frame.Sides);
    default:
      return DrawStyleSides(canvas, rect, style, frame.Sides);
  }
}

}  // namespace

THLSColor ColorToHLS240(TColor color) {
  const COLORREF rgb = ColorToRGB(color);
  const int r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
  const auto [low, high] = std::minmax({r, g, b});
  const int sum = high + low, spread = high - low;
  const uint8_t lightness = Scaled(sum, 2 * 255, 240);
  if (spread == 0) return {0, 0, lightness};

  const int circle = 6 * spread;
  const int hue = r == high ? g - b : g == high ? 2 * spread + b - r : 4 * spread + r - g;
  return {Scaled(hue < 0 ? hue + circle : hue, circle, 240),
          Scaled(spread, std::min(sum, 2 * 255 - sum), 240), lightness};
}

TColor HLS240ToColor(THLSColor color) {
  // 239 is no slip: the colours of existing frames depend on it.
  constexpr int kCircle = 239;
  constexpr int kFull = 240 * 240 * kCircle;
  const auto mix = [](int red, int green, int blue) -> TColor {
    return RGB(Scaled(red, kFull, 255), Scaled(green, kFull, 255), Scaled(blue, kFull, 255));
  };
  const int reach = color.S * std::min<int>(color.L, 240 - color.L);
  const int high = (240 * color.L + reach) * kCircle, low = (240 * color.L - reach) * kCircle;
  const int travelled = 2 * reach * (6 * color.H % kCircle);
  const int rising = low + travelled, falling = high - travelled;
  switch (6 * color.H / kCircle) {
    case 1:
      return mix(falling, high, low);
    case 2:
      return mix(low, high, rising);
    case 3:
      return mix(low, falling, high);
    case 4:
      return mix(rising, low, high);
    case 5:
      return mix(high, low, falling);
    default:
      return mix(high, rising, low);
  }
}

TColor LowerLightness(TColor color, uint8_t amount) { return AddLightness(color, -amount); }

TColor RaiseLightness(TColor color, uint8_t amount) { return AddLightness(color, amount); }

TColor ShiftLightness(TColor color, int adjustment) {
  return adjustment == 0 ? color : AddLightness(color, adjustment % 256);
}

TRect InsetSides(const TRect& rect, TSides sides, int distance) {
  const auto on = [&](TSide side) { return sides.Has(side) ? distance : 0; };
  return {rect.left + on(sdLeft), rect.top + on(sdTop), rect.right - on(sdRight), rect.bottom - on(sdBottom)};
}

int FrameThickness(TFrameStyleEx style, int bevel_width) {
  if (style == fsNone) return 0;
  if (style == fsFlat) return 1;
  return style == fsStatus || style == fsPopup ? bevel_width : 2;
}

TRect DrawSideLines(TCanvas& canvas, const TRect& rect, TColor upper_left, TColor lower_right, TSides sides) {
  const auto line = [&](TSide side, TColor color, TPoint from, TPoint to) {
    if (!sides.Has(side) || color == clNone || rect.Empty()) return;
    canvas.Pen().SetColor(color);
    canvas.Line(from, to);
  };
  const auto [l, t, r, b] = static_cast<RECT>(rect);
  line(sdLeft, upper_left, {l, t}, {l, b});
  line(sdTop, upper_left, {l, t}, {r, t});
  line(sdRight, lower_right, {r - 1, t}, {r - 1, b});
  line(sdBottom, lower_right, {l, b - 1}, {r, b - 1});
  return InsetSides(rect, sides, 1);
}

TRect DrawSideLinesTimes(TCanvas& canvas, const TRect& rect, TColor upper_left, TColor lower_right, int count,
                         TSides sides) {
  canvas.Pen().SetWidth(1);
  TRect rest = rect;
  for (int i = 0; i < count && !rest.Empty(); ++i) {
    rest = DrawSideLines(canvas, rest, upper_left, lower_right, sides);
  }
  return InsetSides(rect, sides, std::max(count, 0));
}

TRect DrawStyleSides(TCanvas& canvas, const TRect& rect, TFrameStyleEx style, TSides sides) {
  if (style == fsGroove) return DrawEtchedSides(canvas, rect, clBtnShadow, clBtnHighlight, sides);
  if (style == fsBump) return DrawEtchedSides(canvas, rect, clBtnHighlight, clBtnShadow, sides);
  const auto* bevel = std::ranges::find(kBevels, style, &TBevelColors::style);
  if (bevel == std::end(kBevels)) return rect;
  const TRect inside = DrawSideLines(canvas, rect, bevel->outer_upper_left, bevel->outer_lower_right, sides);
  return DrawSideLines(canvas, inside, bevel->inner_upper_left, bevel->inner_lower_right, sides);
}

TRect DrawRoundedSides(TCanvas& canvas, const TRect& rect, TColor color, TSides sides) {
  const TRect inner = InsetSides(rect, sides, 2);
  const TRect upright(rect.left, inner.top, rect.right, inner.bottom);
  const TRect level(inner.left, rect.top, inner.right, rect.bottom);
  DrawOutline(canvas, upright, color, sides & TSides{sdLeft, sdRight});
  DrawOutline(canvas, level, color, sides & TSides{sdTop, sdBottom});
  if (color == clNone) return inner;

  for (const auto& [across, x] : {std::pair(sdLeft, rect.left + 1), {sdRight, rect.right - 2}}) {
    for (const auto& [along, y] : {std::pair(sdTop, rect.top + 1), {sdBottom, rect.bottom - 2}}) {
      if (sides.Has(across) && sides.Has(along)) canvas.SetPixel(x, y, color);
    }
  }
  return inner;
}

TRect DrawFramePair(TCanvas& canvas, const TRect& bounds, const TFramePair& frame) {
  if (frame.BorderOuter == fsFlatRounded) DrawBehindRoundedOuter(canvas, bounds, frame);
  TRect rect = DrawFrame(canvas, bounds, frame.BorderOuter, frame);
  rect =
      DrawSideLinesTimes(canvas, rect, frame.BorderColor, frame.BorderColor, frame.BorderWidth, frame.Sides);
  if (frame.BorderInner == fsFlatRounded) DrawBehindRoundedInner(canvas, rect, frame);
  return DrawFrame(canvas, rect, frame.BorderInner, frame);
}

unique_hfont CreateAngledFont(const TFont& font, int angle) {
  LOGFONTW description = font.LogFont();
  description.lfEscapement = angle * 10;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfQuality = DEFAULT_QUALITY;
  return unique_hfont(CreateFontIndirectW(&description));
}

bool ThemesEnabled() {
  // A theme reaches the controls only when the program's manifest asks for the version of the common controls
  // that can draw it, which is the one that takes over the standard window classes.
  ACTCTX_SECTION_KEYED_DATA redirection{};
  redirection.cbSize = sizeof redirection;
  return FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_WINDOW_CLASS_REDIRECTION, L"Button",
                                  &redirection) &&
         IsThemeActive() && IsAppThemed();
}

}  // namespace keelhall

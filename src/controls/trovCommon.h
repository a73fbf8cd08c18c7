// What the panels share: their enumerations, lightness arithmetic on colours, and the drawing of frames.
#pragma once

#include <cstdint>

#include "gui/Canvas.h"
#include "rtl/Handles.h"
#include "rtl/Sets.h"

namespace keelhall {

KEELHALL_ENUM(TAlignmentVertical, avTop, avCenter, avBottom)
KEELHALL_ENUM(TFrameStyleEx, fsNone, fsFlat, fsGroove, fsBump, fsLowered, fsButtonDown, fsRaised, fsButtonUp,
              fsStatus, fsPopup, fsFlatBold, fsFlatRounded)
KEELHALL_ENUM(TSide, sdLeft, sdTop, sdRight, sdBottom)

// The styles up to fsFlatBold.
using TFrameStyle = TFrameStyleEx;
using TSides = TSet<TSide>;

inline constexpr TSides kAllSides = {sdLeft, sdTop, sdRight, sdBottom};

// Hue, saturation and lightness, each from 0 to 240.
struct THLSColor {
  uint8_t H = 0;
  uint8_t S = 0;
  uint8_t L = 0;

  bool operator==(const THLSColor&) const = default;
};

// A colour that is taken apart and put together again can move slightly in hue.
THLSColor ColorToHLS240(TColor color);
TColor HLS240ToColor(THLSColor color);
TColor LowerLightness(TColor color, uint8_t amount);
TColor RaiseLightness(TColor color, uint8_t amount);
// Only the low byte of the adjustment's magnitude counts. With 0, a system colour stays one.
TColor ShiftLightness(TColor color, int adjustment);

// Moves the chosen sides inward.
[[nodiscard]] TRect InsetSides(const TRect& rect, TSides sides, int distance);
// The pixels that a frame takes on each of its sides.
int FrameThickness(TFrameStyleEx style, int bevel_width);

// Two frames with a band between them.
struct TFramePair {
  TFrameStyleEx BorderOuter = fsNone;
  TFrameStyleEx BorderInner = fsNone;
  int BorderWidth = 0;
  TSides Sides = kAllSides;
  int BevelWidth = 1;
  TColor BorderColor = clNone;
  TColor BorderHighlight = clNone;
  TColor BorderShadow = clNone;
  TColor FlatColor = clNone;
  int FlatColorAdjustment = 0;
  // What lies inside and outside a rounded corner; a see-through frame paints neither.
  TColor Color = clNone;
  TColor ParentColor = clNone;
  bool SeeThrough = false;
};

// Each of these draws the chosen sides with the canvas's pen, and returns the rectangle left inside them.
// Sides whose colour is clNone take their room undrawn.
TRect DrawSideLines(TCanvas& canvas, const TRect& rect, TColor upper_left, TColor lower_right, TSides sides);
TRect DrawSideLinesTimes(TCanvas& canvas, const TRect& rect, TColor upper_left, TColor lower_right, int count,
                         TSides sides);
// For the styles that have system colours of their own, fsGroove to fsButtonUp.
TRect DrawStyleSides(TCanvas& canvas, const TRect& rect, TFrameStyleEx style, TSides sides);
TRect DrawRoundedSides(TCanvas& canvas, const TRect& rect, TColor color, TSides sides);
TRect DrawFramePair(TCanvas& canvas, const TRect& bounds, const TFramePair& frame);

// The angle is in degrees, counter-clockwise.
unique_hfont CreateAngledFont(const TFont& font, int angle);

// Whether the program's controls are drawn in a visual theme.
bool ThemesEnabled();

}  // namespace keelhall

// The building blocks of the windows that are put together at run time.
#pragma once

#include <string_view>

#include "controls/f_SBProgressBar.h"
#include "controls/f_TranPanel.h"

namespace keelhall {

// Searches all that the root owns, depth first and ignoring case; null when nothing has the name.
TComponent* FindComponentByName(std::wstring_view name, const TComponent& root);

// The names under which these windows know the panels' gradient, colour and frame routines.
inline constexpr auto& DrawGradient = PaintGradient;
inline constexpr auto& ColorToHLS = ColorToHLS240;
inline constexpr auto& HLSToColor = HLS240ToColor;
inline constexpr auto& DarkenColor = LowerLightness;
inline constexpr auto& LightenColor = RaiseLightness;
inline constexpr auto& AdjustColor = ShiftLightness;
inline constexpr auto& DrawFrameBand = DrawSideLinesTimes;
inline constexpr auto& DrawFrameLines = DrawSideLines;

}  // namespace keelhall

// How a speed button is drawn, and the presets for its colours.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "controls/NVAPublic.h"
#include "gui/ControlTypes.h"
#include "gui/Graphic.h"

namespace keelhall {

KEELHALL_ENUM(TModalColorStyle, lcsCustom, lcsGold, lcsChrome, lcsBlue, lcsRed, lcsUltraFlat1, lcsUltraFlat2,
              lcsAqua)
KEELHALL_ENUM(TNVASpeedButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)
// Pressing moves the caption by a pixel, except with bsEncarta, where it turns bold.
KEELHALL_ENUM(TNVASpeedButtonStyle, bsNormal, bsEncarta, bsModern)

struct TColorStyleColors {
  TColor color;
  TColor light;
  TColor shadow;
  TColor down;
  TColor hot;
  bool flat;
  bool modern;
};

// Nothing for lcsCustom.
std::optional<TColorStyleColors> GetColorStyleColors(TModalColorStyle style);

struct TButtonSkin {
  TColor color;
  TColor hot;
  TColor down;
  bool has_border;
  bool bold_focus_border;
  TColor edge;
  TColor focus_border;
  TColor font;
};

// Nine solid skins, then nine outlined ones.
extern const std::array<TButtonSkin, 18> ButtonSkins;

// A button as it is at one moment, apart from its colours.
struct TButtonImage {
  TSize size;
  TModalButtonKind kind = mbkNormal;
  TAlignment alignment = taCenter;
  TNVASpeedButtonLayout layout = blGlyphLeft;
  TNVASpeedButtonStyle style = bsModern;
  std::wstring caption;
  bool enabled = true;
  bool transparent = false;
  bool hot = false;
  bool down = false;
  // Its frames are normal, disabled, down and hot, as far as there are any.
  const TGraphic* glyph = nullptr;
  int glyph_frames = 0;
  const TGraphic* arrow = nullptr;
};

struct TButtonColors {
  TColor face;
  TColor frame;
  TColor caption;
  TColor ring;
};

// Both use the canvas's font. The first draws the rounded face and then calls the second.
void DrawModalButton(TCanvas& canvas, const TButtonImage& button, const TButtonColors& colors);
void DrawButtonContent(TCanvas& canvas, const TButtonImage& button, TColor caption_color);

}  // namespace keelhall

// The look that the speed button, the check box and the edit share. They are made for a white surface: their
// corners are rounded by painting the pixels outside them white.
#pragma once

#include <array>

#include "gui/Canvas.h"
#include "rtl/Sets.h"

namespace keelhall {

KEELHALL_ENUM(THintType, htNull, htErr)
KEELHALL_ENUM(TModalButtonKind, mbkCustom, mbkNormal, mbkCancel, mbkOK, mbkYes, mbkNo, mbkIgnore, mbkSearch,
              mbkReset, mbkPrint, mbkPreview, mbkImport, mbkExport, mbkClose, mbkInsert, mbkDelete, mbkModify,
              mbkNext, mbGray)

struct TRingColors {
  TColor inner;
  TColor outer;
};

enum TFrameLook { kNormalLook, kHotLook, kReadOnlyLook, kErrorLook };

// By TFrameLook.
inline constexpr std::array<TRingColors, 4> ControlStateColors = {{
    {0xE8E4E3, 0xF9F8F8},
    {0xF48542, 0xFBD3BB},
    {0xE8E4E3, 0xF9F8F8},
    {0x4155FC, 0x9CA6FE},
}};

inline constexpr TColor kTextColor = 0x333333;
inline constexpr TColor kAccentColor = 0xDB7435;
inline constexpr TColor kDisabledFaceColor = 0xF5F2F0;
inline constexpr TColor kDisabledFrameColor = 0xE8E4E3;

// A frame of two rings with rounded corners, inside the rectangle.
void DrawRoundFrame(TCanvas& canvas, const TRect& rect, TColor inner_color, TColor outer_color);

// Rounds the four corners of a button whose face and border fill the rectangle. A solid button is rounded
// only in the frame colours kAccentColor and kDisabledFrameColor.
void DrawRoundCorners(TCanvas& canvas, const TRect& rect, TColor frame_color, TColor ring_color,
                      TModalButtonKind kind, bool enabled);

void SetDefaultFont(TFont& font);

}  // namespace keelhall

// The enumerations, messages and event types that controls and forms are described with.
#pragma once

#include <functional>
#include <string_view>

#include "gui/Geometry.h"
#include "rtl/Sets.h"
#include "rtl/Types.h"
#include "rtl/Win32.h"

namespace keelhall {

class TControl;
class TWinControl;

KEELHALL_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
KEELHALL_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
KEELHALL_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom)
KEELHALL_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
KEELHALL_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly)
// Controls know the first two only.
KEELHALL_ENUM(TBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
KEELHALL_ENUM(TCursor, crDefault, crNone, crArrow, crCross, crIBeam, crSizeAll, crSizeNS, crSizeWE,
              crHourGlass, crAppStart, crDrag, crNoDrop, crHandPoint)
KEELHALL_ENUM(TDragKind, dkDrag, dkDock)
KEELHALL_ENUM(TDragMode, dmManual, dmAutomatic)
KEELHALL_ENUM(THelpType, htKeyword, htContext)

using TAnchors = TSet<TAnchorKind>;

enum TControlStyleItem {
  csAcceptsControls,
  csCaptureMouse,      // keeps the mouse while the left button is held
  csClickEvents,       // a press and a release inside it make a Click
  csDoubleClicks,      // without it a double click is two clicks
  csOpaque,            // nothing of the parent shows through
  csParentBackground,  // is erased with its parent's image
  csCustomPaint,       // a system control that is painted by PaintWindow
};
using TControlStyle = TSet<TControlStyleItem>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// A control on its way to a dock site.
struct TDragDockObject {
  TControl* Control = nullptr;
  // Where it would come to lie, on the screen.
  TRect DockRect;
  // The client beside which it would lie, null for the whole site, and on which side.
  TControl* DropOnControl = nullptr;
  TAlign DropAlign = alNone;
};

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};
using TWndMethod = std::function<void(TMessage& message)>;

// Notifications that pass through a control's window procedure, where a hook sees them.
inline constexpr UINT CM_SHOWINGCHANGED = 0xB000;
inline constexpr UINT CM_MOUSEENTER = 0xB001;
inline constexpr UINT CM_MOUSELEAVE = 0xB002;
inline constexpr UINT CM_RELEASE = 0xB003;
// What a system control sends its parent (WM_COMMAND, say) comes back to it as CN_BASE plus the message.
inline constexpr UINT CN_BASE = 0xBC00;

using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
// Setting the key to 0 drops it.
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, wchar_t& key)>;
using TContextPopupEvent = std::function<void(TObject* sender, TPoint position, bool& handled)>;
using TCanResizeEvent = std::function<void(TObject* sender, int& width, int& height, bool& resize)>;
using TConstrainedResizeEvent =
    std::function<void(TObject* sender, int& min_width, int& min_height, int& max_width, int& max_height)>;
using TDragOverEvent =
    std::function<void(TObject* sender, TControl* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(TObject* sender, TControl* source, int x, int y)>;
// The target is null when nothing took the control.
using TEndDragEvent = std::function<void(TObject* sender, TControl* target, int x, int y)>;
using TDockOverEvent = std::function<void(TObject* sender, TDragDockObject& source, int x, int y,
                                          TDragState state, bool& accept)>;
using TDockDropEvent = std::function<void(TObject* sender, TDragDockObject& source, int x, int y)>;
using TUnDockEvent =
    std::function<void(TObject* sender, TControl* client, TWinControl* new_site, bool& allow)>;
using TGetSiteInfoEvent =
    std::function<void(TObject* sender, TControl* client, TRect& influence, TPoint mouse, bool& can_dock)>;

// Whether the caption marks the character with "&", in either case.
bool IsAccel(wchar_t character, std::wstring_view caption);

// The modifier keys and mouse buttons that were down when the current message was posted.
TShiftState CurrentShiftState();

}  // namespace keelhall

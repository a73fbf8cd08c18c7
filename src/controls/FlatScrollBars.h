// The flat scroll bars of the common controls. Where those are missing, the window's standard bars serve.
#pragma once

#include "rtl/Win32.h"

namespace keelhall::flat_bars {

// `bar` is SB_HORZ or SB_VERT. Every change but that of a property is redrawn.
void Initialize(HWND window);
void SetInfo(HWND window, int bar, SCROLLINFO info);
bool GetInfo(HWND window, int bar, SCROLLINFO& info);
void SetPosition(HWND window, int bar, int position);
int Position(HWND window, int bar);
// One of the WSB_PROP_ values.
void SetProperty(HWND window, UINT property, INT_PTR value, bool redraw);

}  // namespace keelhall::flat_bars

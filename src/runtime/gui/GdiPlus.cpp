#include "gui/GdiPlus.h"

#include "rtl/Exceptions.h"

namespace keelhall {

TGdiPlusSession::TGdiPlusSession() {
  const Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) {
    throw EInvalidOperation(L"GDI+ cannot be started");
  }
}

TGdiPlusSession::~TGdiPlusSession() { Gdiplus::GdiplusShutdown(token_); }

Gdiplus::Color ToGdiPlusColor(TColor color) {
  const COLORREF rgb = ColorToRGB(color);
  return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

}  // namespace keelhall

#include "gui/Font.h"

#include "gui/Gdi.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr int kPointsPerInch = 72;

int PixelsPerInch() { return GetDeviceCaps(TWindowDC().get(), LOGPIXELSY); }

struct TMeasuringDC {
  explicit TMeasuringDC(const TFont& font) : selected(screen.get(), font.Handle()) {}
  HDC get() const { return screen.get(); }

  TWindowDC screen;
  TSelectedObject selected;
};

}  // namespace

const TClassInfo& TFont::Class() {
  static const TClassInfo info = Describe<TFont, TPersistent>(
      L"TFont", {
                    Property(L"Charset", &TFont::Charset, &TFont::SetCharset),
                    Property(L"Color", &TFont::Color, &TFont::SetColor),
                    Property(L"Height", &TFont::Height, &TFont::SetHeight),
                    Property(L"Name", &TFont::Name, &TFont::SetName),
                    Property(L"Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault),
                    Property(L"Size", &TFont::Size, &TFont::SetSize),
                    Property(L"Style", &TFont::Style, &TFont::SetStyle),
                });
  return info;
}

void TFont::Assign(const TPersistent& source) {
  const auto* font = dynamic_cast<const TFont*>(&source);
  font ? Change(data_, font->data_) : TPersistent::Assign(source);
}

int TFont::Size() const { return -MulDiv(Height(), kPointsPerInch, PixelsPerInch()); }

void TFont::SetSize(int size) { SetHeight(-MulDiv(size, PixelsPerInch(), kPointsPerInch)); }

LOGFONTW TFont::LogFont() const {
  constexpr BYTE kPitches[] = {DEFAULT_PITCH, VARIABLE_PITCH, FIXED_PITCH};
  LOGFONTW font{};
  font.lfHeight = Height();
  font.lfWeight = Style().Has(fsBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = Style().Has(fsItalic);
  font.lfUnderline = Style().Has(fsUnderline);
  font.lfStrikeOut = Style().Has(fsStrikeOut);
  font.lfCharSet = Charset();
  font.lfPitchAndFamily = kPitches[Pitch()];
  Name().copy(font.lfFaceName, LF_FACESIZE - 1);
  return font;
}

HGDIOBJ TFont::CreateHandle() const {
  const LOGFONTW font = LogFont();
  return CreateFontIndirectW(&font);
}

TEXTMETRICW TFont::Metrics() const {
  TEXTMETRICW metrics{};
  GetTextMetricsW(TMeasuringDC(*this).get(), &metrics);
  return metrics;
}

TSize TFont::TextExtent(std::wstring_view text) const {
  TSize extent;
  GetTextExtentPoint32W(TMeasuringDC(*this).get(), text.data(), std::ssize(text), &extent);
  return extent;
}

TSize TFont::MeasureText(std::wstring_view text, UINT flags, int width) const {
  if (text.empty()) return {};
  TRect rect(0, 0, width, 0);
  DrawTextW(TMeasuringDC(*this).get(), text.data(), std::ssize(text), &rect, flags | DT_CALCRECT);
  return rect.Size();
}

}  // namespace keelhall

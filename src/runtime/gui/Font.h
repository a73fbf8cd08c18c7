// A font with its colour, and the measures of text that is set in it.
#pragma once

#include <string>
#include <string_view>

#include "gui/Color.h"
#include "gui/Geometry.h"
#include "gui/GraphicsObject.h"

namespace keelhall {

KEELHALL_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;
KEELHALL_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)

class TFont : public TGraphicsObject {
  KEELHALL_CLASS()

 public:
  void Assign(const TPersistent& source) override;

  const std::wstring& Name() const { return data_.name; }
  void SetName(const std::wstring& name) { Change(data_.name, name); }
  // In pixels: negative for the height of the characters, positive for that of their cell.
  int Height() const { return data_.height; }
  void SetHeight(int height) { Change(data_.height, height); }
  // The same in points.
  int Size() const;
  void SetSize(int size);
  TColor Color() const { return data_.color; }
  void SetColor(TColor color) { Change(data_.color, color); }
  TFontStyles Style() const { return data_.style; }
  void SetStyle(TFontStyles style) { Change(data_.style, style); }
  uint8_t Charset() const { return data_.charset; }
  void SetCharset(uint8_t charset) { Change(data_.charset, charset); }
  TFontPitch Pitch() const { return data_.pitch; }
  void SetPitch(TFontPitch pitch) { Change(data_.pitch, pitch); }

  HFONT Handle() const { return static_cast<HFONT>(Realize()); }
  LOGFONTW LogFont() const;

  TEXTMETRICW Metrics() const;
  // Of one line, every character taken literally.
  TSize TextExtent(std::wstring_view text) const;
  // Of the text as TCanvas::DrawText lays it out with these DT_ flags in this width.
  TSize MeasureText(std::wstring_view text, UINT flags, int width = 0) const;

 private:
  struct TData {
    std::wstring name = L"MS Shell Dlg 2";
    int height = -11;
    TColor color = clWindowText;
    TFontStyles style;
    uint8_t charset = DEFAULT_CHARSET;
    TFontPitch pitch = fpDefault;

    bool operator==(const TData&) const = default;
  };

  HGDIOBJ CreateHandle() const override;

  TData data_;
};

}  // namespace keelhall

// The pen that draws a canvas's lines and outlines.
#pragma once

#include "gui/Color.h"
#include "gui/GraphicsObject.h"

namespace keelhall {

KEELHALL_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear)

class TPen : public TGraphicsObject {
  KEELHALL_CLASS()

 public:
  void Assign(const TPersistent& source) override;

  TColor Color() const { return data_.color; }
  void SetColor(TColor color) { Change(data_.color, color); }
  TPenStyle Style() const { return data_.style; }
  void SetStyle(TPenStyle style) { Change(data_.style, style); }
  int Width() const { return data_.width; }
  void SetWidth(int width) { Change(data_.width, width); }

  HPEN Handle() const { return static_cast<HPEN>(Realize()); }

 private:
  struct TData {
    TColor color = clBlack;
    TPenStyle style = psSolid;
    int width = 1;

    bool operator==(const TData&) const = default;
  };

  HGDIOBJ CreateHandle() const override;

  TData data_;
};

}  // namespace keelhall

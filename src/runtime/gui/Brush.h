// The brush that fills a canvas's shapes and the background of its text.
#pragma once

#include "gui/Color.h"
#include "gui/GraphicsObject.h"

namespace keelhall {

KEELHALL_ENUM(TBrushStyle, bsSolid, bsClear)

class TBrush : public TGraphicsObject {
  KEELHALL_CLASS()

 public:
  void Assign(const TPersistent& source) override;

  TColor Color() const { return data_.color; }
  // Also makes a clear brush solid.
  void SetColor(TColor color) { Change(data_, {color, bsSolid}); }
  TBrushStyle Style() const { return data_.style; }
  void SetStyle(TBrushStyle style) { Change(data_.style, style); }

  HBRUSH Handle() const { return static_cast<HBRUSH>(Realize()); }

 private:
  struct TData {
    TColor color = clWhite;
    TBrushStyle style = bsSolid;

    bool operator==(const TData&) const = default;
  };

  HGDIOBJ CreateHandle() const override;

  TData data_;
};

}  // namespace keelhall

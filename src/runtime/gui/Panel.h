// A plain container with up to two bevels and a caption.
#pragma once

#include "gui/CustomControl.h"

namespace keelhall {

// The bevels, and BorderWidth between them, lie inside the client area; aligned children keep clear of them.
class TPanel : public TCustomControl {
  KEELHALL_CLASS()

 public:
  TPanel();

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { ChangeAndInvalidate(alignment_, value); }
  TBevelCut BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut value);
  void SetBorderWidth(int value) override;

 protected:
  void Paint() override;
  void CalcClientRect(TRect&) const override {}
  void AdjustClientRect(TRect& rect) override;
  void TextChanged() override { Invalidate(); }
  void Resize() override;

 private:
  TAlignment alignment_ = taCenter;
  TBevelCut bevel_inner_ = bvNone;
  TBevelCut bevel_outer_ = bvRaised;
};

}  // namespace keelhall

#include "gui/Panel.h"

#include "gui/Label.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// Returns what is left inside the bevel.
TRect DrawBevel(TCanvas& canvas, TRect rect, TBevelCut bevel) {
  if (bevel == bvNone) return rect;
  if (bevel != bvSpace)
    DrawEdge(canvas.Handle(), &rect, bevel == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
  return rect.Inflated(-1, -1);
}

}  // namespace

const TClassInfo& TPanel::Class() {
  static const TClassInfo info = Describe<TPanel, TCustomControl>(
      L"TPanel", {
                     Property(L"Alignment", &TPanel::Alignment, &TPanel::SetAlignment).Default(taCenter),
                     Property(L"BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner).Default(bvNone),
                     Property(L"BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(bvRaised),
                 });
  return info;
}

TPanel::TPanel() {
  SetControlStyle(ControlStyle() | TControlStyle{csAcceptsControls, csOpaque});
  SetSize(185, 41);
  SetColor(clBtnFace);
}

void TPanel::SetBevelInner(TBevelCut value) {
  if (ChangeAndInvalidate(bevel_inner_, value)) Realign();
}

void TPanel::SetBevelOuter(TBevelCut value) {
  if (ChangeAndInvalidate(bevel_outer_, value)) Realign();
}

void TPanel::SetBorderWidth(int value) {
  TCustomControl::SetBorderWidth(value);
  Realign();
  Invalidate();
}

void TPanel::AdjustClientRect(TRect& rect) {
  const int margin = (bevel_outer_ != bvNone) + BorderWidth() + (bevel_inner_ != bvNone);
  rect = rect.Inflated(-margin, -margin);
}

void TPanel::Resize() {
  Invalidate();
  TCustomControl::Resize();
}

void TPanel::Paint() {
  TCanvas& canvas = Canvas();
  if (!ParentBackground()) canvas.FillRect(ClientRect(), Color());
  TRect rect = DrawBevel(canvas, ClientRect(), bevel_outer_);
  rect = DrawBevel(canvas, rect.Inflated(-BorderWidth(), -BorderWidth()), bevel_inner_);
  canvas.Brush().SetStyle(bsClear);
  canvas.DrawText(Caption(), rect, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | AlignmentFlag(alignment_));
}

}  // namespace keelhall

#include "gallery/PanelGallery.h"

#include "controls/NVAResource.h"
#include "controls/f_UICommon.h"
#include "controls/trovScrollPanel.h"
#include "gallery/SampleRows.h"

namespace keelhall {
namespace {

constexpr int kSampleHeight = 54;
constexpr TColor kSkyBlue = 0xF4B582;

template <class T>
T& AddChild(TWinControl& parent, const std::wstring& caption, const TRect& bounds) {
  T& child = parent.Add<T>();
  child.SetCaption(caption);
  child.SetBoundsRect(bounds);
  child.SetParent(&parent);
  return child;
}

// The name of a value of an enumerated property, without its prefix.
std::wstring ValueName(std::wstring_view property, int value) {
  return TTrovPanel::Class().FindProperty(property)->type.MemberName(value).substr(2);
}

TTrovPanel& AddSmallPanel(TSampleRows& rows, const std::wstring& caption, int width) {
  auto& panel = rows.Add<TTrovPanel>(caption, width, kSampleHeight);
  panel.Font().SetHeight(-10);
  return panel;
}

void GiveGradient(TTrovPanel& panel, TGradientDirection direction) {
  panel.SetThemeAware(false);
  panel.SetGradientColorStop(kSkyBlue);
  panel.SetGradientDirection(direction);
  panel.SetUseGradients(true);
}

void AddFrames(TSampleRows& rows) {
  rows.NewRow(L"边框");
  for (int style = fsNone; style <= fsFlatRounded; ++style) {
    auto& panel = AddSmallPanel(rows, ValueName(L"BorderOuter", style), 63);
    panel.SetColor(0xDCDCDC);
    panel.SetFlatColorAdjustment(-30);
    panel.SetBorderOuter(static_cast<TFrameStyleEx>(style));
  }
}

void AddGradients(TSampleRows& rows) {
  rows.NewRow(L"渐变");
  for (int direction = gdDiagonalUp; direction <= gdBigSquareBox; ++direction) {
    auto& panel = AddSmallPanel(rows, ValueName(L"GradientDirection", direction), 77);
    panel.SetBorderOuter(fsFlat);
    GiveGradient(panel, static_cast<TGradientDirection>(direction));
  }
}

void AddBackgrounds(TSampleRows& rows) {
  rows.NewRow(L"背景");
  for (const TTrovGridStyle style : {gsDots, gsDottedLines, gsSolidLines}) {
    auto& grid = rows.Add<TTranPanel>(L"", 77, kSampleHeight);
    grid.SetBorderWidth(style);
    grid.SetGridStyle(style);
    grid.SetShowGrid(true);
  }
  for (const TTrovPicOptions options : {TTrovPicOptions(), TTrovPicOptions{poStretch}}) {
    auto& picture = rows.Add<TTrovPanel>(L"图片", 77, kSampleHeight);
    picture.SetAlignment(taRightJustify);
    picture.SetAlignmentVertical(avBottom);
    picture.SetBorderOuter(fsFlat);
    picture.SetBackgroundOptions(options);
    LoadPictureFromResource(picture.BackgroundPicture(), L"Info", RT_RCDATA);
  }

  auto& back = rows.Add<TTrovPanel>(L"", 162, kSampleHeight);
  GiveGradient(back, gdDiagonalUp);
  auto& glass = AddChild<TTrovPanel>(back, L"透明", Bounds(10, 10, 66, 34));
  glass.SetBorderOuter(fsFlat);
  glass.SetTransparent(true);
  AddChild<TTranPanel>(back, L"", Bounds(86, 10, 66, 34)).SetTransparent(true);

  rows.Add<TTrovPanel>(L"主题渐变", 77, kSampleHeight).SetUseGradients(true);
  auto& band = rows.Add<TTrovPanel>(L"双框", 77, kSampleHeight);
  band.SetBorderOuter(fsFlatRounded);
  band.SetBorderInner(fsFlatRounded);
  band.SetBorderColor(kSkyBlue);
  band.SetBorderWidth(3);
  rows.Add<TTrovPanel>(L"禁用", 77, kSampleHeight).SetEnabled(false);
}

void AddContainers(TSampleRows& rows) {
  rows.NewRow(L"滚动、停靠");
  for (const TFrameStyleEx style : {fsNone, fsLowered}) {
    auto& scroller = rows.Add<TTrovScrollPanel>(L"", 162, kSampleHeight);
    scroller.SetBorderOuter(style);
    GiveGradient(AddChild<TTrovPanel>(scroller, L"", Bounds(0, 0, style == fsNone ? 120 : 300, 120)),
                 gdDiagonalDown);
  }
  // A site that is aligned to the top has its grabbers at the left.
  for (const TAlign align : {alClient, alTop}) {
    auto& holder = rows.Add<TTrovPanel>(L"", 247, kSampleHeight);
    auto& site = AddChild<TTrovPanel>(holder, L"", holder.ClientRect());
    site.SetAlign(align);
    site.SetDockSite(true);
    for (const wchar_t* caption : {L"申报", L"缴款"}) {
      auto& client = AddChild<TTrovPanel>(site, caption, Bounds(0, 0, 100, 40));
      client.DragKind = dkDock;
      client.ManualDock(site, nullptr, alRight);
    }
  }
}

void AddProgressBars(TSampleRows& rows) {
  rows.NewRow(L"进度条");
  const auto add_bar = [&](int progress) -> TSBProgressBar& {
    auto& bar = rows.Add<TSBProgressBar>(L"", 162, 22);
    bar.SetProgress(progress);
    return bar;
  };
  add_bar(0);
  add_bar(100);
  auto& counted = add_bar(30);
  counted.SetPosTextPrefix(L"第 ");
  counted.SetPosTextSuffix(L" 笔");
  counted.SetShowPosText(true);
  auto& nested = add_bar(0);
  nested.PushRange(20, 60);
  nested.SetProgress(50);
  nested.SetPercentage(true);
  nested.SetShowPosText(true);
  add_bar(75).SetFillColor(0x5CB85C);
}

}  // namespace

void AddPanelSamples(TWinControl& parent) {
  TSampleRows rows(parent, kSampleHeight + 10);
  AddFrames(rows);
  AddGradients(rows);
  AddBackgrounds(rows);
  AddContainers(rows);
  AddProgressBars(rows);
}

}  // namespace keelhall

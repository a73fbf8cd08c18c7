#include "controls/f_SBProgressBar.h"

#include <algorithm>
#include <cmath>

#include "gui/Bitmap.h"
#include "rtl/Numbers.h"
#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TSBProgressBar::Class() {
  using Self = TSBProgressBar;
  static const TClassInfo info = Describe<Self, TGraphicControl>(
      L"TSBProgressBar",
      {
          Property(L"Percentage", &Self::Percentage, &Self::SetPercentage).Default(false),
          Property(L"PosTextPrefix", &Self::PosTextPrefix, &Self::SetPosTextPrefix),
          Property(L"PosTextSuffix", &Self::PosTextSuffix, &Self::SetPosTextSuffix),
          Property(L"ShowPosText", &Self::ShowPosText, &Self::SetShowPosText).Default(false),
          Property(L"BorderColor", &Self::BorderColor, &Self::SetBorderColor).Default(0x636563),
          Property(L"BackgroundColor", &Self::BackgroundColor, &Self::SetBackgroundColor).Default(0xE7E7E7),
          Property(L"FillColor", &Self::FillColor, &Self::SetFillColor).Default(0xBD8A52),
          Property(L"BaseInnerHighColor", &Self::BaseInnerHighColor, &Self::SetBaseInnerHighColor)
              .Default(0xBDBEBD),
          Property(L"BaseInnerLowColor", &Self::BaseInnerLowColor, &Self::SetBaseInnerLowColor)
              .Default(0xFFFFFF),
          Property(L"InnerHighColor", &Self::InnerHighColor, &Self::SetInnerHighColor).Default(0xCEA684),
          Property(L"InnerLowCOlor", &Self::InnerLowCOlor, &Self::SetInnerLowCOlor).Default(0x7B4910),
          Property(L"Min", &Self::Min, &Self::SetMin).Default(0),
          Property(L"Max", &Self::Max, &Self::SetMax).Default(100),
          Property(L"Progress", &Self::Progress, &Self::SetProgress),
          Property(L"Percent", &Self::Percent),
      });
  return info;
}

TSBProgressBar::TSBProgressBar() {
  SetControlStyle(csOpaque, true);
  SetSize(200, 20);
}

void TSBProgressBar::SetMin(int value) {
  TPercentRange& range = ranges_.back();
  if (value != range.Min) range.Progress = std::max(range.Progress, value);
  Change(range.Min, value);
}

void TSBProgressBar::SetMax(int value) {
  TPercentRange& range = ranges_.back();
  if (value != range.Max) range.Progress = std::min(range.Progress, value);
  Change(range.Max, value);
}

void TSBProgressBar::SetProgress(int value) {
  Change(ranges_.back().Progress, std::max(std::min(value, Max()), Min()));
}

int TSBProgressBar::Percent() const {
  const TPercentRange& range = ranges_.back();
  const double done = static_cast<double>(range.Progress) - range.Min;
  const double total = static_cast<double>(range.Max) - range.Min;
  const double percent = range.Low + (total == 0 ? 0 : (range.High - range.Low) * done / total);
  // A range can be pushed that starts beyond the end of the bar.
  return static_cast<int>(Round(std::clamp<double>(percent, INT_MIN, INT_MAX)));
}

void TSBProgressBar::PushRange(int low, int high) {
  if (low >= high) return;
  TPercentRange& outer = ranges_.back();
  const auto on_bar = [&](int percent) {
    return std::trunc(outer.Low + (outer.High - outer.Low) * percent / 100);
  };
  outer.Progress = outer.Max;
  ranges_.push_back({.Low = on_bar(std::max(low, 0)), .High = on_bar(std::min(high, 100))});
}

void TSBProgressBar::PopRange() {
  if (ranges_.size() > 1) ranges_.pop_back();
}

void TSBProgressBar::Paint() {
  TBitmap face(ClientRect().Size());
  face.Canvas().Brush().SetStyle(bsClear);
  PaintTrough(face.Canvas());
  if (Progress() > Min()) PaintFill(face.Canvas());
  if (show_pos_text_) PaintText(face.Canvas());
  Canvas().Draw(0, 0, face);
}

void TSBProgressBar::PaintTrough(TCanvas& canvas) const {
  const int width = Width(), height = Height();
  canvas.FillRect(ClientRect(), clBtnFace);
  canvas.Pen().SetColor(border_color_);
  canvas.RoundRect(ClientRect(), 2, 2);
  canvas.Pen().SetColor(trough_high_color_);
  canvas.Line({1, 1}, {1, height - 1});
  canvas.Line({1, 1}, {width - 1, 1});
  canvas.Pen().SetColor(trough_low_color_);
  canvas.Line({width - 2, 2}, {width - 2, height - 2});
  canvas.Line({width - 2, height - 2}, {1, height - 2});
  canvas.FillRect(ClientRect().Inflated(-2, -2), background_color_);
}

void TSBProgressBar::PaintFill(TCanvas& canvas) const {
  const int bottom = Height() - 2;
  // On purpose: a progress past the end of the bar fills it up to its frame, never over it.
  const int end = std::clamp(Percent(), 0, 100) * (Width() - 3) / 100 + 2;
  canvas.FillRect({2, 2, end, bottom}, fill_color_);
  canvas.Pen().SetColor(fill_high_color_);
  canvas.Line({1, 1}, {1, bottom + 1});
  canvas.Line({1, 1}, {end, 1});
  canvas.Pen().SetColor(fill_low_color_);
  canvas.Line({2, bottom}, {end, bottom});
}

void TSBProgressBar::PaintText(TCanvas& canvas) {
  const std::wstring number = percentage_ ? std::to_wstring(Percent()) + L"%" : std::to_wstring(Progress());
  const std::wstring text = prefix_ + number + suffix_;
  canvas.Font().Assign(Font());
  const TSize size = canvas.TextExtent(text);
  canvas.TextOut((Width() - size.cx) / 2, (Height() - size.cy) / 2, text);
}

}  // namespace keelhall

// A windowless progress bar with nested ranges: a piece of work can report its own progress, and fill only
// its share of the bar.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "gui/CustomControl.h"

namespace keelhall {

// Every setter that changes something repaints the bar before it returns.
class TSBProgressBar : public TGraphicControl {
  KEELHALL_CLASS()

 public:
  TSBProgressBar();

  // Of the innermost range. Progress is kept between the other two; Min wins where they cross.
  int Min() const { return ranges_.back().Min; }
  void SetMin(int value);
  int Max() const { return ranges_.back().Max; }
  void SetMax(int value);
  int Progress() const { return ranges_.back().Progress; }
  void SetProgress(int value);
  // Of the whole bar.
  int Percent() const;

  // Starts a range that counts from 0 to 100 over these percents of the present one, which will read as
  // complete afterwards. An empty or reversed range is ignored, as is popping the outermost one.
  void PushRange(int low, int high);
  void PopRange();

  // The text is Progress or, with Percentage, Percent and "%", between the prefix and the suffix.
  bool ShowPosText() const { return show_pos_text_; }
  void SetShowPosText(bool value) { Change(show_pos_text_, value); }
  bool Percentage() const { return percentage_; }
  void SetPercentage(bool value) { Change(percentage_, value); }
  const std::wstring& PosTextPrefix() const { return prefix_; }
  void SetPosTextPrefix(const std::wstring& value) { Change(prefix_, value); }
  const std::wstring& PosTextSuffix() const { return suffix_; }
  void SetPosTextSuffix(const std::wstring& value) { Change(suffix_, value); }

  TColor BorderColor() const { return border_color_; }
  void SetBorderColor(TColor value) { Change(border_color_, value); }
  TColor BackgroundColor() const { return background_color_; }
  void SetBackgroundColor(TColor value) { Change(background_color_, value); }
  TColor FillColor() const { return fill_color_; }
  void SetFillColor(TColor value) { Change(fill_color_, value); }
  TColor BaseInnerHighColor() const { return trough_high_color_; }
  void SetBaseInnerHighColor(TColor value) { Change(trough_high_color_, value); }
  TColor BaseInnerLowColor() const { return trough_low_color_; }
  void SetBaseInnerLowColor(TColor value) { Change(trough_low_color_, value); }
  TColor InnerHighColor() const { return fill_high_color_; }
  void SetInnerHighColor(TColor value) { Change(fill_high_color_, value); }
  // Kept: the capital O is the published name, which definitions and callers use.
  TColor InnerLowCOlor() const { return fill_low_color_; }
  void SetInnerLowCOlor(TColor value) { Change(fill_low_color_, value); }

 protected:
  void Paint() override;

 private:
  struct TPercentRange {
    // Its share of the whole bar, in whole percents.
    double Low = 0;
    double High = 100;
    int Max = 100;
    int Min = 0;
    int Progress = 0;
  };

  template <class T>
  void Change(T& field, const std::type_identity_t<T>& value) {
    if (std::exchange(field, value) != value) Repaint();
  }
  void PaintTrough(TCanvas& canvas) const;
  void PaintFill(TCanvas& canvas) const;
  void PaintText(TCanvas& canvas);

  // Never empty; the innermost is the last.
  std::vector<TPercentRange> ranges_ = {TPercentRange()};
  std::wstring prefix_;
  std::wstring suffix_;
  TColor border_color_ = 0x636563;
  TColor background_color_ = 0xE7E7E7;
  TColor fill_color_ = 0xBD8A52;
  TColor trough_high_color_ = 0xBDBEBD;
  TColor trough_low_color_ = 0xFFFFFF;
  TColor fill_high_color_ = 0xCEA684;
  TColor fill_low_color_ = 0x7B4910;
  bool percentage_ = false;
  bool show_pos_text_ = false;
};

}  // namespace keelhall

// The progress window: rows of a prompt over a bar, which a timer brings up to date.
#pragma once

#include <vector>

#include "ui/f_CommonForm.h"
#include "ui/f_UserWindowLock.h"

namespace keelhall {

// The operations are those of IProgressView. Where a row does not exist they do nothing and answer 0, false,
// null or an empty text. Where the work area can't hold every row, the rows scroll by whole rows so that the
// one whose position was set last stays in sight.
class TProgressForm : public TCommonForm {
 public:
  explicit TProgressForm(TComponent* owner);

  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  int AddRow();
  void Reset();
  int GetCurrentRow() const { return current_row_; }
  void SetCurrentRow(int value);

  int GetMax() const;
  void SetMax(int value);
  int GetMin() const;
  void SetMin(int value);
  int GetPosition() const { return HasRow(current_row_) ? rows_[current_row_].position : 0; }
  void SetPosition(int value);
  std::wstring GetPrompt() const { return HasRow(current_row_) ? rows_[current_row_].prompt : L""; }
  void SetPrompt(const std::wstring& value);
  void PushRange(int low, int high);
  void PopRange();

  TColor GetBarColor(int row) const;
  void SetBarColor(int row, TColor value);
  bool GetPercentage(int row) const;
  void SetPercentage(int row, bool value);
  std::wstring GetPosTextPrefix(int row) const;
  void SetPosTextPrefix(int row, const std::wstring& value);
  std::wstring GetPosTextSuffix(int row) const;
  void SetPosTextSuffix(int row, const std::wstring& value);
  TFont* GetPromptFont(int row) const;
  void SetPromptFont(int row, const TFont& value);

  TColor GetGradientStart() const { return pnlBackground.GradientColorStart(); }
  void SetGradientStart(TColor value) { pnlBackground.SetGradientColorStart(value); }
  TColor GetGradientStop() const { return pnlBackground.GradientColorStop(); }
  void SetGradientStop(TColor value) { pnlBackground.SetGradientColorStop(value); }
  bool GetShowTimeLeft() const { return show_time_left_; }
  void SetShowTimeLeft(bool value);
  bool GetAnimate() const { return animate_; }
  void SetAnimate(bool value);

  void Show() override;
  void Hide() override;

 private:
  struct TRow {
    Owned<TTranPanel> panel;
    std::wstring prompt;
    // What the next tick gives the bar.
    int position = 0;
    std::wstring time_left;
  };

  bool HasRow(int row) const { return row >= 0 && row < GetRowCount(); }
  TSBProgressBar* Bar(int row) const;
  TLabel* PromptLabel(int row) const;
  void CreateRow();
  void FitRows();
  void ScrollRows();
  void WorkAreaChanged() override { ScrollRows(); }
  void PrepareShow();
  void RefreshTimer();
  void RefreshRow(int row);
  std::wstring FormatTimeLeft(int delta, const std::wstring& previous, TSBProgressBar& bar) const;

  TTimer& refresh_timer_;
  // The rows stand on it, and it scrolls inside the client panel.
  TTranPanel& pnlRows;
  TUserWindowLock user_window_{Form()};
  std::vector<TRow> rows_;
  int current_row_ = 0;
  // The row whose position was set last, which stays in sight.
  int moving_row_ = 0;
  TRunningDots dots_;
  bool animate_ = true;
  bool show_time_left_ = false;
};

}  // namespace keelhall

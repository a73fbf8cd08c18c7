#include "ui/f_ProgressForm.h"

#include <algorithm>

#include "controls/f_TrovImageButton.h"
#include "gui/Application.h"

namespace keelhall {
namespace {

constexpr int kRowHeight = 55;
// What the window is higher than its title, margins and rows.
constexpr int kSpareHeight = 1;
constexpr TColor kBarColor = 0xBE7F44;

struct TTimeUnit {
  int64_t seconds;
  const wchar_t* name;
};

constexpr TTimeUnit kTimeUnits[] = {{86400, L"天"}, {3600, L"小时"}, {60, L"分钟"}, {1, L"秒"}};

std::wstring TimeLeftText(int64_t seconds) {
  const TTimeUnit* unit = kTimeUnits;
  while (unit->seconds > 1 && seconds < unit->seconds) ++unit;
  return L"(剩余[" + std::to_wstring(seconds / unit->seconds) + L"]" + unit->name + L")";
}

std::wstring RowName(const wchar_t* stem, int row) { return stem + std::to_wstring(row); }

}  // namespace

TProgressForm::TProgressForm(TComponent* owner)
    : TCommonForm(owner),
      refresh_timer_(AddTimer(L"tmInfoRefresh", 100, [this](TObject*) { RefreshTimer(); })),
      pnlRows(AddTransparentPanel(pnlClient, pnlClient, L"pnlRows", alNone)) {
  TfrmBase& form = Form();
  form.btnSysClose->Hide();
  form.SetCaption(L"进度");
  form.SetBorderIcons({});
  form.SetSize(400, 65);
  form.SetPosition(poScreenCenter);
  RefuseCloseWhileShown();
  AddRow();
}

// Kept: rows are found again by name, pbBar0 and lblPrompt0 on, as a host that searches finds them.
TSBProgressBar* TProgressForm::Bar(int row) const {
  return dynamic_cast<TSBProgressBar*>(FindComponentByName(RowName(L"pbBar", row), pnlClient));
}

TLabel* TProgressForm::PromptLabel(int row) const {
  return dynamic_cast<TLabel*>(FindComponentByName(RowName(L"lblPrompt", row), pnlClient));
}

int TProgressForm::AddRow() {
  CreateRow();
  return GetRowCount() - 1;
}

void TProgressForm::CreateRow() {
  const int row = GetRowCount();
  TTranPanel& panel = AddTransparentPanel(pnlClient, pnlRows, RowName(L"pnlStatus", row), alTop);
  panel.SetHeight(kRowHeight);
  rows_.emplace_back().panel.reset(&panel);
  current_row_ = row;

  TLabel& prompt = AddLabel(panel, panel, RowName(L"lblPrompt", row), alTop);
  prompt.SetHeight(25);
  prompt.SetLayout(tlCenter);

  TTranPanel& bar_panel = AddTransparentPanel(panel, panel, RowName(L"pnlBar", row), alClient);
  auto& bar = bar_panel.Add<TSBProgressBar>();
  bar.SetName(RowName(L"pbBar", row));
  bar.SetBackgroundColor(clWhite);
  bar.SetPercentage(true);
  bar.SetShowPosText(true);
  bar.SetAlign(alTop);
  SetBarColor(row, kBarColor);
  bar.SetParent(&bar_panel);
  FitRows();
}

// On purpose: the height comes from the rows alone, as a window that the work area cuts short is no measure
// of them. Such a window scrolls them.
void TProgressForm::FitRows() {
  TfrmBase& form = Form();
  form.SetHeight(form.Height() - pnlClient.Height() + kSpareHeight + GetRowCount() * kRowHeight);
  ScrollRows();
}

// On purpose: rows that the work area can't hold scroll, rather than shrink, so that each keeps its look.
// They scroll by whole rows, as far as keeps the moving one in sight, and no further than the last row.
void TProgressForm::ScrollRows() {
  const int in_sight = std::max(pnlClient.ClientHeight() / kRowHeight, 1);
  int first = -pnlRows.Top() / kRowHeight;
  if (moving_row_ < first) first = moving_row_;
  if (moving_row_ >= first + in_sight) first = moving_row_ - in_sight + 1;
  first = std::clamp(first, 0, std::max(GetRowCount() - in_sight, 0));
  pnlRows.SetBounds(0, -first * kRowHeight, pnlClient.ClientWidth(), GetRowCount() * kRowHeight);
}

void TProgressForm::Reset() {
  while (rows_.size() > 1) rows_.pop_back();
  current_row_ = 0;
  moving_row_ = 0;
  rows_[0].prompt.clear();
  rows_[0].time_left.clear();
  SetPosition(0);
  SetMin(0);
  SetMax(100);
  FitRows();
}

void TProgressForm::SetCurrentRow(int value) {
  current_row_ = value;
  Application().ProcessMessages();
}

int TProgressForm::GetMax() const {
  const TSBProgressBar* bar = Bar(current_row_);
  return bar ? bar->Max() : 0;
}

void TProgressForm::SetMax(int value) {
  if (TSBProgressBar* bar = Bar(current_row_)) bar->SetMax(value);
}

int TProgressForm::GetMin() const {
  const TSBProgressBar* bar = Bar(current_row_);
  return bar ? bar->Min() : 0;
}

void TProgressForm::SetMin(int value) {
  if (TSBProgressBar* bar = Bar(current_row_)) bar->SetMin(value);
}

void TProgressForm::SetPosition(int value) {
  if (!HasRow(current_row_)) return;
  rows_[current_row_].position = value;
  moving_row_ = current_row_;
}

void TProgressForm::SetPrompt(const std::wstring& value) {
  if (HasRow(current_row_)) rows_[current_row_].prompt = value;
}

void TProgressForm::PushRange(int low, int high) {
  if (TSBProgressBar* bar = Bar(current_row_)) bar->PushRange(low, high);
}

void TProgressForm::PopRange() {
  TSBProgressBar* bar = Bar(current_row_);
  if (!bar) return;
  bar->PopRange();
  SetPosition(bar->Progress());
}

TColor TProgressForm::GetBarColor(int row) const {
  const TSBProgressBar* bar = Bar(row);
  return bar ? bar->FillColor() : 0;
}

void TProgressForm::SetBarColor(int row, TColor value) {
  TSBProgressBar* bar = Bar(row);
  if (!bar) return;
  bar->SetFillColor(value);
  bar->SetInnerHighColor(value);
  bar->SetInnerLowCOlor(value);
}

bool TProgressForm::GetPercentage(int row) const {
  const TSBProgressBar* bar = Bar(row);
  return bar && bar->Percentage();
}

void TProgressForm::SetPercentage(int row, bool value) {
  if (TSBProgressBar* bar = Bar(row)) bar->SetPercentage(value);
}

std::wstring TProgressForm::GetPosTextPrefix(int row) const {
  const TSBProgressBar* bar = Bar(row);
  return bar ? bar->PosTextPrefix() : L"";
}

void TProgressForm::SetPosTextPrefix(int row, const std::wstring& value) {
  if (TSBProgressBar* bar = Bar(row)) bar->SetPosTextPrefix(value);
}

std::wstring TProgressForm::GetPosTextSuffix(int row) const {
  const TSBProgressBar* bar = Bar(row);
  return bar ? bar->PosTextSuffix() : L"";
}

void TProgressForm::SetPosTextSuffix(int row, const std::wstring& value) {
  if (TSBProgressBar* bar = Bar(row)) bar->SetPosTextSuffix(value);
}

TFont* TProgressForm::GetPromptFont(int row) const {
  TLabel* label = PromptLabel(row);
  return label ? &label->Font() : nullptr;
}

void TProgressForm::SetPromptFont(int row, const TFont& value) {
  if (TLabel* label = PromptLabel(row)) label->SetFont(value);
}

void TProgressForm::SetShowTimeLeft(bool value) {
  if (std::exchange(show_time_left_, value) != value && HasRow(current_row_))
    rows_[current_row_].time_left.clear();
}

void TProgressForm::SetAnimate(bool value) {
  if (std::exchange(animate_, value) != value) dots_ = {};
}

void TProgressForm::Show() {
  // Counted before any message is processed: a handler may show or hide the window too.
  if (CountShow()) {
    user_window_.Lock();
    refresh_timer_.SetEnabled(true);
  }
  PrepareShow();
  Application().ProcessMessages();
  Sleep(10);
}

void TProgressForm::PrepareShow() {
  for (int row = 0; row < GetRowCount(); ++row) {
    rows_[row].time_left.clear();
    if (TLabel* label = PromptLabel(row)) label->SetCaption(rows_[row].prompt);
    if (TSBProgressBar* bar = Bar(row)) {
      bar->Tag = 1;
      bar->SetProgress(0);
    }
  }
  ScrollRows();
  Form().Show();
  Form().AttachShadowToMainForm();
}

void TProgressForm::Hide() {
  if (!CountHide()) return;
  refresh_timer_.SetEnabled(false);
  // In this order, or no window of the host could take over the activation.
  user_window_.Unlock();
  Form().Hide();
}

void TProgressForm::RefreshTimer() {
  // The timer goes with the wrapper, which a message's handler may destroy.
  const Weak<TTimer> timer = &refresh_timer_;
  timer->SetEnabled(false);
  const ScopeExit resume([&] {
    if (timer) timer->SetEnabled(true);
  });
  for (int row = 0; row < GetRowCount(); ++row) RefreshRow(row);
  ScrollRows();
  Application().ProcessMessages();
  if (timer && animate_) dots_.Advance();
}

void TProgressForm::RefreshRow(int row) {
  TSBProgressBar* bar = Bar(row);
  if (!bar) return;
  TRow& state = rows_[row];
  const int old_percent = bar->Percent();
  bar->SetProgress(state.position);
  state.time_left = FormatTimeLeft(bar->Percent() - old_percent, state.time_left, *bar);
  if (TLabel* label = PromptLabel(row)) label->SetCaption(state.prompt + state.time_left + dots_.Text());
}

// Kept: the bar's published Tag counts the ticks since it last moved, and what reads the bar sees it.
std::wstring TProgressForm::FormatTimeLeft(int delta, const std::wstring& previous,
                                           TSBProgressBar& bar) const {
  if (!show_time_left_ || bar.Max() < bar.Min() || bar.Max() < bar.Progress()) return {};
  if (delta <= 0) {
    ++bar.Tag;
    return previous.empty() ? L"(正在估算时间)" : previous;
  }
  const int64_t elapsed_ms = int64_t{refresh_timer_.Interval()} * std::exchange(bar.Tag, 1);
  return TimeLeftText((100 - bar.Percent()) * elapsed_ms / delta / 1000);
}

}  // namespace keelhall

// What the progress and result-list windows cost the host.
#include <string>

#include "gui/Application.h"
#include "gui/Form.h"
#include "gui/Memo.h"
#include "gui/Screen.h"
#include "gui/Timer.h"
#include "rtl/Format.h"
#include "rtl/Text.h"
#include "support/Bench.h"
#include "support/Hosted.h"

namespace keelhall {
namespace {

constexpr int kCalls = 1'000'000;

void MeasureSetPosition(IProgressView& view) {
  const double set = bench::Seconds([&] {
    for (int i = 0; i < kCalls; ++i) view.SetPosition(i);
  });
  const double get = bench::Seconds([&] {
    for (int i = 0; i < kCalls; ++i) bench::Keep(view.GetPosition());
  });
  bench::Report("a million SetPosition", set, "a million GetPosition", get, 3);
}

// The bar moves and the line changes at every tick.
void MeasureShowing(IProgressView& view) {
  constexpr ULONGLONG kDurationMs = 10'000;
  view.SetShowTimeLeft(true);
  const auto advance = [&] {
    const ULONGLONG start = GetTickCount64();
    for (ULONGLONG elapsed_ms = 0; elapsed_ms < kDurationMs; elapsed_ms = GetTickCount64() - start) {
      view.SetPosition(static_cast<int>(elapsed_ms * kCalls / kDurationMs));
      Application().HandleMessage();
    }
  };
  bench::ReportProcessorShare("processor time of a progress window", advance, 0.02);
}

void MeasureLongText(IUIService& ui) {
  std::string text;
  for (int line = 1; text.size() < 5 << 20; ++line)
    text += ToGbk(WideFormat(L"第%d行：纳税人识别号与登记信息不一致，请核对后重新申报。\r\n", line));
  const size_t characters = FromGbk(text).size();

  TFont font;
  TSize size;
  // Ticks when the window has been painted.
  TTimer closer;
  closer.SetInterval(1);
  closer.OnTimer = [&](TObject*) {
    TForm* form = Screen().ActiveForm();
    if (!form) return;
    auto& memo = dynamic_cast<TMemo&>(*form->FindComponent(L"memResult"));
    if (memo.Send(WM_GETTEXTLENGTH) != static_cast<LRESULT>(characters)) std::abort();
    font.Assign(memo.Font());
    size = memo.BoundsRect().Size();
    form->Close();
  };
  const double own = bench::Seconds([&] { ui.ShowResultText(text.c_str(), L"关闭", L"校验结果"); }, 3);
  closer.SetEnabled(false);

  const double bare = bench::Seconds(
      [&] {
        const unique_hwnd edit(CreateWindowExW(0, L"EDIT", L"",
                                               WS_POPUP | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 0, 0,
                                               size.cx, size.cy, nullptr, nullptr, nullptr, nullptr));
        SendMessageW(edit.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle()), FALSE);
        SetWindowTextW(edit.get(), FromGbk(text).c_str());
        ShowWindow(edit.get(), SW_SHOW);
        UpdateWindow(edit.get());
      },
      3);
  bench::Report("result list of 5 MB", own, "bare edit control", bare, 1.5);
}

void Measure(IUIService& ui) {
  const Ref<IProgressView> progress = ui.GetProgressView();
  progress->Start(L"正在上传", kCalls, L"申报");
  MeasureSetPosition(*progress);
  MeasureShowing(*progress);
  progress->Hide();
  MeasureLongText(ui);
}

}  // namespace
}  // namespace keelhall

int main() { keelhall::bench::WithUIService(keelhall::Measure); }

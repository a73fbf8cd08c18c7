// The progress, wait and result-list windows.
#include "Demo.h"
#include "gui/Application.h"
#include "rtl/Format.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// The form that the three windows are built on.
constexpr wchar_t kViewForm[] = L"frmBase";

// Stands for a piece of real work. The windows are painted only while messages are processed.
void Work() {
  Sleep(40);
  Application().ProcessMessages();
}

std::wstring Upload(TServices& services) {
  constexpr int kFiles = 4;
  constexpr int kBlocks = 25;
  const Ref<IProgressView> view = services.UI().GetProgressView();
  view->Start(L"正在发送申报表", kFiles * kBlocks, L"发送申报");
  const ScopeExit hide([&] { view->Hide(); });
  view->SetShowTimeLeft(true);
  const int file_row = view->AddRow();
  view->SetBarColor(file_row, 0x5CB85C);
  view->SetMax(kBlocks);
  for (int done = 1; done <= kFiles * kBlocks; ++done) {
    view->SetCurrentRow(0);
    view->SetPosition(done);
    view->SetCurrentRow(file_row);
    view->SetPrompt(WideFormat(L"附表 %d", (done - 1) / kBlocks + 1));
    view->SetPosition((done - 1) % kBlocks + 1);
    Work();
  }
  return L"发送完毕";
}

std::wstring Connect(TServices& services) {
  const Ref<ISplashView> view = services.UI().GetSplashView();
  view->ShowText(L"正在连接税务局，请稍候");
  const ScopeExit hide([&] { view->Hide(); });
  for (int step = 0; step < 60; ++step) Work();
  return L"已连接";
}

std::wstring ListResults(TServices& services) {
  std::wstring text;
  for (int line = 1; line <= 40; ++line) text += WideFormat(L"第 %d 行：证件号码与姓名不一致。\n", line);
  const int button = services.UI().GetResultListView()->ShowTextEx(
      ToGbk(text).c_str(), L"导出结果;重新校验;关闭", L"校验结果", ToGbk(L"校验结果.txt"));
  return WideFormat(L"按钮 %d", button);
}

// Takes the picture once the label of that name has the text in it.
auto PictureWhen(std::wstring label, std::wstring text, std::wstring name) {
  return [=](const TTour& tour) {
    TForm& form = tour.User.WaitForForm(kViewForm);
    tour.User.WaitUntil([&] { return Find(form, label).Caption().find(text) != std::wstring::npos; });
    tour.PictureWithShadow(form, name);
  };
}

}  // namespace

std::vector<TDemo> ViewDemos() {
  return {
      {L"进度窗口", Upload, L"发送完毕", PictureWhen(L"lblPrompt0", L"剩余", L"progress")},
      {L"等待窗口", Connect, L"已连接", PictureWhen(L"lblText", L"请稍候", L"wait")},
      {L"结果列表", ListResults, L"按钮 3",
       [](const TTour& tour) {
         TForm& form = tour.User.WaitForForm(kViewForm);
         tour.PictureWithShadow(form, L"result-list");
         tour.User.Click(Find(form, L"btn3"));
       }},
  };
}

}  // namespace keelhall

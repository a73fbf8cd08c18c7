// The message boxes, and the input, selection, folder and file dialogs.
#include "Demo.h"
#include "rtl/Files.h"

namespace keelhall {
namespace {

constexpr wchar_t kBox[] = L"frm_MsgDlgRich";
constexpr wchar_t kTextFiles[] = L"文本文件|*.txt|所有文件|*.*";

// Clicks the form's controls in turn, and takes the picture before the last click.
auto Clicks(std::wstring picture, std::vector<std::wstring> controls, std::wstring form_name = kBox) {
  return [=](const TTour& tour) {
    TForm& form = tour.User.WaitForForm(form_name);
    for (const std::wstring& control : controls) {
      if (&control == &controls.back()) tour.PictureWithShadow(form, picture);
      tour.User.Click(Find(form, control));
    }
  };
}

auto Cancels(std::wstring picture, std::wstring window_title) {
  return [=](const TTour& tour) {
    tour.Picture(tour.User.WaitForWindow(window_title), picture);
    tour.User.Press(VK_ESCAPE);
  };
}

auto Shows(void (IUIService::*show)(const WideString&, const WideString&), std::wstring text,
           std::wstring detail = {}) {
  return [=](TServices& services) {
    (services.UI().*show)(text, detail);
    return L"已关闭";
  };
}

std::wstring Button(int number) { return L"按钮 " + std::to_wstring(number); }

std::wstring Outcome(bool confirmed, std::wstring_view text = L"确定") {
  return confirmed ? std::wstring(text) : L"取消";
}

std::wstring ManyErrors() {
  std::wstring text = L"校验未通过：";
  for (int row = 1; row <= 200; ++row) text += L"\r\n第 " + std::to_wstring(row) + L" 行：证件号码有误";
  return text;
}

auto Inputs(std::wstring title, std::wstring text, bool password) {
  return [=](TServices& services) {
    WideString value;
    const bool confirmed = services.UI().InputText(title, value, text, password);
    return Outcome(confirmed, password ? std::to_wstring(value.size()) + L" 位" : value.str());
  };
}

auto ChoosesFile(decltype(&IUIService::OpenFile) choose, std::wstring title, std::wstring proposal) {
  return [=](TServices& services) {
    WideString file = proposal;
    const bool confirmed = (services.UI().*choose)(file, title, kTextFiles, L"txt");
    return Outcome(confirmed, file);
  };
}

}  // namespace

std::vector<TDemo> MessageBoxDemos() {
  return {
      {L"提示", Shows(&IUIService::ShowInfo, L"申报表已保存。"), L"已关闭",
       Clicks(L"box-info", {L"btnLeft"})},
      {L"警告",
       Shows(&IUIService::ShowWarning,
             L"本期申报将于 1 月 15 日截止，尚有 3 张申报表未填写完整。逾期申报将按日加收滞纳金，"
             L"请尽快核对收入、扣除项目和已缴税额后提交。"),
       L"已关闭", Clicks(L"box-warning", {L"btnLeft"})},
      {L"错误与详情",
       Shows(&IUIService::ShowError, L"无法连接申报服务器。", L"连接超时（30 秒）。\r\n请检查网络后重试。"),
       L"已关闭", Clicks(L"box-error", {L"btnDetail", L"btnLeft"})},
      {L"很长的消息", Shows(&IUIService::ShowError, ManyErrors()), L"已关闭",
       Clicks(L"box-long", {L"btnLeft"})},
      {L"链接",
       Shows(&IUIService::ShowInfo,
             L"url=请先阅读填表说明，或访问 https://example.com/help 了解详情。"
             L"hplSufix=填表说明=https://example.com/guide"),
       L"已关闭", Clicks(L"box-link", {L"btnLeft"}, L"frm_MsgDlgRichEx")},
      {L"确认",
       [](TServices& services) { return Outcome(services.UI().Confirm(L"现在发送申报表吗？", L"")); },
       L"确定", Clicks(L"box-confirm", {L"btnLeft"})},
      {L"是否取消",
       [](TServices& services) {
         return Button(services.UI().AskYesNoCancel(L"保存所做的修改吗？", L"附表一：2 处"));
       },
       Button(2), Clicks(L"box-yes-no-cancel", {L"btnCenter"})},
      {L"打开文件夹",
       [](TServices& services) { return Button(services.UI().AskOpenFolderClose(L"导出成功。", L"")); },
       Button(3), Clicks(L"box-open-folder", {L"btnRight"})},
      {L"不再提示",
       [](TServices& services) {
         bool checked = false;
         const int answer = services.UI().AskYesNoCheck(L"退出前备份数据吗？", checked, L"不再提示");
         return Button(answer) + (checked ? L"，已勾选" : L"");
       },
       L"按钮 1，已勾选", Clicks(L"box-check", {L"chk", L"btnLeft"})},
      {L"勾选后确认",
       [](TServices& services) {
         return Outcome(
             services.UI().ConfirmChecked(L"提交后不能撤回。", L"我已核对全部数据，确认其真实、准确、完整"));
       },
       L"取消", Clicks(L"box-consent", {L"btnRight"})},
      {L"三个按钮",
       [](TServices& services) {
         return Button(services.UI().AskThreeButtons(L"导入人员", L"有 12 人已经存在。\\n如何处理？",
                                                     L"全部覆盖;跳过已有人员;取消"));
       },
       Button(2), Clicks(L"box-three-buttons", {L"btnCenter"})},
      {L"一个按钮",
       [](TServices& services) {
         return Button(services.UI().AskOneButton(L"升级完成", L"税率表已更新。", L"我知道了"));
       },
       Button(1), Clicks(L"box-one-button", {L"btnLeft"})},
  };
}

std::vector<TDemo> DialogDemos() {
  return {
      {L"输入", Inputs(L"单位名称", L"示例贸易有限公司", false), L"示例贸易有限公司",
       Clicks(L"input", {L"btnOk"}, L"frmInputDialog")},
      {L"密码", Inputs(L"申报密码", L"123456", true), L"6 位",
       Clicks(L"input-password", {L"btnOk"}, L"frmInputDialog")},
      {L"选择",
       [](TServices& services) {
         WideString item;
         const int answer =
             services.UI().SelectItem(L"税种", L"请选择要申报的税种：", L"增值税,所得税,印花税", item);
         return Outcome(answer == 0, item);
       },
       L"增值税",
       [](const TTour& tour) {
         tour.User.WaitForForm(L"frmSelcetDialog");
         tour.User.Press(VK_DOWN);
         Clicks(L"select", {L"btnOk"}, L"frmSelcetDialog")(tour);
       }},
      {L"文件夹",
       [](TServices& services) {
         WideString folder;
         const bool confirmed = services.UI().SelectFolder(folder, L"选择备份位置", ExeFolder());
         return Outcome(confirmed, folder);
       },
       L"取消", Cancels(L"folder", L"选择备份位置")},
      {L"打开", ChoosesFile(&IUIService::OpenFile, L"导入申报表", L""), L"取消",
       Cancels(L"open", L"导入申报表")},
      {L"保存", ChoosesFile(&IUIService::SaveFile, L"导出申报表", L"申报表.txt"), L"取消",
       Cancels(L"save", L"导出申报表")},
  };
}

}  // namespace keelhall

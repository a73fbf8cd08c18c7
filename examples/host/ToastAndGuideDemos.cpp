#include <algorithm>
#include <memory>

#include "Demo.h"
#include "gui/Application.h"
#include "gui/Screen.h"
#include "gui/Timer.h"
#include "rtl/Files.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

TForm& MainForm() { return *Application().MainForm(); }

// Without a window to tell, the library shows the notification itself when the user views it.
std::wstring PostNotice(TServices& services) {
  services.Funcs().ShowPopup(
      0, 0, L"关于本月纳税申报期限的通知",
      L"尊敬的纳税人：\r\n\r\n因节假日安排，本月申报期限顺延至 18 日。请在期限内完成申报和缴款，"
      L"以免产生滞纳金。",
      0);
  return L"已发出";
}

// With one, that window gets kPopupViewedMessage, and the host decides what to show.
auto ReceiptPoster() {
  return [listener = std::shared_ptr<TWindowProcHook>()](TServices& services) mutable -> std::wstring {
    listener = std::make_shared<TWindowProcHook>(
        MainForm(), [&services](TMessage& message, const TWndMethod& previous) {
          if (message.Msg != kPopupViewedMessage) return previous(message);
          services.UI().ShowInfo(L"主窗口收到了第 " + std::to_wstring(message.WParam) + L" 号提醒。", L"");
        });
    services.Funcs().ShowPopup(HandleToLong(MainForm().Handle()), 7, L"申报成功",
                               L"您的增值税申报表已被受理，应缴税额 12,345.67 元。", 30);
    return L"已发出";
  };
}

std::wstring ShowWelcomeGuide(TServices& services) {
  const TRect area = MainForm().BoundsRect();
  WideString link;
  services.UI().ShowGuide(0, ToGbk(ExeFolder() + L"guide\\Guide.xml"), "welcome",
                          {area.left, area.top, area.Width(), area.Height()}, link, nullptr);
  if (link == L"toast") PostNotice(services);
  return link.empty() ? L"已结束" : link.str();
}

TForm& WaitForToast(const TTour& tour) {
  const auto found = std::ranges::find(Screen().Forms(), L"frmQZPopup", &TForm::Name);
  if (found == Screen().Forms().end()) throw EDriverError(L"There is no toast");
  TForm& toast = **found;
  // Up once it has slid in, which its position timer ends; the toast of an earlier demo is hidden.
  const TTimer& sliding = Find<TTimer>(toast, L"tmrCheckWindowPos");
  tour.User.WaitUntil([&] { return toast.Visible() && !sliding.Enabled(); });
  return toast;
}

void PlayReceipt(const TTour& tour) {
  TForm& toast = WaitForToast(tour);
  tour.Picture(MainForm(), L"toast");
  tour.User.Click(Find(toast, L"lblView"));
  tour.User.WaitForForm(L"frm_MsgDlgRich");
  tour.User.Press(VK_ESCAPE);
}

void PlayNotice(const TTour& tour) {
  tour.User.Click(Find(WaitForToast(tour), L"lblView"));
  TForm& window = tour.User.WaitForForm(L"frmPopupMsg");
  tour.PictureWithShadow(window, L"message-window");
  tour.User.Click(Find(window, L"btnClose"));
}

void PlayGuide(const TTour& tour) {
  TForm& step = tour.User.WaitForForm(L"TransparentFrom");
  tour.User.WaitUntil([&] { return step.Width() > 1; });
  for (const wchar_t* name : {L"guide-1", L"guide-2", L"guide-3"}) {
    tour.Picture(MainForm(), name);
    tour.User.Click(At(step, 398, 335));
  }
}

}  // namespace

std::vector<TDemo> ToastAndGuideDemos() {
  return {
      {L"消息提醒", ReceiptPoster(), L"已发出", PlayReceipt},
      {L"消息窗口", PostNotice, L"已发出", PlayNotice},
      {L"图片向导", ShowWelcomeGuide, L"已结束", PlayGuide},
  };
}

}  // namespace keelhall

/*
 * Turns an element of the guide file into a step record, and works out the screen rectangle for
 * that step's window. ReadStep does the parsing, strict for numbers and the position but lenient
 * for rectangles. PlaceStep then centres the step or places it by the host's layout and the
 * module's rules. Coordinates are computed in 64 bits and limited only at the end, so odd numbers
 * in the file cannot overflow.
 */
#include "ui/GuideSteps.h"

#include <algorithm>

#include "frame/f_Logging.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Numbers.h"
#include "rtl/StringList.h"

namespace keelhall {
namespace {

// How much narrower the host's navigation panel is in its compact form.
constexpr int kCompactShift = 140;

// Items after the second are ignored, so "10,20,30" gives (10, 20).
TPoint StrToPoint(const std::wstring& text) {
  const std::vector<std::wstring> items = SplitDelimited(text, L',');
  if (items.size() < 2) throw EConvertError(L"'" + text + L"' is not a valid position");
  return {StrToInt(items[0]), StrToInt(items[1])};
}

// The numbers come from a file, and may be anything.
TRect WindowBounds(int64_t left, int64_t top, int64_t width, int64_t height) {
  // Each value is limited by itself, so 40000 becomes 32767, and left plus width still fits an
  // int.
  const auto limit = [](int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
  };
  return Bounds(limit(left), limit(top), limit(width), limit(height));
}

int64_t LeftOfStep(const TStepInfo& step, const TStepSetting& setting) {
  const std::wstring_view module = setting.ModuleName;
  const bool right_aligned =
      (module == L"GZHS" && setting.Index == 0) || (module == L"KXSZ" && setting.Index >= 5);

  // A maximized host with a module that has no rule below leaves the window's left edge where it
  // is.
  int64_t left = setting.Window.left;
  if (!setting.Maximized) {
    left = int64_t{setting.MainForm.left} + step.Position.x;
  } else if (module == L"KXSZ" || module == L"GZHS") {
    // With a screen 1920 wide and a RightWidth of 400, a right-aligned step starts at 1520. It
    // hangs on the screen's right edge, so the compact panel does not move it.
    left = right_aligned ? int64_t{setting.Screen.cx} - step.RightWidth : step.Position.x;
  } else if (module == L"ZZGZXJ1" || module == L"ZZGZXJ2" || module == L"update") {
    // A main form 1366 wide and a RightWidth of 300 give 683 - 300 = 383, or 243 with the compact
    // panel.
    left = Round(setting.MainForm.Width() / 2.0L) - step.RightWidth;
  }
  return setting.CompactNavPanel && !right_aligned && !setting.Skipped ? left - kCompactShift : left;
}

}  // namespace

TRect StrToRect(std::wstring_view text) {
  std::vector<int> edges;
  for (const std::wstring& item : SplitDelimited(text, L',')) {
    const std::optional<int> edge = TryStrToInt(item);
    if (!edge) return {};
    edges.push_back(*edge);
  }
  return edges.size() == 4 ? TRect(edges[0], edges[1], edges[2], edges[3]) : TRect();
}

TStepInfo ReadStep(const TXmlNode& element, const std::wstring& picture_folder) {
  const auto text = [&](const wchar_t* name) { return element.Attribute(name).value_or(L""); };
  // Only a missing attribute counts as 0; one that is present is converted as it stands.
  const auto number = [&](const wchar_t* name) { return StrToInt(element.Attribute(name).value_or(L"0")); };

  TStepInfo step;
  step.code = text(L"code");
  step.TypeName = text(L"TypeName");
  step.Caption = text(L"Caption");
  step.LinkFunCode = text(L"LinkFunCode");
  step.RightWidth = number(L"RightWidth");
  if (const auto path = element.Attribute(L"ImagePath")) {
    // Joined without a separator, so the folder has to bring its own.
    step.ImagePath = picture_folder + *path;
    if (!FileExists(step.ImagePath)) DebugSend(L"图片文件不存在：" + step.ImagePath);
  } else {
    DebugSend(L"ImagePath节点属性丢失");
  }
  if (const auto position = element.Attribute(L"position")) step.Position = StrToPoint(*position);
  step.NextRect = StrToRect(text(L"NextRect"));
  step.CloseRect = StrToRect(text(L"CloseRect"));
  step.LastRect = StrToRect(text(L"LastRect"));
  step.ClickRect = StrToRect(text(L"ClickRect"));
  step.HighlightRect = StrToRect(text(L"HighlightRect"));
  step.StopTime = number(L"StopTime");
  step.align = number(L"align");
  return step;
}

TRect PlaceStep(const TStepInfo& step, const TStepSetting& setting) {
  const int64_t x = step.Position.x, y = step.Position.y;
  const TRect& main = setting.MainForm;
  // For a centred step of 800 by 600 on a 1920 by 1080 screen, this gives left 560, top 240 and a
  // size of 810 by 610.
  const TRect bounds = step.align == 1
                           ? WindowBounds(std::max<int64_t>((setting.Screen.cx - x) / 2, 0),
                                          std::max<int64_t>((setting.Screen.cy - y) / 2, 2), x + 10, y + 10)
                           : WindowBounds(LeftOfStep(step, setting), main.top + y, setting.Window.Width(),
                                          setting.Window.Height());
  // Only the corner is replaced here, whatever the alignment; the size stays as computed above.
  return setting.ModuleName == L"about" ? TRect(main.BottomRight() - TPoint(300, 210), bounds.Size())
                                        : bounds;
}

}  // namespace keelhall

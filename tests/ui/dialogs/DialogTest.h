// A fixture that shows the built library's dialogs and plays their user.
#pragma once

#include "gui/Screen.h"
#include "host/driver/Driver.h"
#include "support/LibraryTest.h"

namespace keelhall {

inline constexpr wchar_t kBox[] = L"frm_MsgDlgRich";
inline constexpr wchar_t kLinkBox[] = L"frm_MsgDlgRichEx";
inline constexpr wchar_t kInput[] = L"frmInputDialog";
inline constexpr wchar_t kSelection[] = L"frmSelcetDialog";

using TFormScript = std::function<void(TUser& user, TForm& form)>;

// Runs the script on the form that the action shows.
inline void With(const wchar_t* form_name, const std::function<void()>& action, const TFormScript& script) {
  Drive(action, [&](TUser& user) { script(user, user.WaitForForm(form_name)); });
}

// The same for a script that only looks; the form is then closed.
inline void Inspect(const wchar_t* form_name, const std::function<void()>& action,
                    const std::function<void(TForm& form)>& look) {
  With(form_name, action, [&](TUser&, TForm& form) {
    look(form);
    form.Close();
  });
}

inline TFormScript Clicks(std::vector<std::wstring> names) {
  return [=](TUser& user, TForm& form) {
    for (const std::wstring& name : names) user.Click(Find(form, name));
  };
}

inline TFormScript Presses(std::vector<WORD> keys) {
  return [=](TUser& user, TForm&) {
    for (const WORD key : keys) user.Press(key);
  };
}

inline std::wstring TextOf(TForm& form, std::wstring_view name) { return Find(form, name).Text(); }

inline std::wstring Repeated(std::wstring_view text, int count) {
  std::wstring all;
  while (count-- > 0) all += text;
  return all;
}

// From the left.
inline std::vector<TControl*> VisibleButtons(TForm& box) {
  std::vector<TControl*> buttons;
  for (const wchar_t* name : {L"btnLeft", L"btnCenter", L"btnRight", L"btnDetail"}) {
    if (TControl& button = Find(box, name); button.Visible()) buttons.push_back(&button);
  }
  return buttons;
}

inline bool Holds(const TScreenArea& outer, const TScreenArea& inner) {
  return outer.Contains(inner.TopLeft()) && outer.Contains(inner.BottomRight() - TPoint(1, 1));
}

inline bool IsOnScreen(TForm& form) { return Holds(Screen().WorkAreaAt({0, 0}), form); }

}  // namespace keelhall

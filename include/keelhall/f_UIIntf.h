// The progress, wait and result-list windows, which IUIService hands out.
#pragma once

#include <functional>
#include <string>

#include "rtl/Interface.h"
#include "rtl/WideString.h"

namespace keelhall {

// Rows of a prompt over a bar. While the window shows, the window that the user works in is disabled. Changes
// are painted every 100 ms, provided that the host processes messages. Operations without a Row argument
// address the current row; for a row that does not exist they do nothing and answer 0, false or empty. Where
// the work area can't hold every row, the rows scroll by themselves, a whole row at a time, so that the row
// whose position was set last stays in sight; the user doesn't scroll them.
struct IProgressView : IInterface {
  static constexpr GUID kIID = Guid("{561CB6B8-48AF-45E4-8D55-826A5F8A4BF3}");

  // At least 1.
  virtual int GetRowCount() = 0;
  // The window's own caption, not the title.
  virtual WideString GetCaption() = 0;
  // These answer what their setters below have set.
  virtual int GetCurrentRow() = 0;
  virtual bool GetHasBorder() = 0;
  virtual bool GetShowTimeLeft() = 0;
  virtual int GetMax() = 0;
  virtual int GetMin() = 0;
  virtual int GetPosition() = 0;
  virtual TColor GetBarColor(int Row) = 0;
  virtual bool GetPercentage(int Row) = 0;
  virtual WideString GetPosTextPrefix(int Row) = 0;
  virtual WideString GetPosTextSuffix(int Row) = 0;
  virtual WideString GetPrompt() = 0;
  virtual bool GetAnimate() = 0;
  // Whether the window stays above all others.
  virtual bool GetStayOnTop() = 0;
  // True after Show or Start, false after any Hide.
  virtual bool IsShowing() = 0;
  // The text of the title bar.
  virtual void SetTitle(const WideString& Value) = 0;
  // Rows count from 0. Processes pending messages.
  virtual void SetCurrentRow(int Value) = 0;
  // Appends an estimate of the remaining time to the prompts.
  virtual void SetShowTimeLeft(bool Value) = 0;
  // The ends of the innermost range.
  virtual void SetMax(int Value) = 0;
  virtual void SetMin(int Value) = 0;
  // Only stores the number, so it can be called for every item of work.
  virtual void SetPosition(int Value) = 0;
  // The colour of the filled part.
  virtual void SetBarColor(int Row, TColor Value) = 0;
  // Whether the bar's text is the percentage or the position.
  virtual void SetPercentage(int Row, bool Value) = 0;
  // What stands before and behind that number.
  virtual void SetPosTextPrefix(int Row, const WideString& Value) = 0;
  virtual void SetPosTextSuffix(int Row, const WideString& Value) = 0;
  // The line above the bar.
  virtual void SetPrompt(const WideString& Value) = 0;
  // Gives the window a dialog frame.
  virtual void SetHasBorder(bool Value) = 0;
  // Runs dots behind the prompts.
  virtual void SetAnimate(bool Value) = 0;
  // Has no effect.
  virtual void SetStayOnTop(bool Value) = 0;
  // Counted: the window stays until the matching Hide. Processes pending messages.
  virtual void Show() = 0;
  // Reset, SetPrompt, SetMax, SetTitle and Show.
  virtual void Start(const WideString& Prompt, int Max, const WideString& Title) = 0;
  // Undoes one Show. The last one takes the keys and clicks that still wait in the thread's queue off it
  // before it enables the user's window, so that what the user did meanwhile reaches nothing.
  virtual void Hide() = 0;
  // Adds a row below the others, makes it current and answers its number.
  virtual int AddRow() = 0;
  // Does nothing.
  virtual void Reserved37() {}
  // Back to one empty row.
  virtual void Reset() = 0;
  // Starts a range of 0 to 100 that covers Low to High percent of the present one.
  virtual void PushRange(int Low, int High) = 0;
  // Returns to the enclosing range, which is then complete.
  virtual void PopRange() = 0;
};

// A small box with a message and running dots. While it shows, the window that the user works in is disabled.
struct ISplashView : IInterface {
  static constexpr GUID kIID = Guid("{7F01898E-E5AE-40D1-BD37-61E57D67C1E4}");

  // The window's own caption.
  virtual WideString GetCaption() = 0;
  // These answer what their setters below have set.
  virtual bool GetHasBorder() = 0;
  virtual WideString GetText() = 0;
  virtual bool GetAnimate() = 0;
  // Whether the window stays above all others.
  virtual bool GetStayOnTop() = 0;
  // The text of the title bar, which this window hides.
  virtual void SetTitle(const WideString& Value) = 0;
  // Gives the window a dialog frame.
  virtual void SetHasBorder(bool Value) = 0;
  // Trims the message and lets the box grow to it. Processes pending messages.
  virtual void SetText(const WideString& Value) = 0;
  // Runs dots behind the message.
  virtual void SetAnimate(bool Value) = 0;
  // Has no effect.
  virtual void SetStayOnTop(bool Value) = 0;
  // Counted. The box appears 100 ms later, provided that the host processes messages.
  virtual void Show() = 0;
  // Show, then SetText: from the first Show on, no key that the user types reaches the host.
  virtual void ShowText(const WideString& Value) = 0;
  // Undoes one Show. The last one takes the keys and clicks that still wait in the thread's queue off it
  // before it enables the user's window, so that what the user did meanwhile reaches nothing.
  virtual void Hide() = 0;
  // Empties the message; the box keeps its size.
  virtual void ClearText() = 0;
};

// Sees a click first. Tag is the button's number from 1; clearing Allow cancels the click.
using TResultButtonEvent = std::function<void(const WideString& Caption, int Tag, bool& Allow)>;

// A long read-only text over a row of buttons. "保存", "导出结果" and "保存提示" save the text to a file that
// the user picks; every other button closes the window.
struct IResultListView : IInterface {
  static constexpr GUID kIID = Guid("{BC26DB80-C4D2-4795-A592-141062CF7193}");

  // The number of the button that closed the window, or -1.
  virtual int GetResult() = 0;
  // The number of buttons.
  virtual int GetButtonCount() = 0;
  // What SetButtonCaptions was given, trimmed.
  virtual WideString GetButtonCaptions() = 0;
  // What SetText was given; valid until the text changes.
  virtual const char* GetText() = 0;
  // The window's own caption, not the title.
  virtual WideString GetCaption() = 0;
  // Whether the window stays above all others.
  virtual bool GetStayOnTop() = 0;
  // The callback, if any.
  virtual TResultButtonEvent GetOnButtonClick() = 0;
  // Captions end at ";" or a blank; double quotes group one that holds either.
  virtual void SetButtonCaptions(const WideString& Value) = 0;
  // The text to show.
  virtual void SetText(const char* Value) = 0;
  // The text of the title bar.
  virtual void SetTitle(const WideString& Value) = 0;
  // Has no effect.
  virtual void SetStayOnTop(bool Value) = 0;
  // Acts for Show and ShowModal; the other ways to show the window begin with Reset, which removes it.
  virtual void SetOnButtonClick(TResultButtonEvent Value) = 0;
  // Modeless and counted.
  virtual void Show() = 0;
  // Undoes one Show.
  virtual void Hide() = 0;
  // Answers GetResult when the window has closed.
  virtual int ShowModal() = 0;
  // Reset, the three setters and ShowModal. An empty text shows nothing and answers -1.
  virtual int ShowText(const char* Text, const WideString& Captions, const WideString& Title) = 0;
  // The same with the text of a file; raises when it cannot be opened.
  virtual int ShowFile(const WideString& FileName, const WideString& Captions, const WideString& Title) = 0;
  // No text, no callback, result -1 and the one button "确定".
  virtual void Reset() = 0;
  // ShowText and ShowFile with the name that the save dialog proposes.
  virtual int ShowTextEx(const char* Text, const WideString& Captions, const WideString& Title,
                         const std::string& DefaultFileName) = 0;
  virtual int ShowFileEx(const WideString& FileName, const WideString& Captions, const WideString& Title,
                         const std::string& DefaultFileName) = 0;
};

}  // namespace keelhall

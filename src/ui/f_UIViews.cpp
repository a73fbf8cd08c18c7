/*
 * Wraps the progress, wait and result-list forms in reference-counted objects that the host drives
 * through interfaces. TView holds the form and carries the operations that the three share, and
 * each derived view forwards the rest to its own form. Titles, prompts and captions pass through
 * ThroughGbk on their way in, while the result text, already narrow, goes on as it is. Showing and
 * hiding can run the host's handlers, so those calls first take a reference to the view itself.
 * The functions at the end are how the rest of the program gets at these classes, which are local
 * to the file.
 */
#include "ui/f_UIViews.h"

#include "frame/f_BusinessObject.h"
#include "rtl/Properties.h"
#include "rtl/Text.h"
#include "ui/f_ProgressForm.h"
#include "ui/f_ResultListForm.h"
#include "ui/f_SplashForm.h"

namespace keelhall {
namespace {

// The operations that the three interfaces have in common.
template <class Interface, class Form>
class TView : public Implements<Interface, TBusinessObject> {
 public:
  WideString GetCaption() override { return form_.GetCaption(); }
  // The conversion happens on the way in and the getters convert nothing, so the host reads back
  // what the form holds and not necessarily what it passed.
  void SetTitle(const WideString& value) override { form_.SetTitle(ThroughGbk(value)); }
  bool GetStayOnTop() override { return form_.GetStayOnTop(); }
  void SetStayOnTop(bool value) override { form_.SetStayOnTop(value); }

  void Show() override {
    // The reference has to be taken before the form is entered. If a handler drops the host's last
    // one, the view and its form go when keep leaves the scope, after Show has returned, and not
    // in the middle of it.
    const auto keep = Keep();
    form_.Show();
  }
  void Hide() override {
    const auto keep = Keep();
    form_.Hide();
  }

 protected:
  // For an operation in which the host's handlers run: one of them may release the last reference.
  Ref<Interface> Keep() { return this; }

  // Held by value, so the window is destroyed with the view. That is why the operations above keep
  // the view alive while the form is at work.
  Form form_{nullptr};
};

// Kept: the names "TDefalut...View" and "TDefalutUIService", which the host sees as the objects' class names.
class TDefalutProgressView : public TView<IProgressView, TProgressForm> {
  KEELHALL_CLASS()

 public:
  int GetRowCount() override { return form_.GetRowCount(); }
  int GetCurrentRow() override { return form_.GetCurrentRow(); }
  bool GetHasBorder() override { return form_.GetHasBorder(); }
  bool GetShowTimeLeft() override { return form_.GetShowTimeLeft(); }
  int GetMax() override { return form_.GetMax(); }
  int GetMin() override { return form_.GetMin(); }
  int GetPosition() override { return form_.GetPosition(); }
  TColor GetBarColor(int row) override { return form_.GetBarColor(row); }
  bool GetPercentage(int row) override { return form_.GetPercentage(row); }
  WideString GetPosTextPrefix(int row) override { return form_.GetPosTextPrefix(row); }
  WideString GetPosTextSuffix(int row) override { return form_.GetPosTextSuffix(row); }
  WideString GetPrompt() override { return form_.GetPrompt(); }
  bool GetAnimate() override { return form_.GetAnimate(); }
  // Answers from the last Show or Hide called on this view, without asking the form.
  bool IsShowing() override { return shown_; }

  void SetCurrentRow(int value) override { form_.SetCurrentRow(value); }
  void SetShowTimeLeft(bool value) override { form_.SetShowTimeLeft(value); }
  void SetMax(int value) override { form_.SetMax(value); }
  void SetMin(int value) override { form_.SetMin(value); }
  void SetPosition(int value) override { form_.SetPosition(value); }
  void SetBarColor(int row, TColor value) override { form_.SetBarColor(row, value); }
  void SetPercentage(int row, bool value) override { form_.SetPercentage(row, value); }
  void SetPosTextPrefix(int row, const WideString& value) override {
    form_.SetPosTextPrefix(row, ThroughGbk(value));
  }
  void SetPosTextSuffix(int row, const WideString& value) override {
    form_.SetPosTextSuffix(row, ThroughGbk(value));
  }
  void SetPrompt(const WideString& value) override { form_.SetPrompt(ThroughGbk(value)); }
  void SetHasBorder(bool value) override { form_.SetHasBorder(value); }
  void SetAnimate(bool value) override { form_.SetAnimate(value); }

  void Show() override {
    // Set before the window appears, so a handler that runs inside Show already reads true. It
    // can't be set afterwards: once TView::Show has returned, its reference is gone and the view
    // may be too.
    shown_ = true;
    TView::Show();
  }
  void Start(const WideString& prompt, int max, const WideString& title) override {
    // Reset comes first, so that it can't undo the settings that follow, and Show last, so that
    // the window comes up with its prompt, maximum and title in place.
    Reset();
    SetPrompt(prompt);
    SetMax(max);
    SetTitle(title);
    Show();
  }
  void Hide() override {
    // Cleared first for the same reason as in Show: after TView::Hide the object may no longer
    // exist.
    shown_ = false;
    TView::Hide();
  }
  int AddRow() override { return form_.AddRow(); }
  void Reset() override { form_.Reset(); }
  void PushRange(int low, int high) override { form_.PushRange(low, high); }
  void PopRange() override { form_.PopRange(); }

 private:
  bool shown_ = false;
};

class TDefalutSplashView : public TView<ISplashView, TSplashForm> {
  KEELHALL_CLASS()

 public:
  bool GetHasBorder() override { return form_.GetHasBorder(); }
  WideString GetText() override { return form_.GetText(); }
  bool GetAnimate() override { return form_.GetAnimate(); }
  void SetHasBorder(bool value) override { form_.SetHasBorder(value); }
  void SetText(const WideString& value) override { form_.SetText(ThroughGbk(value)); }
  void SetAnimate(bool value) override { form_.SetAnimate(value); }
  void ClearText() override { form_.ClearText(); }

  // On purpose: shown first, so that the keys are held before SetText lets the queued messages through. An
  // Enter that waits there would otherwise start the host's job once more, inside this call.
  void ShowText(const WideString& value) override {
    // Covers both calls. The reference that Show takes ends with Show, and SetText takes none
    // although messages are handled in it.
    const auto keep = Keep();
    Show();
    SetText(value);
  }
};

class TDefalutResultListView : public TView<IResultListView, TResultListForm> {
  KEELHALL_CLASS()

 public:
  int GetResult() override { return form_.GetResult(); }
  int GetButtonCount() override { return form_.GetButtonCount(); }
  WideString GetButtonCaptions() override { return form_.GetButtonCaptions(); }
  // The pointer leads to text that the form holds, so the host must not use it after the next
  // Reset or after releasing the view.
  const char* GetText() override { return form_.GetText(); }
  TResultButtonEvent GetOnButtonClick() override { return form_.GetOnButtonClick(); }
  void SetButtonCaptions(const WideString& value) override { form_.SetButtonCaptions(ThroughGbk(value)); }
  void SetText(const char* value) override { form_.SetText(value); }
  void SetOnButtonClick(TResultButtonEvent value) override { form_.SetOnButtonClick(std::move(value)); }
  void Reset() override { form_.Reset(); }

  int ShowModal() override {
    // The result is computed before keep is released, so the form outlives its own modal loop even
    // if a button handler lets the view go.
    const auto keep = Keep();
    return form_.ShowModal();
  }
  int ShowText(const char* text, const WideString& captions, const WideString& title) override {
    // The default name is read after StartWithText, hence after Reset. With nothing to show, no
    // window opens and the caller gets the result as Reset left it.
    return StartWithText(text) ? Run(captions, title, form_.GetDefaultFileName()) : GetResult();
  }
  int ShowFile(const WideString& file_name, const WideString& captions, const WideString& title) override {
    return StartWithFile(file_name) ? Run(captions, title, form_.GetDefaultFileName()) : GetResult();
  }
  int ShowTextEx(const char* text, const WideString& captions, const WideString& title,
                 const std::string& default_file_name) override {
    // Differs from ShowText in the default name alone, which comes from the caller as GBK bytes
    // and replaces the form's own even when it is empty.
    return StartWithText(text) ? Run(captions, title, FromGbk(default_file_name)) : GetResult();
  }
  int ShowFileEx(const WideString& file_name, const WideString& captions, const WideString& title,
                 const std::string& default_file_name) override {
    return StartWithFile(file_name) ? Run(captions, title, FromGbk(default_file_name)) : GetResult();
  }

 private:
  // Both tell whether there is anything to show.
  bool StartWithText(const char* text) {
    // It may be what GetText answered, which Reset empties.
    const std::string copy(TextOrEmpty(text));
    Reset();
    if (!copy.empty()) SetText(copy.c_str());
    return !copy.empty();
  }
  // The name goes to the form without ThroughGbk, so a character that GBK lacks still reaches the
  // file system.
  bool StartWithFile(std::wstring_view file_name) {
    Reset();
    return form_.LoadFile(file_name);
  }

  // Runs after one of the two above, since their Reset comes before what is set here. ShowModal
  // must be last: it returns when the window is done.
  int Run(const WideString& captions, const WideString& title, const std::wstring& default_file_name) {
    SetButtonCaptions(captions);
    SetTitle(title);
    form_.SetDefaultFileName(default_file_name);
    return ShowModal();
  }
};

// The description is built on the first call and lives until the program ends, so the reference
// stays valid. It names TBusinessObject as the parent and leaves out TView, which has no
// KEELHALL_CLASS of its own.
const TClassInfo& TDefalutProgressView::Class() {
  static const TClassInfo info = Describe<TDefalutProgressView, TBusinessObject>(L"TDefalutProgressView");
  return info;
}

const TClassInfo& TDefalutSplashView::Class() {
  static const TClassInfo info = Describe<TDefalutSplashView, TBusinessObject>(L"TDefalutSplashView");
  return info;
}

const TClassInfo& TDefalutResultListView::Class() {
  static const TClassInfo info = Describe<TDefalutResultListView, TBusinessObject>(L"TDefalutResultListView");
  return info;
}

}  // namespace

// Each call makes a new view with a window of its own; sharing one is up to the caller.
Ref<IProgressView> NewProgressView() { return MakeRef<TDefalutProgressView>(); }

Ref<ISplashView> NewSplashView() { return MakeRef<TDefalutSplashView>(); }

Ref<IResultListView> NewResultListView() { return MakeRef<TDefalutResultListView>(); }

}  // namespace keelhall

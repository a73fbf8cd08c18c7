// The picture guide's step window: one picture at a time, with rectangles in it that act as buttons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/Form.h"
#include "gui/Timer.h"
#include "keelhall/f_UIServiceIntf.h"
#include "ui/GuideSteps.h"

namespace keelhall {

// Which guide to show.
struct TGuideRequest {
  std::wstring ConfigFile;
  std::wstring ModuleName;
  TGuideLinkCallback Callback;
};

// Whoever shows it reads its steps first. It never ends by itself: whoever shows it watches Finished.
// Kept: the class name "TTransparentFrom", which names its form definition and begins its log lines.
class TTransparentFrom : public TForm {
  KEELHALL_CLASS()

 public:
  // The memo's text follows the window's position and the clicks on it, for whoever prepares a guide.
  TTransparentFrom(TGuideRequest request, HWND memo_wnd)
      : request_(std::move(request)), memo_wnd_(memo_wnd) {}

  // Reads the module's steps from the file. False when the file can't be read or a step is wrong; the
  // reason has gone to the host's debugger.
  bool InitSteps();
  bool HasSteps() const { return steps_ && !steps_->empty(); }

  void NextStep();
  // The opacity is a percentage. A file that is no picture shows as nothing.
  void ShowStepImage(const std::wstring& file_name, int opacity);

  bool Finished() const { return finished_; }
  const std::wstring& Result() const { return result_; }

  // Holds the guide at its step.
  bool Paused = false;

  TTimer* Timer1 = nullptr;
  TTimer* TimerStopStep = nullptr;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void WorkAreaChanged() override;

 private:
  void FormShow();
  void FormMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void FormMouseMove(TObject* sender, TShiftState shift, int x, int y);
  void FormKeyPress(TObject* sender, wchar_t& key);
  void Timer1Timer();
  void TimerStopStepTimer() { NextStep(); }

  bool ReadModules(const TXmlNode& modules);
  bool ReadSteps(const TXmlNode& module);
  bool IsAt(std::wstring_view module_name, int index) const;
  void GoBackStep();
  void FireLinkCode();
  void DragStep();
  void TellMemo(TPoint point) const;
  // With the main form, the screen and the window as they are now.
  TStepSetting SettingNow(TStepSetting setting) const;

  TGuideRequest request_;
  HWND memo_wnd_;
  // None when the file could not be loaded.
  std::optional<std::vector<TStepInfo>> steps_;
  TStepInfo current_step_;
  // What placed the step that shows, besides the main form, the screen and the window.
  std::optional<TStepSetting> placed_;
  // Going back sets it from the file's "code", so it may lie far outside the steps.
  int64_t step_index_ = -1;
  int last_left_ = 0;
  std::wstring result_;
  bool admin_ = false;
  bool finished_ = false;
};

}  // namespace keelhall

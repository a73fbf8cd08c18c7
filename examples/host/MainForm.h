// The sample host's main window: a button for each demo above a log.
#pragma once

#include <optional>

#include "Demo.h"
#include "gui/Application.h"
#include "gui/Form.h"
#include "gui/Memo.h"
#include "gui/Panel.h"

namespace keelhall {

class TfrmMain : public TForm {
  KEELHALL_CLASS()

 public:
  explicit TfrmMain(TServices& services) : services_(services) {}

  void Log(const std::wstring& line);
  // Clicks every demo's button and plays its step. Raises when one of them fails or answers wrongly.
  void PlayTour(const TTour& tour);

 private:
  struct TEntry {
    TDemo demo;
    TControl* button;
    std::optional<std::wstring> answer = {};
  };

  void FormCreate();
  void ReportException(TObject* sender, const std::exception& error);
  void AddGroup(const TDemoGroup& group);
  void RunDemo(TEntry& entry);

  TServices& services_;
  std::vector<TEntry> entries_;
  std::optional<std::wstring> failure_;
  TPanel* pnlDemos = nullptr;
  TMemo* memLog = nullptr;
};

}  // namespace keelhall

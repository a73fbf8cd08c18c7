// The dock manager of a framed panel, which draws each client's grabber as a small title bar.
#pragma once

#include <optional>

#include "gui/Docking.h"

namespace keelhall {

class TTrovCustomPanel;

class TTrovPanelDockManager : public TDockTree {
 public:
  explicit TTrovPanelDockManager(TTrovCustomPanel& panel);

 protected:
  void PaintDockFrame(TCanvas& canvas, TControl& control, const TRect& rect) override;

 private:
  void DrawVerticalCaption(TCanvas& canvas, const std::wstring& caption, const TRect& grabber);

  TTrovCustomPanel& panel_;
  TFont caption_font_;
  TFont button_font_;
  std::optional<TWindowProcHook> hook_;
};

}  // namespace keelhall

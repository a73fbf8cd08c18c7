// A framed panel that scrolls its children with two flat scroll bars.
#pragma once

#include "controls/trovControls.h"
#include "controls/trovPanel.h"
#include "gui/Form.h"

namespace keelhall {

class TTrovScrollPanel : public TTrovPanel {
  KEELHALL_CLASS()

 public:
  TTrovScrollBar& HorzScrollBar() { return horz_bar_; }
  void SetHorzScrollBar(const TTrovScrollBar& value) { horz_bar_.Assign(value); }
  TTrovScrollBar& VertScrollBar() { return vert_bar_; }
  void SetVertScrollBar(const TTrovScrollBar& value) { vert_bar_.Assign(value); }
  bool AutoScroll() const { return auto_scroll_; }
  void SetAutoScroll(bool value);

  // With the bars' margins around it. Of a control that is too large, the top left corner shows.
  virtual void ScrollIntoView(TControl& control);

 protected:
  virtual void WindowStateResized(TWindowState /*state*/) {}

  void CreateParams(TCreateParams& params) const override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void PaintNonClient(TCanvas& canvas, const TRect& bounds) override;
  void AdjustClientRect(TRect& rect) override;
  void AlignControls(TRect& rect) override;
  void BiDiModeChanged() override;
  void DoFlipChildren() override;

 private:
  void RefreshBars();
  void PanelAutoRange();
  void HandleSize(TMessage& message);
  void HandleScroll(TTrovScrollBar& bar, TMessage& message);
  // All that can be scrolled into view, in client coordinates.
  TRect ScrolledRect() const;

  TTrovScrollBar horz_bar_{*this, sbHorizontal, vert_bar_};
  TTrovScrollBar vert_bar_{*this, sbVertical, horz_bar_};
  int auto_range_hold_ = 0;
  bool auto_scroll_ = true;
  bool updating_bars_ = false;
};

}  // namespace keelhall

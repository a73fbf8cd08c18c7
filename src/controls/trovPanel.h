// A panel with two frames in any style, a caption and a background picture.
#pragma once

#include "controls/FramedPanel.h"
#include "controls/trovFrameController.h"
#include "gui/Picture.h"

namespace keelhall {

KEELHALL_ENUM(TTrovPicOption, poStretch)
using TTrovPicOptions = TSet<TTrovPicOption>;

class TTrovCustomPanel : public TFramedPanel {
  KEELHALL_CLASS()

 public:
  TTrovCustomPanel();

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TAlignmentVertical AlignmentVertical() const { return alignment_vertical_; }
  virtual void SetAlignmentVertical(TAlignmentVertical value) {
    ChangeAndInvalidate(alignment_vertical_, value);
  }
  TFrameStyleEx BorderInner() const { return border_inner_; }
  virtual void SetBorderInner(TFrameStyleEx value) { ChangeLook(border_inner_, value); }
  TFrameStyleEx BorderOuter() const { return border_outer_; }
  virtual void SetBorderOuter(TFrameStyleEx value) { ChangeLook(border_outer_, value); }
  bool UseGradients() const { return use_gradient_; }
  virtual void SetUseGradients(bool value) { ChangeLook(use_gradient_, value); }

  // A gradient covers it.
  TPicture& BackgroundPicture() { return background_picture_; }
  void SetBackgroundPicture(const TPicture& value) { background_picture_.Assign(value); }
  TTrovPicOptions BackgroundOptions() const { return background_options_; }
  void SetBackgroundOptions(TTrovPicOptions value) { ChangeAndInvalidate(background_options_, value); }

  // Of its values a panel has Color and ParentColor; the rest is for ApplyFrameController.
  TTrovFrameController* FrameController() const { return frame_controller_; }
  virtual void SetFrameController(TTrovFrameController* value);

  // Whether the panel makes way for the tool bars of an object that is edited in place.
  bool IsToolControl() const { return !Locked; }

  // Without it and without a caption, a change of size repaints only the right and bottom edges.
  bool FullRepaint = true;
  bool Locked = false;
  bool ShowDockClientCaptions = true;

 protected:
  // Takes over the controller's frame, when that is visible.
  virtual void ApplyFrameController();

  int FramesThickness() const override;
  bool SeeThrough() const override { return Transparent() || !background_picture_.Empty(); }
  void DrawCaption(const TRect& rect) override;

  void BeforeDestruction() override;
  void CreateParams(TCreateParams& params) const override;
  void PaintNonClient(TCanvas& canvas, const TRect& bounds) override;
  void EraseBackground(HDC dc) override;
  void WindowPosChanged(WINDOWPOS& position) override;
  bool CanAutoSize(int& width, int& height) override;
  std::unique_ptr<TDockTree> CreateDockManager() override;
  void DockClient(TDragDockObject& source) override;

 private:
  void PaintParentBeneathOuterFrame(HDC dc, const TRect& bounds);
  void InvalidateMovedEdges(TSize old_size);

  TAlignment alignment_ = taCenter;
  TAlignmentVertical alignment_vertical_ = avCenter;
  TFrameStyleEx border_inner_ = fsNone;
  TFrameStyleEx border_outer_ = fsNone;
  TPicture background_picture_;
  TTrovPicOptions background_options_;
  Weak<TTrovFrameController> frame_controller_;
  TSize window_size_;
  bool docking_ = false;
};

// Publishes all of the above.
class TTrovPanel : public TTrovCustomPanel {
  KEELHALL_CLASS()
};

}  // namespace keelhall

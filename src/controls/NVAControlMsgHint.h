// The balloon that shows an edit's error: a layered window that never takes the focus.
#pragma once

#include "gui/AlphaImage.h"
#include "gui/Form.h"

namespace keelhall {

// Where the arrow is: adTop puts the balloon below the control, adBottom above. adLeft and adRight put it
// above, with the arrow on top.
KEELHALL_ENUM(TArrowDirection, adDefault, adTop, adBottom, adLeft, adRight)

// Its owner is the control that it points at.
class TControlMsgHint : public TForm {
  KEELHALL_CLASS()

 public:
  static constexpr UINT kShowMessage = WM_APP + 1;
  // Its wParam is the control's window, which may have moved.
  static constexpr UINT kFollowMessage = WM_APP + 2;

  // The rectangle is the control's, on the screen. The balloon grows to its width and never shrinks.
  void ShowHintAt(const TRect& control, const std::wstring& text, TArrowDirection direction);

  // In pixels. The next ShowHintAt uses these.
  uint32_t FoneSize = 14;
  TColor FontColor = 0x4155FC;
  TColor BKColor = 0xEFF0FE;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void WndProc(TMessage& message) override;
  void WorkAreaChanged() override;

 private:
  void FormDeactivate();
  void RenderHint(TAlphaImage& image, const std::wstring& text, TArrowDirection direction);
  TPoint PlaceFor(const TRect& control) const;
  bool ShowBeside(const TRect& control);
  void Follow(HWND control);

  TRect control_;
  TArrowDirection direction_ = adTop;
  int width_ = 292;
  int height_ = 0;
};

}  // namespace keelhall

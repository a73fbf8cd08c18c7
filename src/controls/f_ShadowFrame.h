// A soft drop shadow for a borderless form: a layered window that keeps directly beneath it.
#pragma once

#include <optional>

#include "controls/ShadowImage.h"
#include "gui/Form.h"
#include "gui/Timer.h"

namespace keelhall {

// While the shadow is active, a failure in the form's handling of a message goes to the debug output only.
class TFormShadow : public TWinControl {
  KEELHALL_CLASS()

 public:
  TFormShadow();

  TForm* Form() const { return form_; }
  // Null detaches the shadow.
  void SetForm(TForm* form);
  // Switching on takes effect a moment later, when the form has appeared.
  bool Active() const { return active_; }
  void SetActive(bool on);
  // Pixels to the right and down.
  int Offset() const { return offset_; }
  void SetOffset(int pixels);
  // These two go into the template, which is made once, when the shadow first appears.
  TColor ShadowColor() const { return color_; }
  void SetShadowColor(TColor color);
  int BlurPasses() const { return blur_passes_; }
  void SetBlurPasses(int count) { blur_passes_ = count; }

  // Of the shadow's window and the form's.
  void SetOwnerWindow(HWND window);
  void ShowShadow(bool show);
  // Makes the form report its position anew; the flags are SetWindowPos's.
  void RefreshFormFrame(UINT extra_flags);
  // Hands the image to the window, at the form's opacity.
  void UpdateLayer();

 protected:
  void BeforeDestruction() override;
  void ComponentRemoved(TComponent& component) override;
  void CreateParams(TCreateParams& params) const override;
  void WndProc(TMessage& message) override;

 private:
  void FormWindowProc(TMessage& message, const TWndMethod& previous);
  void FollowForm(const TMessage& message);
  void OnWindowPosChanging(const WINDOWPOS& position);
  void OnWindowPosChanged();
  void PlaceAround(TPoint form_position);
  bool FormCastsShadow() const;
  HWND FormWindow() const { return form_ ? form_->WindowHandle() : nullptr; }

  void BuildRectShadow(TSize form_size);
  void UpdateCenterImage();

  void StartTimer(int interval, void (TFormShadow::*tick)());
  void StartRefreshTimer();
  void ActivateTimerTick();
  void RefreshTimerTick();
  void WatchdogTick();

  Weak<TForm> form_;
  std::optional<TWindowProcHook> hook_;
  TTimer timer_;
  TBitmap template_{pf32bit};
  TBitmap image_{pf32bit};
  // The form's size when its picture was last copied into the image.
  TSize center_size_;
  TColor color_ = clBlack;
  int offset_ = 0;
  int blur_passes_ = 2;
  bool active_ = false;
  bool requested_ = false;
};

}  // namespace keelhall

// The two kinds of control that paint themselves on a canvas: without a window, and with one.
#pragma once

#include <memory>

#include "gui/Canvas.h"
#include "gui/WinControl.h"

namespace keelhall {

class TWindowDC;

// A canvas on a control's client area. It takes a device context when it is first drawn on.
class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl& control);
  ~TControlCanvas() override;

  // Gives the device context back. One that is kept must be freed before its window is destroyed.
  void FreeHandle();
  // Lets `paint` draw on another device context, starting with the control's font.
  void PaintOn(HDC dc, const std::function<void()>& paint);

 protected:
  void CreateHandle() override;

 private:
  TControl& control_;
  std::unique_ptr<TWindowDC> window_dc_;
  HDC borrowed_ = nullptr;
};

// A control that is painted on its parent's window.
class TGraphicControl : public TControl {
  KEELHALL_CLASS()

 public:
  // Its font follows the control's.
  TCanvas& Canvas() { return canvas_; }

 protected:
  virtual void Paint() {}
  void FontChanged() override;

 private:
  void PaintOnParent(HDC dc) override;
  void ReleaseCanvas() override { canvas_.FreeHandle(); }

  TControlCanvas canvas_{*this};
};

// A control that paints a window of its own.
class TCustomControl : public TWinControl {
  KEELHALL_CLASS()

 public:
  // Its font follows the control's.
  TCanvas& Canvas() { return canvas_; }
  // Also the containers on it that let it show through.
  void Invalidate() override;

 protected:
  virtual void Paint() {}
  void PaintWindow(HDC dc) override;
  void FontChanged() override;

 private:
  void ReleaseCanvas() override { canvas_.FreeHandle(); }

  TControlCanvas canvas_{*this};
};

}  // namespace keelhall

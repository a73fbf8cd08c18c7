// A form to put controls on, and a way to compare what is painted with a sketch.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "gui/Application.h"
#include "gui/Bitmap.h"
#include "gui/Form.h"

namespace keelhall {

// A row of letters for each row of pixels. A letter that the legend lacks stands for any colour.
using TSketch = std::vector<std::string>;
using TLegend = std::map<char, TColor>;

inline testing::AssertionResult Shows(TCanvas& canvas, const TSketch& sketch, const TLegend& legend,
                                      TPoint origin = {}) {
  for (int y = 0; y < std::ssize(sketch); ++y) {
    for (int x = 0; x < std::ssize(sketch[y]); ++x) {
      const auto wanted = legend.find(sketch[y][x]);
      const TColor found = canvas.Pixel(origin.x + x, origin.y + y);
      if (wanted == legend.end() || found == ColorToRGB(wanted->second)) continue;
      return testing::AssertionFailure()
             << (testing::Message() << "(" << x << ", " << y << ") should be '" << wanted->first
                                    << "' and is " << std::hex << found);
    }
  }
  return testing::AssertionSuccess();
}

// What a window shows at this moment, its frame included.
class TWindowCanvas : public TCanvas {
 public:
  explicit TWindowCanvas(TWinControl& control) : dc_(control.Handle(), TWindowDC::Area::Whole) {
    SetHandle(dc_.get());
  }

 private:
  TWindowDC dc_;
};

class TControlFixture : public testing::Test {
 protected:
  static constexpr TColor kFormColor = 0x336699;

  TControlFixture() {
    events_.OnException = [](TObject*, const std::exception& error) { ADD_FAILURE() << error.what(); };
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(20, 20, 400, 300);
    form_->SetColor(kFormColor);
    form_->Show();
  }

  template <class T>
  T& Put(const TRect& bounds, TWinControl* parent = nullptr) {
    T& control = form_->Add<T>();
    control.SetBoundsRect(bounds);
    control.SetParent(parent ? parent : form_.get());
    return control;
  }

  // These two do the pending painting first.
  static testing::AssertionResult Paints(TWinControl& control, const TSketch& sketch, const TLegend& legend,
                                         TPoint origin = {}) {
    Application().ProcessMessages();
    TWindowCanvas canvas(control);
    return Shows(canvas, sketch, legend, origin);
  }
  static TColor PixelOf(TWinControl& control, int x, int y) {
    Application().ProcessMessages();
    return TWindowCanvas(control).Pixel(x, y);
  }

  TApplicationEvents events_;
  const Owned<TForm> form_ = Make<TForm>();
};

// The smallest rectangle around the pixels of the area that differ from the background.
inline TRect InkBounds(TWinControl& control, const TRect& area, TColor background) {
  Application().ProcessMessages();
  TWindowCanvas window(control);
  TBitmap copy(area.Size());
  copy.Canvas().CopyRect({{}, area.Size()}, window, area);
  TRect ink;
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) {
      const TRect pixel = Bounds(area.left + x, area.top + y, 1, 1);
      if (copy.Canvas().Pixel(x, y) != ColorToRGB(background)) UnionRect(&ink, &ink, &pixel);
    }
  }
  return ink;
}

inline void PrintTo(const TRect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

}  // namespace keelhall

// Controls that write down what happens to them, and a fixture with a form to put them on.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "gui/Application.h"
#include "gui/Form.h"
#include "rtl/Text.h"

namespace keelhall {

using TTrace = std::vector<std::string>;

inline void PrintTo(const TRect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ") " << rect.Width() << " x " << rect.Height();
}

// A box in its colour, with or without a window.
template <class Base>
class TProbe : public Base {
 public:
  TProbe() {
    this->SetControlStyle(csOpaque, true);
    this->SetControlStyle(csAcceptsControls, true);
  }

 private:
  void Paint() override { this->Canvas().FillRect(this->ClientRect(), this->Color()); }

  bool DialogChar(wchar_t character) override {
    if (!IsAccel(character, this->Caption())) return Base::DialogChar(character);
    this->Click();
    return true;
  }
};

using TBox = TProbe<TCustomControl>;
using TSpot = TProbe<TGraphicControl>;

class TGuiTest : public testing::Test {
 protected:
  TGuiTest() {
    events_.OnException = [this](TObject*, const std::exception& error) {
      failures_.push_back(error.what());
    };
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(100, 100, 400, 300);
  }
  ~TGuiTest() override { EXPECT_THAT(failures_, testing::IsEmpty()); }

  template <class T>
  T& Put(TWinControl& parent, const TRect& bounds) {
    T& control = form_->Add<T>();
    control.SetParent(&parent);
    control.SetBoundsRect(bounds);
    return control;
  }

  // A handler for any event.
  auto Note(std::string what) {
    return [this, what](auto&&...) { trace_.push_back(what); };
  }
  TTrace TakeTrace() { return std::exchange(trace_, {}); }

  TTrace trace_;
  TTrace failures_;
  TApplicationEvents events_;
  Owned<TForm> form_ = Make<TForm>();
};

}  // namespace keelhall

// What the main window offers: each demo is a button that uses the library, and a step of the tour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "host/Library.h"

namespace keelhall {

// What a demo works with.
class TServices {
 public:
  explicit TServices(const TLibrary& library) : library_(library), funcs_(library.DefaultBaseFuncs()) {}

  IBaseFuncs& Funcs() const { return *funcs_; }
  IUIService& UI() {
    if (!ui_) ui_ = library_.Create<IUIService>();
    return *ui_;
  }

 private:
  const TLibrary& library_;
  Ref<IBaseFuncs> funcs_;
  Ref<IUIService> ui_;
};

// What a step of the tour works with.
struct TTour {
  TUser& User;
  std::wstring Folder;

  // Saves the area as <name>.png.
  void Picture(const TScreenArea& area, const std::wstring& name) const {
    User.Screenshot(area, Folder + name + L".png");
  }
  // With room for the form's shadow.
  void PictureWithShadow(TForm& form, const std::wstring& name) const {
    Picture(TScreenArea(form).Inflated(24, 24), name);
  }
};

struct TDemo {
  std::wstring Caption;
  // Runs when the button is clicked. What it answers goes to the main window's log.
  std::function<std::wstring(TServices& services)> Run;
  // The tour fails unless the answer is this.
  std::wstring Expected;
  // What the tour's user does after the click: takes a picture of the window and closes it.
  std::function<void(const TTour& tour)> Play = {};
};

struct TDemoGroup {
  std::wstring Title;
  std::vector<TDemo> Demos;
};

// In the order of the main window and of the tour.
std::vector<TDemoGroup> DemoGroups();

std::vector<TDemo> BaseFuncDemos();
std::vector<TDemo> MessageBoxDemos();
std::vector<TDemo> DialogDemos();
std::vector<TDemo> ToastAndGuideDemos();
std::vector<TDemo> ViewDemos();

// Only where the host is built beside the library's sources.
std::vector<TDemo> GalleryDemos();

}  // namespace keelhall

// A component that gives any number of controls the same colours and frame.
#pragma once

#include <type_traits>
#include <vector>

#include "controls/trovCommon.h"
#include "controls/trovRegIniFile.h"
#include "rtl/Interface.h"

namespace keelhall {

KEELHALL_ENUM(TFramingPreference, fpCustomFraming, fpXPThemes)

// For a control that fetches the controller's values itself, in place of having its properties written.
struct FrameControllerNotify : IInterface {
  static constexpr GUID kIID = Guid("{64B1C9EA-C954-428A-95C4-4EA2EB0F1E16}");

  virtual void FrameControllerChanged() = 0;
};

// Which of the controller's values an update is about.
enum TFrameUpdateKind {
  fkAll,
  fkColor,
  fkFocusColor,
  fkDisabledColor,
  fkParentColor,
  fkFlatButtonColor,
  fkFlatButtons,
  fkFrameColor,
  fkFrameHotColor,
  fkFrameHotTrack,
  fkFrameHotStyle,
  fkFrameSides,
  fkFrameStyle,
  fkFrameVisible,
  fkFramingPreference,
};

// Each value goes to the published property of the same name, in those controls that have one.
class TTrovFrameController : public TComponent {
  KEELHALL_CLASS()

 public:
  // Copies all but RegIniFile.
  void Assign(const TPersistent& source) override;

  // A new control gets all values at once.
  void RegisterControl(TComponent& control);
  void UnregisterControl(TComponent& control);
  // Counted; the last EndUpdate sends all values.
  void BeginUpdate() { ++update_count_; }
  void EndUpdate();
  virtual void UpdateControlFrame(TComponent& control, TFrameUpdateKind kind);
  virtual void UpdateControls(TFrameUpdateKind kind);

  TColor Color() const { return values_.color; }
  // Clears ParentColor, and takes along a FocusColor that was the same.
  virtual void SetColor(TColor value);
  bool ParentColor() const { return values_.parent_color; }
  virtual void SetParentColor(bool value);
  TColor FlatButtonColor() const { return values_.flat_button_color; }
  virtual void SetFlatButtonColor(TColor value) {
    Change(values_.flat_button_color, value, fkFlatButtonColor);
  }
  bool FlatButtons() const { return values_.flat_buttons; }
  virtual void SetFlatButtons(bool value) { Change(values_.flat_buttons, value, fkFlatButtons); }
  TColor DisabledColor() const { return values_.disabled_color; }
  virtual void SetDisabledColor(TColor value) { Change(values_.disabled_color, value, fkDisabledColor); }
  TColor FocusColor() const { return values_.focus_color; }
  virtual void SetFocusColor(TColor value) { Change(values_.focus_color, value, fkFocusColor); }
  TColor FrameColor() const { return values_.frame_color; }
  virtual void SetFrameColor(TColor value) { Change(values_.frame_color, value, fkFrameColor); }
  TColor FrameHotColor() const { return values_.hot_color; }
  virtual void SetFrameHotColor(TColor value) { Change(values_.hot_color, value, fkFrameHotColor); }
  bool FrameHotTrack() const { return values_.hot_track; }
  // Switching it on makes the frame visible on all sides.
  virtual void SetFrameHotTrack(bool value);
  TFrameStyle FrameHotStyle() const { return values_.hot_style; }
  virtual void SetFrameHotStyle(TFrameStyle value) { Change(values_.hot_style, value, fkFrameHotStyle); }
  TSides FrameSides() const { return values_.sides; }
  virtual void SetFrameSides(TSides value) { Change(values_.sides, value, fkFrameSides); }
  TFrameStyle FrameStyle() const { return values_.style; }
  virtual void SetFrameStyle(TFrameStyle value) { Change(values_.style, value, fkFrameStyle); }
  bool FrameVisible() const { return values_.visible; }
  virtual void SetFrameVisible(bool value) { Change(values_.visible, value, fkFrameVisible); }
  TFramingPreference FramingPreference() const { return values_.preference; }
  virtual void SetFramingPreference(TFramingPreference value) {
    Change(values_.preference, value, fkFramingPreference);
  }
  TTrovRegIniFile* RegIniFile() const { return reg_ini_file_; }
  virtual void SetRegIniFile(TTrovRegIniFile* value) { reg_ini_file_ = value; }

 protected:
  void Loaded() override { UpdateControls(fkAll); }

 private:
  struct TValues {
    TColor color = clWindow;
    TColor disabled_color = clBtnFace;
    TColor flat_button_color = clBtnFace;
    TColor focus_color = clWindow;
    TColor frame_color = clBtnShadow;
    TColor hot_color = clBtnShadow;
    TFrameStyle hot_style = fsFlatBold;
    TFrameStyle style = fsFlat;
    TSides sides = kAllSides;
    TFramingPreference preference = fpXPThemes;
    bool flat_buttons = true;
    bool hot_track = false;
    bool visible = false;
    bool parent_color = false;
  };

  template <class T>
  bool Change(T& field, const std::type_identity_t<T>& value, TFrameUpdateKind kind) {
    if (field == value) return false;
    field = value;
    UpdateControls(kind);
    return true;
  }

  void ReadFrameFlat(const std::wstring& value);
  void ReadFrameFocusStyle(const std::wstring& value);

  TValues values_;
  Weak<TTrovRegIniFile> reg_ini_file_;
  std::vector<Weak<TComponent>> controls_;
  int update_count_ = 0;
};

}  // namespace keelhall

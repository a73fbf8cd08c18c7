/*
 * Keeps one set of frame and colour values and spreads it over the registered controls. Changes go
 * out through UpdateControls, which stays silent during an update block; the outermost EndUpdate
 * then sends everything. A control that implements FrameControllerNotify is only told that
 * something changed, while others get the values copied into their properties of the same name.
 * The list holds weak references, so a control may die without unregistering.
 */
#include "controls/trovFrameController.h"

#include <algorithm>

#include "gui/Control.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// In the order in which a full update writes them.
constexpr std::pair<TFrameUpdateKind, std::wstring_view> kSharedProperties[] = {
    {fkParentColor, L"ParentColor"},         {fkColor, L"Color"},
    {fkDisabledColor, L"DisabledColor"},     {fkFocusColor, L"FocusColor"},
    {fkFlatButtonColor, L"FlatButtonColor"}, {fkFlatButtons, L"FlatButtons"},
    {fkFrameColor, L"FrameColor"},           {fkFrameHotColor, L"FrameHotColor"},
    {fkFrameHotTrack, L"FrameHotTrack"},     {fkFrameHotStyle, L"FrameHotStyle"},
    {fkFrameSides, L"FrameSides"},           {fkFrameStyle, L"FrameStyle"},
    {fkFrameVisible, L"FrameVisible"},       {fkFramingPreference, L"FramingPreference"},
};

// The name must be a property of the source, as that lookup is not checked. A target that lacks
// it, has no setter for it or gives it another kind of type is skipped, so unlike controls can
// share one list.
void CopyProperty(TPersistent& from, TPersistent& to, std::wstring_view name) {
  const TPropInfo& source = *from.ClassInfo().FindProperty(name);
  const TPropInfo* target = to.ClassInfo().FindProperty(name);
  if (target && target->setter && target->type.kind == source.type.kind) target->Set(to, source.Get(from));
}

}  // namespace

const TClassInfo& TTrovFrameController::Class() {
  using Self = TTrovFrameController;
  static const TClassInfo info = Describe<Self, TComponent>(
      L"TTrovFrameController",
      {
          Property(L"Color", &Self::Color, &Self::SetColor).Default(clWindow),
          Property(L"DisabledColor", &Self::DisabledColor, &Self::SetDisabledColor).Default(clBtnFace),
          Property(L"FlatButtonColor", &Self::FlatButtonColor, &Self::SetFlatButtonColor).Default(clBtnFace),
          Property(L"FlatButtons", &Self::FlatButtons, &Self::SetFlatButtons).Default(true),
          Property(L"FocusColor", &Self::FocusColor, &Self::SetFocusColor).Default(clWindow),
          Property(L"FrameColor", &Self::FrameColor, &Self::SetFrameColor).Default(clBtnShadow),
          Property(L"FrameHotColor", &Self::FrameHotColor, &Self::SetFrameHotColor).Default(clBtnShadow),
          Property(L"FrameHotStyle", &Self::FrameHotStyle, &Self::SetFrameHotStyle)
              .Default(fsFlatBold)
              .Range(fsNone, fsFlatBold),
          Property(L"FrameHotTrack", &Self::FrameHotTrack, &Self::SetFrameHotTrack).Default(false),
          Property(L"FrameSides", &Self::FrameSides, &Self::SetFrameSides).Default(kAllSides),
          Property(L"FrameStyle", &Self::FrameStyle, &Self::SetFrameStyle)
              .Default(fsFlat)
              .Range(fsNone, fsFlatBold),
          Property(L"FrameVisible", &Self::FrameVisible, &Self::SetFrameVisible).Default(false),
          Property(L"FramingPreference", &Self::FramingPreference, &Self::SetFramingPreference)
              .Default(fpXPThemes),
          Property(L"ParentColor", &Self::ParentColor, &Self::SetParentColor).Default(false),
          Property(L"RegIniFile", &Self::RegIniFile, &Self::SetRegIniFile),
          Obsolete(L"FrameFlat", &Self::ReadFrameFlat),
          Obsolete(L"FrameFocusStyle", &Self::ReadFrameFocusStyle),
          Obsolete(L"FrameFlatStyle"),
      });
  return info;
}

void TTrovFrameController::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TTrovFrameController*>(&source);
  if (!other) return TComponent::Assign(source);
  BeginUpdate();
  // Copied as a block, without the side effects of the setters. The list of controls is not
  // copied; this controller's own controls get the new values from EndUpdate.
  values_ = other->values_;
  EndUpdate();
}

void TTrovFrameController::RegisterControl(TComponent& control) {
  if (std::ranges::count(controls_, &control, &Weak<TComponent>::get) > 0) return;
  controls_.emplace_back(&control);
  // A newcomer gets the values at once, even during an update block, since this call does not look
  // at the counter.
  UpdateControlFrame(control, fkAll);
}

void TTrovFrameController::UnregisterControl(TComponent& control) {
  // Entries whose control has died are dropped here too.
  std::erase_if(controls_, [&](TComponent* listed) { return !listed || listed == &control; });
}

void TTrovFrameController::EndUpdate() {
  // Stops at 0, so an extra call does not unbalance later pairs, though it still sends a full
  // update.
  update_count_ = std::max(update_count_ - 1, 0);
  if (update_count_ == 0) UpdateControls(fkAll);
}

void TTrovFrameController::UpdateControlFrame(TComponent& control, TFrameUpdateKind kind) {
  if (!dynamic_cast<TControl*>(&control)) return;
  if (auto* listener = dynamic_cast<FrameControllerNotify*>(&control))
    return listener->FrameControllerChanged();
  for (const auto& [own_kind, name] : kSharedProperties) {
    // A full update writes ParentColor first and, if it is on, holds Color back: in this class
    // setting a colour turns ParentColor off, and a control may do the same. An fkColor update
    // sends the colour regardless.
    const bool part_of_all = own_kind != fkColor || !ParentColor();
    if (kind == fkAll ? part_of_all : kind == own_kind) CopyProperty(*this, control, name);
  }
}

void TTrovFrameController::UpdateControls(TFrameUpdateKind kind) {
  if (update_count_ > 0) return;
  // A copy, since a control may answer by leaving.
  for (const Weak<TComponent>& control : std::vector(controls_)) {
    if (control) UpdateControlFrame(*control, kind);
  }
}

void TTrovFrameController::SetColor(TColor value) {
  if (value == values_.color) return;
  // Has to be compared before the colour changes. A focus colour equal to the old colour follows
  // the new one; a different one stays.
  if (values_.focus_color == values_.color) values_.focus_color = value;
  values_.parent_color = false;
  Change(values_.color, value, fkColor);
}

void TTrovFrameController::SetParentColor(bool value) {
  // Once ParentColor is off, the controls need the colour that full updates held back.
  if (Change(values_.parent_color, value, fkParentColor) && !value) UpdateControls(fkColor);
}

void TTrovFrameController::SetFrameHotTrack(bool value) {
  if (value == values_.hot_track) return;
  values_.hot_track = value;
  if (value) {
    SetFrameVisible(true);
    // Left alone while loading, so that FrameHotTrack does not overwrite sides read from the form
    // definition.
    if (!IsLoading()) values_.sides = kAllSides;
  }
  UpdateControls(fkFrameHotTrack);
}

void TTrovFrameController::ReadFrameFlat(const std::wstring& value) {
  SetFrameHotTrack(SameText(value, L"True"));
  // Text other than True just turns hot tracking off and leaves both styles as they are.
  if (!FrameHotTrack()) return;
  SetFrameStyle(fsStatus);
  SetFrameHotStyle(fsLowered);
}

void TTrovFrameController::ReadFrameFocusStyle(const std::wstring& value) {
  const auto style = Class().FindProperty(L"FrameHotStyle")->type.MemberValue(value);
  // An unknown name is ignored, and so is fsFlatRounded, which lies beyond the range of
  // FrameHotStyle.
  if (style && *style <= fsFlatBold) SetFrameHotStyle(static_cast<TFrameStyle>(*style));
}

}  // namespace keelhall

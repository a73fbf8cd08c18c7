// The published properties of the base controls.
#include "gui/Action.h"
#include "gui/CustomControl.h"
#include "gui/Menus.h"
#include "rtl/Properties.h"

namespace keelhall {

// Every limit defaults to 0, which stands for no limit. The setters lead to Change, so a limit set
// by name takes the same path as one set in code.
const TClassInfo& TSizeConstraints::Class() {
  using C = TSizeConstraints;
  // The description is built on the first call and kept until the program ends; later calls return
  // a reference to the same object. The language makes that first construction happen once even
  // when threads race for it.
  static const TClassInfo info = Describe<C, TPersistent>(
      L"TSizeConstraints", {
                               Property(L"MaxHeight", &C::MaxHeight, &C::SetMaxHeight).Default(0),
                               Property(L"MaxWidth", &C::MaxWidth, &C::SetMaxWidth).Default(0),
                               Property(L"MinHeight", &C::MinHeight, &C::SetMinHeight).Default(0),
                               Property(L"MinWidth", &C::MinWidth, &C::SetMinWidth).Default(0),
                           });
  return info;
}

// Properties with a setter go through it, with all its effects: Width calls SetSize with the
// present height and so ends in SetBounds. Those bound to a field alone, such as Hint, Cursor and
// the events, are plain values whose change triggers nothing in the control.
const TClassInfo& TControl::Class() {
  using C = TControl;
  // Each Default repeats the initial value of its field in the class: alNone for Align, left and
  // top for Anchors, true for Enabled and Visible. Change both together, or the description no
  // longer matches a new control. Color, Font, ShowHint and BiDiMode carry no default because
  // their value may come from the parent; the matching Parent properties do, and start as true.
  // Constraints has a getter only: the object belongs to the control and is changed in place,
  // never replaced. Caption and Text both reach the one text, so setting either changes the other.
  static const TClassInfo info = Describe<C, TComponent>(
      L"TControl", {
                       Property(L"Left", &C::Left, &C::SetLeft),
                       Property(L"Top", &C::Top, &C::SetTop),
                       Property(L"Width", &C::Width, &C::SetWidth),
                       Property(L"Height", &C::Height, &C::SetHeight),
                       Property(L"Cursor", &C::Cursor).Default(crDefault),
                       Property(L"Hint", &C::Hint),
                       Property(L"HelpType", &C::HelpType).Default(htContext),
                       Property(L"HelpKeyword", &C::HelpKeyword),
                       Property(L"HelpContext", &C::HelpContext).Default(0),
                       Property(L"Action", &C::Action, &C::SetAction),
                       Property(L"Align", &C::Align, &C::SetAlign).Default(alNone),
                       Property(L"Anchors", &C::Anchors, &C::SetAnchors).Default(TAnchors{akLeft, akTop}),
                       Property(L"AutoSize", &C::AutoSize, &C::SetAutoSize).Default(false),
                       Property(L"BiDiMode", &C::BiDiMode, &C::SetBiDiMode),
                       Property(L"Caption", &C::Caption, &C::SetCaption),
                       Property(L"Color", &C::Color, &C::SetColor),
                       Property(L"Constraints", &C::Constraints),
                       Property(L"DragCursor", &C::DragCursor).Default(crDrag),
                       Property(L"DragKind", &C::DragKind).Default(dkDrag),
                       Property(L"DragMode", &C::DragMode).Default(dmManual),
                       Property(L"Enabled", &C::Enabled, &C::SetEnabled).Default(true),
                       Property(L"Font", &C::Font, &C::SetFont),
                       Property(L"ParentBiDiMode", &C::ParentBiDiMode, &C::SetParentBiDiMode).Default(true),
                       Property(L"ParentColor", &C::ParentColor, &C::SetParentColor).Default(true),
                       Property(L"ParentFont", &C::ParentFont, &C::SetParentFont).Default(true),
                       Property(L"ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint).Default(true),
                       Property(L"PopupMenu", &C::PopupMenu, &C::SetPopupMenu),
                       Property(L"ShowHint", &C::ShowHint, &C::SetShowHint),
                       Property(L"Text", &C::Text, &C::SetText),
                       Property(L"Visible", &C::Visible, &C::SetVisible).Default(true),
                       Property(L"OnCanResize", &C::OnCanResize),
                       Property(L"OnClick", &C::OnClick),
                       Property(L"OnConstrainedResize", &C::OnConstrainedResize),
                       Property(L"OnContextPopup", &C::OnContextPopup),
                       Property(L"OnDblClick", &C::OnDblClick),
                       Property(L"OnDragDrop", &C::OnDragDrop),
                       Property(L"OnDragOver", &C::OnDragOver),
                       Property(L"OnEndDock", &C::OnEndDock),
                       Property(L"OnEndDrag", &C::OnEndDrag),
                       Property(L"OnMouseDown", &C::OnMouseDown),
                       Property(L"OnMouseEnter", &C::OnMouseEnter),
                       Property(L"OnMouseLeave", &C::OnMouseLeave),
                       Property(L"OnMouseMove", &C::OnMouseMove),
                       Property(L"OnMouseUp", &C::OnMouseUp),
                       Property(L"OnResize", &C::OnResize),
                       Property(L"OnStartDock", &C::OnStartDock),
                       Property(L"OnStartDrag", &C::OnStartDrag),
                   });
  // The reference stays valid for the rest of the program, so callers may keep it.
  return info;
}

// Lists only what a windowed control adds; the second argument of Describe names TControl, whose
// properties are described above. A property declared there needs no second entry here.
const TClassInfo& TWinControl::Class() {
  using C = TWinControl;
  // Ctl3D stands without a default beside ParentCtl3D, in the same way as Color beside
  // ParentColor. The default of TabOrder is -1 and not 0, as 0 is itself a place in an order that
  // counts from zero. The events are bound to their fields directly, with neither setter nor
  // default.
  static const TClassInfo info = Describe<C, TControl>(
      L"TWinControl",
      {
          Property(L"BorderWidth", &C::BorderWidth, &C::SetBorderWidth).Default(0),
          Property(L"Ctl3D", &C::Ctl3D, &C::SetCtl3D),
          Property(L"DockSite", &C::DockSite, &C::SetDockSite).Default(false),
          Property(L"DoubleBuffered", &C::DoubleBuffered, &C::SetDoubleBuffered).Default(false),
          Property(L"ParentBackground", &C::ParentBackground, &C::SetParentBackground).Default(false),
          Property(L"ParentCtl3D", &C::ParentCtl3D, &C::SetParentCtl3D).Default(true),
          Property(L"TabOrder", &C::TabOrder, &C::SetTabOrder).Default(-1),
          Property(L"TabStop", &C::TabStop, &C::SetTabStop).Default(false),
          Property(L"UseDockManager", &C::UseDockManager, &C::SetUseDockManager).Default(false),
          Property(L"OnDockDrop", &C::OnDockDrop),
          Property(L"OnDockOver", &C::OnDockOver),
          Property(L"OnEnter", &C::OnEnter),
          Property(L"OnExit", &C::OnExit),
          Property(L"OnGetSiteInfo", &C::OnGetSiteInfo),
          Property(L"OnKeyDown", &C::OnKeyDown),
          Property(L"OnKeyPress", &C::OnKeyPress),
          Property(L"OnKeyUp", &C::OnKeyUp),
          Property(L"OnUnDock", &C::OnUnDock),
      });
  return info;
}

// Adds no properties, but still needs a description of its own, so that the class has its own name
// and base. Canvas is left out, being something to draw on in code and not a value to set.
const TClassInfo& TGraphicControl::Class() {
  static const TClassInfo info = Describe<TGraphicControl, TControl>(L"TGraphicControl");
  return info;
}

const TClassInfo& TCustomControl::Class() {
  // The base named here must stay the class that TCustomControl derives from, TWinControl, for the
  // windowed properties to belong to it.
  static const TClassInfo info = Describe<TCustomControl, TWinControl>(L"TCustomControl");
  return info;
}

}  // namespace keelhall

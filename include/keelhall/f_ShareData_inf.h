// The state of the user interface, as it is published in named shared memory for another process
// (docs/shared-block.md). All of it belongs to the user-interface thread.
#pragma once

#include <cstdint>
#include <string>

#include "rtl/Interface.h"
#include "rtl/WideString.h"

namespace keelhall {

class TControl;
class TMemoryStream;
class TStream;
class TWinControl;

// The operations take these as bytes; a value without a member is published with an empty name.
enum TViewKind : uint8_t { vkMainForm, vkModule, vkTip, vkConfirm, vkCustom, vkWinForm, vkInputForm };
enum TRunState : uint8_t { rsStarting, rsActive, rsStoping, rsStoped, rsBusy, rsReady };
enum TCommandKind : uint8_t { ckButton, ckLabel, ckEdit, ckComboBox, ckMemo, ckRadio, ckCheckBox, ckValue };

// In screen pixels.
struct TShareRect {
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
};

// A command: one control that the other process can operate, or one plain value.
struct IControlDefInf : IInterface {
  static constexpr GUID kIID = Guid("{25C93D87-51B9-446A-BE72-FA8DE9162E5B}");

  // The caption, or the value of a plain value.
  virtual WideString GetCaption() = 0;
  // A TCommandKind.
  virtual uint8_t GetKind() = 0;
  // Whether the control could be operated when it was assigned.
  virtual bool GetEnabled() = 0;
  // The control's window; 0 for labels and values.
  virtual uint32_t GetHandle() = 0;
  // The name by which the other process knows the command.
  virtual WideString GetCmd() = 0;
  // The setters of those five.
  virtual void SetCaption(const WideString& Value) = 0;
  virtual void SetKind(uint8_t Value) = 0;
  virtual void SetEnabled(bool Value) = 0;
  virtual void SetHandle(uint32_t Value) = 0;
  virtual void SetCmd(const WideString& Value) = 0;
  // Where the control is on the screen.
  virtual void SetRect(int X, int Y, int W, int H) = 0;
  virtual TShareRect GetRect() = 0;
  // Takes the control's rectangle 100 ms from now, moved by X and Y. W or H of 0 is the control's own.
  virtual void ScheduleRect(TWinControl* Control, int X, int Y, int W, int H) = 0;
  // Takes window and enabled state from the control, and schedules its rectangle.
  virtual void Assign(TWinControl* Control, uint8_t Kind, const WideString& Caption, int X, int Y, int W,
                      int H) = 0;
  // Makes the command a plain value.
  virtual void SetValue(const WideString& Value) = 0;
};

// A view: what is published about one window.
struct IModuleViewDataInf : IInterface {
  static constexpr GUID kIID = Guid("{7C2BB4E1-9DEF-4E52-B0C1-3A8B3A16AD24}");

  // The window, and its key, such as "frmConfirm".
  virtual uint32_t GetHandle() = 0;
  virtual WideString GetName() = 0;
  virtual void SetHandle(uint32_t Value) = 0;
  virtual void SetName(const WideString& Value) = 0;
  // A TViewKind.
  virtual uint8_t GetKind() = 0;
  virtual void SetKind(uint8_t Value) = 0;
  // A view that is not visible is published as "None".
  virtual bool GetVisible() = 0;
  virtual void SetVisible(bool Value) = 0;
  // The window's title.
  virtual WideString GetTitle() = 0;
  virtual void SetTitle(const WideString& Value) = 0;
  // The window's text and its answer; published for kinds above vkModule.
  virtual WideString GetContent() = 0;
  virtual void SetContent(const WideString& Value) = 0;
  virtual WideString GetReturn() = 0;
  virtual void SetReturn(const WideString& Value) = 0;
  // A TRunState.
  virtual uint8_t GetState() = 0;
  virtual void SetState(uint8_t Value) = 0;
  // Removes every command.
  virtual void ClearControls() = 0;
  // Where the window is.
  virtual void SetRect(int X, int Y, int W, int H) = 0;
  // The text that a save publishes for the view.
  virtual WideString ToJson() = 0;
  // The command of exactly that name, which is added when it is missing.
  virtual Ref<IControlDefInf> GetControl(const WideString& Name) = 0;
  // Publishes a control under the name. Zeros for X, Y, W and H publish its own rectangle; a control without
  // a window needs W and H, or gets its parent's. Raises EInvalidOperation unless it lies on a window.
  virtual void AddControl(const WideString& Name, TControl* Control, uint8_t Kind, const WideString& Caption,
                          int X, int Y, int W, int H, Ref<IControlDefInf>& Def) = 0;
  // SetRect with the control's bounds.
  virtual void SetRectFromControl(TControl* Control) = 0;
};

// A store of keys and values, with the views of the main window, the current module and the dialog in front.
// Kept: the name IShareDataInf and this file's name f_ShareData_inf.h, as hosts include and name them.
struct IShareDataInf : IInterface {
  static constexpr GUID kIID = Guid("{8F9965AD-B605-4CAD-AF54-BEE518843FA5}");

  // Removes every key.
  virtual void Clear() = 0;
  // Keys are case-sensitive. Reading a missing key creates it, empty.
  virtual WideString GetValue(const WideString& Key) = 0;
  // Keys are published in the order of their creation.
  virtual void SetValue(const WideString& Key, const WideString& Value) = 0;
  // Counts a save, brings the views' keys up to date and writes all pairs.
  virtual void SaveToStream(TMemoryStream& Stream) = 0;
  // Replaces the keys by the stream's; false when it lacks the end pair.
  virtual bool LoadFromStream(TStream& Stream) = 0;
  // Writes the block now, or 200 ms after the last such request. False while suspended or on failure.
  virtual bool SaveToShareMem(bool Immediately) = 0;
  // Replaces the keys by the block's; false when the block is not valid or stays locked for 20 s.
  virtual bool LoadFromShareMem() = 0;
  // The number of keys.
  virtual int GetCount() = 0;
  // The three views.
  virtual Ref<IModuleViewDataInf> GetMainView() = 0;
  virtual Ref<IModuleViewDataInf> GetModuleView() = 0;
  virtual Ref<IModuleViewDataInf> GetPopupView() = 0;
  // The control of exactly that name inside Parent's windowed children, or null.
  virtual TControl* FindControl(TWinControl* Parent, const WideString& Name) = 0;
  // While suspended nothing is published. TestDebug=1 in AppComs\Main\KMStatic.cfg overrides the setting.
  virtual bool IsSuspended() = 0;
  // Appends a line to the store's daily log file.
  virtual void Log(const std::string& Text) = 0;
  // Makes the popup view visible as this window.
  virtual void OpenedPopup(int Handle, const std::string& Name, const std::string& Title, uint8_t Kind) = 0;
  // Makes the popup view invisible.
  virtual void ClosedPopup() = 0;
  // Before a dialog shows: puts the popup view aside and starts an empty one.
  virtual void BackupPopupView() = 0;
  // After it has closed: brings that view back.
  virtual void RestorePopupView() = 0;
  // Sets the module view's TRunState.
  virtual void SetModuleRunState(uint8_t State) = 0;
  // See IsSuspended.
  virtual void SetSuspended(bool Value) = 0;
};

}  // namespace keelhall

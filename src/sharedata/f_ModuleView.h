// A published view: one window with its commands, and the JSON text that describes it to the other process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keelhall/f_ShareData_inf.h"

namespace keelhall {

// Empty for a value that is no TRunState.
std::wstring_view RunStateName(uint8_t state);

class TModuleView final : public Implements<IModuleViewDataInf> {
 public:
  explicit TModuleView(uint8_t kind = vkMainForm) : kind_(kind) {}

  uint32_t GetHandle() override { return handle_; }
  WideString GetName() override { return name_; }
  void SetHandle(uint32_t value) override { handle_ = value; }
  void SetName(const WideString& value) override { name_ = value; }
  uint8_t GetKind() override { return kind_; }
  void SetKind(uint8_t value) override { kind_ = value; }
  bool GetVisible() override { return visible_; }
  void SetVisible(bool value) override { visible_ = value; }
  WideString GetTitle() override { return title_; }
  void SetTitle(const WideString& value) override { title_ = value; }
  WideString GetContent() override { return content_; }
  void SetContent(const WideString& value) override { content_ = value; }
  WideString GetReturn() override { return return_; }
  void SetReturn(const WideString& value) override { return_ = value; }
  uint8_t GetState() override { return state_; }
  void SetState(uint8_t value) override { state_ = value; }
  void ClearControls() override;
  void SetRect(int x, int y, int w, int h) override { rect_ = {x, y, w, h}; }
  WideString ToJson() override;
  Ref<IControlDefInf> GetControl(const WideString& name) override;
  void AddControl(const WideString& name, TControl* control, uint8_t kind, const WideString& caption, int x,
                  int y, int w, int h, Ref<IControlDefInf>& def) override;
  void SetRectFromControl(TControl* control) override;

 private:
  struct TCtrlInfo {
    WideString Name;
    Ref<IControlDefInf> Def;
  };

  std::wstring BuildJson() const;

  uint32_t handle_ = 0;
  WideString name_;
  TShareRect rect_;
  uint8_t kind_;
  std::vector<TCtrlInfo> commands_;
  bool visible_ = false;
  WideString title_;
  WideString content_;
  WideString return_;
  uint8_t state_ = rsStarting;
};

}  // namespace keelhall

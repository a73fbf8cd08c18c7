// The store of the user interface's state, which it publishes in the shared block of its name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/Timer.h"
#include "keelhall/f_ShareData_inf.h"
#include "sharedata/OrderList.h"
#include "sharedata/f_ShareDataDef.h"
#include "sharedata/u_shareMem.h"

namespace keelhall {

// A store of the first name starts with the default keys.
inline constexpr std::string_view kShareDataName = "NVAOpt_Share_Data";
inline constexpr std::string_view kNavDataName = "NVAOpt_Nav_Data";

// It starts suspended, and belongs to the user-interface thread.
class TShareData final : public Implements<IShareDataInf> {
 public:
  explicit TShareData(std::string_view name);

  void Clear() override;
  WideString GetValue(const WideString& key) override;
  void SetValue(const WideString& key, const WideString& value) override;
  void SaveToStream(TMemoryStream& stream) override;
  bool LoadFromStream(TStream& stream) override;
  bool SaveToShareMem(bool immediately) override;
  bool LoadFromShareMem() override;
  int GetCount() override { return static_cast<int>(key_order_.size()); }
  Ref<IModuleViewDataInf> GetMainView() override { return main_view_; }
  Ref<IModuleViewDataInf> GetModuleView() override { return module_view_; }
  Ref<IModuleViewDataInf> GetPopupView() override { return popup_view_; }
  TControl* FindControl(TWinControl* parent, const WideString& name) override;
  bool IsSuspended() override;
  void Log(const std::string& text) override;
  void OpenedPopup(int handle, const std::string& name, const std::string& title, uint8_t kind) override;
  void ClosedPopup() override;
  void BackupPopupView() override;
  void RestorePopupView() override;
  void SetModuleRunState(uint8_t state) override;
  void SetSuspended(bool value) override { suspended_ = value; }

 private:
  void AddDefaultKeys();
  TKeyValue& FindOrCreateItem(std::string_view key);
  bool InnerSaveToShareMem();
  void SaveTimerTick();
  // The delayed save that ends a change of the views.
  void Publish(std::wstring_view operation);

  TStrOrderList<TKeyValue*> store_;
  // The store's records in the order of their creation.
  std::vector<const TKeyValue*> key_order_;
  TShareMem block_;
  // Keeps its memory from one save to the next.
  TMemoryStream save_buffer_;
  int save_count_ = 0;
  Ref<IModuleViewDataInf> main_view_;
  Ref<IModuleViewDataInf> module_view_;
  Ref<IModuleViewDataInf> popup_view_;
  TTimer save_timer_;
  std::vector<Ref<IModuleViewDataInf>> backup_views_;
  bool suspended_ = true;
};

}  // namespace keelhall

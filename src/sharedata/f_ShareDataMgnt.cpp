/*
 * Keeps the user interface's state as GBK key and value records and publishes all of them together
 * in a named shared block. A change to a view object goes through Publish to a short timer, whose
 * tick refreshes the derived keys and writes every record under the block's mutex. Loading takes
 * the same mutex and replaces the store's contents. The store owns the records, while the order
 * list only points to them, so the two must change together.
 */
#include "sharedata/f_ShareDataMgnt.h"

#include <optional>
#include <utility>

#include "frame/f_HostLink.h"
#include "frame/f_Logging.h"
#include "gui/WinControl.h"
#include "rtl/Files.h"
#include "rtl/Text.h"
#include "sharedata/f_ModuleView.h"
#include "sharedata/f_ShareBlock.h"
#include "sharedata/f_ShareDataLog.h"

namespace keelhall {
namespace {

// The wait runs on the user-interface thread, so this is also how long a process that holds the
// mutex can stall it.
constexpr DWORD kLockTimeoutMs = 20'000;
// Longer than a command waits for its rectangle, so that the save that follows it carries one.
constexpr int kSaveDelayMs = 200;
// Reserved: a stored pair with this key would end a load at that point.
constexpr std::string_view kEndMark = "NVA_DATA_END";

// Added in this order, so a store that starts with these keys also writes them first and in this
// order.
constexpr std::pair<const wchar_t*, const wchar_t*> kDefaultKeys[] = {
    {L"seqNo", L"0"},
    {L"app.name", L""},
    {L"app.exeFileName", L""},
    {L"app.path", L""},
    {L"app.version", L""},
    {L"app.appId", L""},
    {L"app.area", L""},
    {L"app.state", L"starting"},
    {L"company.djxh", L""},
    {L"company.nsrsbh", L""},
    {L"business.sdyf", L""},
    {L"business.bmbh", L""},
    {L"view.main", L""},
    {L"view.current.module", L""},
    {L"view.current.popup", L""},
    {L"view.current.state", L""},
};

bool IsDebugSwitchOn() {
  // Read until it reads as anything but empty, then held until the library is unloaded.
  static std::optional<bool> debug_switch;
  if (!debug_switch) {
    const WideString text = GetDefaultBaseFuncs()->IniReadString(ExeFolder() + L"AppComs\\Main\\KMStatic.cfg",
                                                                 L"StaticInfo", L"TestDebug", L"0");
    if (!text.empty()) debug_switch = text == L"1";
  }
  // After an empty reading the switch is still unset: it counts as off for this call, and the next
  // call reads the file again.
  return debug_switch.value_or(false);
}

// Depth first, and without looking at the name of `outer` itself.
TControl* FindInside(const TControl& outer, std::wstring_view name) {
  // Only a window control has children, so any other control ends the recursion here.
  const auto* container = dynamic_cast<const TWinControl*>(&outer);
  if (!container) return nullptr;
  for (TControl* control : container->Controls()) {
    if (control->Name() == name) return control;
    if (TControl* found = FindInside(*control, name)) return found;
  }
  return nullptr;
}

}  // namespace

TShareData::TShareData(std::string_view name)
    : block_(name),
      main_view_(MakeRef<TModuleView>(vkMainForm)),
      module_view_(MakeRef<TModuleView>(vkModule)),
      popup_view_(MakeRef<TModuleView>(vkTip)) {
  // Set before the first record is added, because the store is what frees the records.
  store_.OnDelete = FreeAllocRec;
  if (SameText(name, kShareDataName)) AddDefaultKeys();
  save_timer_.SetEnabled(false);
  save_timer_.SetInterval(kSaveDelayMs);
  save_timer_.OnTimer = [this](TObject*) { SaveTimerTick(); };
}

void TShareData::AddDefaultKeys() {
  for (const auto& [key, value] : kDefaultKeys) SetValue(key, value);
}

// The order list goes first, since it points to the records that the store then frees. The save
// counter goes on, and the default keys do not come back.
void TShareData::Clear() {
  key_order_.clear();
  store_.Clear();
}

// The reference holds until Clear. A new record stays with its smart pointer until the store has
// taken it, so it is not leaked if adding it throws.
TKeyValue& TShareData::FindOrCreateItem(std::string_view key) {
  const std::string name(key);
  if (decltype(store_)::TNode* node = nullptr; store_.Find(name, node)) return *node->Data;

  PKeyValue item = NewPKeyValue();
  SetRecString(item->Key, key);
  store_.Add(name, item.get());
  TKeyValue* stored = item.release();
  key_order_.push_back(stored);
  return *stored;
}

// Asking for an unknown key creates it with an empty value, so a mere read can raise GetCount and
// put a new pair into the next save.
WideString TShareData::GetValue(const WideString& key) {
  return FromGbk(GetRecString(FindOrCreateItem(ToGbk(key)).Value));
}

void TShareData::SetValue(const WideString& key, const WideString& value) {
  SetRecString(FindOrCreateItem(ToGbk(key)).Value, ToGbk(value));
}

void TShareData::SaveToStream(TMemoryStream& stream) {
  // These keys are set before the loop below, because a key that is new would be appended to the
  // list the loop walks. Whatever a caller stored under them is replaced; the first save writes
  // seqNo as 1, the second as 2.
  SetValue(L"seqNo", std::to_wstring(++save_count_));
  SetValue(L"view.main", main_view_->ToJson());
  SetValue(L"view.current.module", module_view_->ToJson());
  SetValue(L"view.current.popup", popup_view_->ToJson());
  SetValue(L"view.current.state", RunStateName(module_view_->GetState()));
  SetValue(L"app.state", RunStateName(main_view_->GetState()));
  // Field by field, since a search of the registry for each record would make a save grow faster than its
  // keys.
  for (const TKeyValue* item : key_order_) {
    WriteRecString(stream, item->Key);
    WriteRecString(stream, item->Value);
  }

  const PKeyValue end = NewPKeyValue();
  SetRecString(end->Key, kEndMark);
  SetRecString(end->Value, kEndMark);
  WriteRecToStream(stream, end.get());
}

// On purpose: a pair cut short ends the load with False; the whole pairs before it stay.
bool TShareData::LoadFromStream(TStream& stream) {
  // The old contents are gone from here on, even if the load then fails.
  Clear();
  stream.SetPosition(0);
  const PKeyValue pair = NewPKeyValue();
  for (;;) {
    const bool whole = ReadRecFromStream(stream, pair.get());
    const std::string_view key = GetRecString(pair->Key);
    // Tested before `whole`, so an end mark whose own value is cut short still completes the load.
    // If the stream ends without a mark, the pair still holds an ordinary or empty key and the
    // load fails.
    if (SameText(key, kEndMark)) return true;
    if (!whole || key.empty()) return false;
    // A key that comes twice keeps its first place and takes the later value.
    SetRecString(FindOrCreateItem(key).Value, GetRecString(pair->Value));
  }
}

// For a delayed save, True means only that it is scheduled.
bool TShareData::SaveToShareMem(bool immediately) {
  if (IsSuspended()) return false;
  if (immediately) {
    ShareDataLog(L"立即保存");
    return InnerSaveToShareMem();
  }
  // Off and on again restarts the delay, so requests at 0 and 150 ms lead to one save at about 350
  // ms.
  save_timer_.SetEnabled(false);
  save_timer_.SetEnabled(true);
  ShareDataLog(L"延时保存");
  return true;
}

bool TShareData::InnerSaveToShareMem() {
  ShareDataLog("InnerSaveToShareMem in");
  if (!block_.Open() || !block_.Lock(kLockTimeoutMs)) return false;
  // Made only after Lock has succeeded, so that only a mutex this thread holds is released.
  const ScopeExit unlock([&] {
    block_.Unlock();
    ShareDataLog("InnerSaveToShareMem Out");
  });
  save_buffer_.Clear();
  SaveToStream(save_buffer_);
  return WriteShareBlock(block_.GetMemory(), save_buffer_.Bytes());
}

void TShareData::SaveTimerTick() {
  // The timer would otherwise tick again and again; it is stopped first so that a save that throws
  // is not repeated either.
  save_timer_.SetEnabled(false);
  try {
    InnerSaveToShareMem();
  } catch (...) {
    // Nobody waits for a delayed save, and the next one publishes everything again.
    DebugLogAndGoOn(L"TShareData.SaveTimerTick");
  }
}

bool TShareData::LoadFromShareMem() {
  if (!block_.Open() || !block_.Lock(kLockTimeoutMs)) return false;
  const ScopeExit unlock([&] { block_.Unlock(); });
  std::optional<std::string> bytes = ReadShareBlock(block_.GetMemory());
  // Up to this point a failure leaves the store as it was.
  if (!bytes) return false;
  TMemoryStream stream(std::move(*bytes));
  return LoadFromStream(stream);
}

// A direct child of `parent` is searched but is no match itself: in a form with a panel that holds
// an edit box, the form's search finds the box and not the panel.
TControl* TShareData::FindControl(TWinControl* parent, const WideString& name) {
  if (!parent) return nullptr;
  for (const TControl* control : parent->Controls()) {
    if (TControl* found = FindInside(*control, name)) return found;
  }
  return nullptr;
}

// The debug switch overrides suspension, and its file is read only while the store is suspended.
bool TShareData::IsSuspended() { return suspended_ && !IsDebugSwitchOn(); }

void TShareData::Log(const std::string& text) { ShareDataLog(text); }

void TShareData::OpenedPopup(int handle, const std::string& name, const std::string& title, uint8_t kind) {
  if (IsSuspended()) return;
  popup_view_->SetName(FromGbk(name));
  popup_view_->SetHandle(handle);
  popup_view_->SetTitle(FromGbk(title));
  popup_view_->SetKind(kind);
  popup_view_->SetVisible(true);
  Publish(L"OpenedPopup");
}

void TShareData::ClosedPopup() {
  if (IsSuspended()) return;
  popup_view_->SetVisible(false);
  popup_view_->SetName({});
  Publish(L"ClosedPopup");
}

void TShareData::BackupPopupView() {
  if (IsSuspended()) return;
  // The view object itself is put aside and a new one takes its place, so a reference handed out
  // earlier still leads to the one put aside.
  backup_views_.push_back(popup_view_);
  popup_view_ = MakeRef<TModuleView>(vkTip);
  Publish(L"BackupPopupView");
}

void TShareData::RestorePopupView() {
  if (IsSuspended()) return;
  if (backup_views_.empty()) {
    ShareDataLog(L"RestorePopupView 失败,当前无备份视图!");
    return;
  }
  // Last in, first out: after backing up A and then B, the first call brings back B and the second
  // A. The view shown until now is dropped.
  popup_view_ = backup_views_.back();
  backup_views_.pop_back();
  Publish(L"RestorePopupView");
}

void TShareData::SetModuleRunState(uint8_t state) {
  if (IsSuspended()) return;
  module_view_->SetState(state);
  Publish(L"SetModuleRunState");
}

void TShareData::Publish(std::wstring_view operation) {
  if (!SaveToShareMem(false)) ShareDataLog(std::wstring(operation) + L" 失败!");
}

}  // namespace keelhall

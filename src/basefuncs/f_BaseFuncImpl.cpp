#include "basefuncs/f_BaseFuncImpl.h"

#include <optional>

#include "basefuncs/QzMutiLock.h"
#include "basefuncs/dataset/MemDataSet.h"
#include "frame/f_BusinessIntf.h"
#include "rtl/Properties.h"
#include "sharedata/f_ShareDataMgnt.h"
#include "ui/f_QZPopupForm.h"

namespace keelhall {
namespace {

std::optional<TQzMutiLock> GlobalMutiLock;

void BaseFuncsServiceInit() { RegisterServiceClassByIID(IBaseFuncs::kIID, ServiceClassOf<TBaseFuncs>()); }

void BaseFuncsServiceFinal() { UnregisterServiceClassByIID(IBaseFuncs::kIID); }

}  // namespace

void InitializeBaseFuncs() {
  GlobalMutiLock.emplace();
  AddServiceInitProc(BaseFuncsServiceInit);
  AddServiceFinalProc(BaseFuncsServiceFinal);
}

void FinalizeBaseFuncs() { GlobalMutiLock.reset(); }

const TClassInfo& TBaseFuncs::Class() {
  static const TClassInfo info = Describe<TBaseFuncs, TBusinessObject>(L"TBaseFuncs");
  return info;
}

TBaseFuncs::~TBaseFuncs() { ForgetDefaultBaseFuncs(this); }

Ref<IMemDataSet> TBaseFuncs::CreateMemDataSet() { return NewMemDataSet(); }

void TBaseFuncs::LockGlobal() { GlobalMutiLock->Lock(); }

void TBaseFuncs::UnlockGlobal() { GlobalMutiLock->Unlock(); }

void TBaseFuncs::ShowPopup(int sender_wnd, int msg_id, const WideString& title, const WideString& content,
                           int seconds) {
  Toast().AddMessage(static_cast<HWND>(LongToHandle(sender_wnd)), msg_id, title, content, seconds, 0, 0);
}

Ref<IShareDataInf> TBaseFuncs::GetShareData() {
  if (!share_data_) share_data_ = MakeRef<TShareData>(kShareDataName);
  return share_data_;
}

Ref<IShareDataInf> TBaseFuncs::GetNavData() {
  if (!nav_data_) {
    nav_data_ = MakeRef<TShareData>(kNavDataName);
    nav_data_->SetSuspended(false);
  }
  return nav_data_;
}

}  // namespace keelhall

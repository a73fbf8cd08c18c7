#include "StoreFixture.h"
#include "gui/CustomControl.h"
#include "host/driver/Driver.h"
#include "support/sharereader/ShareReader.h"

namespace keelhall {
namespace {

using namespace std::literals;
using testing::Contains;
using testing::ElementsAre;

using Store = TStoreTest;

std::vector<std::string> SavedKeys(IShareDataInf& store) {
  TMemoryStream stream;
  store.SaveToStream(stream);
  stream.SetPosition(0);
  std::vector<std::string> keys;
  for (const PKeyValue pair = NewPKeyValue(); ReadRecFromStream(stream, pair.get());)
    keys.emplace_back(GetRecString(pair->Key));
  return keys;
}

TEST_F(Store, OnlyTheMainStoreHasDefaultKeys) {
  EXPECT_EQ(store_->GetCount(), 0);
  const Ref<IShareDataInf> main = MakeRef<TShareData>("nvaopt_share_data");
  EXPECT_EQ(main->GetValue(L"seqNo"), L"0");
  EXPECT_EQ(main->GetValue(L"app.state"), L"starting");
  EXPECT_THAT(SavedKeys(*main),
              ElementsAre("seqNo", "app.name", "app.exeFileName", "app.path", "app.version", "app.appId",
                          "app.area", "app.state", "company.djxh", "company.nsrsbh", "business.sdyf",
                          "business.bmbh", "view.main", "view.current.module", "view.current.popup",
                          "view.current.state", "NVA_DATA_END"));
}

TEST_F(Store, KeysKeepTheirCaseAndTheOrderOfTheirFirstUse) {
  store_->SetValue(L"z", L"1");
  EXPECT_EQ(store_->GetValue(L"Z"), L"");
  store_->SetValue(L"z", L"税한");
  EXPECT_EQ(store_->GetValue(L"z"), L"税?");
  EXPECT_THAT(SavedKeys(*store_),
              ElementsAre("z", "Z", "seqNo", "view.main", "view.current.module", "view.current.popup",
                          "view.current.state", "app.state", "NVA_DATA_END"));

  store_->Clear();
  EXPECT_EQ(store_->GetCount(), 0);
  SavedKeys(*store_);
  EXPECT_EQ(store_->GetValue(L"seqNo"), L"2");
}

TEST_F(Store, ALoadKeepsTheWholePairsBeforeItsEnd) {
  const std::string first = "\1\0\0\0a\1\0\0\0x"s;
  const std::pair<std::string, bool> tails[] = {
      {"\14\0\0\0nva_data_end\0\0\0\0\1\0\0\0b\0\0\0\0"s, true},
      {"", false},
      {"\0\0\0\0\0\0\0\0\1\0\0\0b\0\0\0\0"s, false},
      {"\1\0\0"s, false},
      {"\1\0\0\0b"s, false},
      {"\1\0\0\0b\2\0\0\0y"s, false},
  };
  for (const auto& [tail, ended] : tails) {
    store_->SetValue(L"old", L"1");
    TMemoryStream stream;
    stream.WriteBytes(first + tail);
    EXPECT_EQ(store_->LoadFromStream(stream), ended);
    EXPECT_EQ(store_->GetValue(L"a"), L"x");
    EXPECT_EQ(store_->GetCount(), 1);
  }
}

TEST_F(Store, ABurstOfDelayedSavesIsOneWriteAfterTheLast) {
  store_->SaveToShareMem(false);
  // Without a message loop no timer ticks, so this only makes the first request overdue.
  Sleep(250);
  const ULONGLONG last_request = GetTickCount64();
  store_->OpenedPopup(0, "frmOpenFile", "", vkWinForm);
  store_->SetModuleRunState(rsBusy);
  Drive([&](TUser& user) {
    user.WaitUntil([&] { return store_->GetCount() > 0; });
    EXPECT_GE(GetTickCount64() - last_request, 150u);
    user.Pause(500ms);
  });

  const TPublishedState state = ReadPublished(name_);
  EXPECT_EQ(state.Value("seqNo"), L"1");
  EXPECT_EQ(state.Value("view.current.state"), L"busy");
  EXPECT_EQ(state.Popup().value().Name, L"frmOpenFile");
  EXPECT_THAT(Logged(), Contains(L"延时保存").Times(3));
  EXPECT_EQ(Logged().back(), L"InnerSaveToShareMem Out");
}

TEST_F(Store, NestedDialogsRestoreTheOuterView) {
  const Ref<IModuleViewDataInf> idle = store_->GetPopupView();
  store_->BackupPopupView();
  store_->OpenedPopup(-2, "frmConfirm", ToGbk(L"确认"), vkConfirm);
  store_->BackupPopupView();
  EXPECT_EQ(store_->GetPopupView()->ToJson(), L"None");
  store_->OpenedPopup(5, "frmInputDialog", "", vkConfirm);
  store_->RestorePopupView();

  const Ref<IModuleViewDataInf> outer = store_->GetPopupView();
  EXPECT_EQ(
      outer->ToJson().str(),
      LR"({"commands":[],"content":"","return":"","handle":4294967294,"title":"确认","type":"confirm","rect":{"y":0,"x":0,"w":0,"h":0},"name":"frmConfirm"})");
  store_->ClosedPopup();
  EXPECT_FALSE(outer->GetVisible());
  EXPECT_EQ(outer->GetName(), L"");
  EXPECT_EQ(outer->GetTitle(), L"确认");

  store_->RestorePopupView();
  store_->RestorePopupView();
  EXPECT_EQ(store_->GetPopupView(), idle);
  EXPECT_THAT(Logged(), Contains(L"RestorePopupView 失败,当前无备份视图!").Times(1));
}

TEST_F(Store, FindControlSearchesDepthFirstInsideTheChildren) {
  TForm form;
  const auto place = [](TWinControl& parent, const wchar_t* name) -> TWinControl& {
    TWinControl& control = parent.Add<TCustomControl>();
    control.SetName(name);
    control.SetParent(&parent);
    return control;
  };
  TWinControl& panel = place(form, L"panel");
  TWinControl& deep = place(place(panel, L"group"), L"ok");
  place(panel, L"ok");

  EXPECT_EQ(store_->FindControl(&form, L"ok"), &deep);
  EXPECT_EQ(store_->FindControl(&form, L"OK"), nullptr);
  EXPECT_EQ(store_->FindControl(&form, L"panel"), nullptr);
}

TEST_F(Store, LeavesNoHandleBehind) {
  const long handles = LiveHandleCount();
  {
    const Ref<IShareDataInf> other = MakeRef<TShareData>(ToGbk(name_ + L"other"));
    other->SetSuspended(false);
    other->BackupPopupView();
    EXPECT_TRUE(other->SaveToShareMem(true));
  }
  EXPECT_EQ(LiveHandleCount(), handles);
}

}  // namespace
}  // namespace keelhall

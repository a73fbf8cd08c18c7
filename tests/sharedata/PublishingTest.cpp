// The two stores of the built library, under their real names.
#include <filesystem>

#include "gui/CustomControl.h"
#include "gui/Form.h"
#include "rtl/Files.h"
#include "sharedata/f_PopupScope.h"
#include "support/LibraryTest.h"
#include "support/TestFolders.h"
#include "support/sharereader/ShareReader.h"

namespace keelhall {
namespace {

using testing::ElementsAre;

using Publishing = TLibraryTest;

TEST_F(Publishing, TheMainStoreIsSilentUntilTheHostResumesIt) {
  const Ref<IShareDataInf> store = funcs_->GetShareData();
  EXPECT_EQ(funcs_->GetShareData(), store);
  EXPECT_TRUE(store->IsSuspended());

  const Ref<IModuleViewDataInf> popup = store->GetPopupView();
  store->BackupPopupView();
  store->OpenedPopup(1, "frmConfirm", "", vkConfirm);
  store->SetModuleRunState(rsBusy);
  EXPECT_FALSE(store->SaveToShareMem(true));
  EXPECT_EQ(store->GetPopupView(), popup);
  EXPECT_FALSE(popup->GetVisible());
  EXPECT_THAT(ReadPublished().Pairs, testing::IsEmpty());

  store->SetSuspended(false);
  EXPECT_TRUE(store->SaveToShareMem(true));
  EXPECT_EQ(ReadPublished().Pairs.size(), 16u);
  EXPECT_EQ(ReadPublished().Value("view.current.state"), L"starting");
}

TEST_F(Publishing, TheNavigationStorePublishesFromTheStart) {
  funcs_->GetNavData()->SetValue(L"page", L"申报");
  EXPECT_TRUE(funcs_->GetNavData()->SaveToShareMem(true));
  const TPublishedState state = ReadPublished(L"NVAOpt_Nav_Data");
  EXPECT_EQ(state.Value("page"), L"申报");
  EXPECT_EQ(state.Pairs.size(), 7u);
}

TEST_F(Publishing, AnotherProcessPressesAPublishedButton) {
  funcs_->GetShareData()->SetSuspended(false);
  const Owned<TForm> form = Make<TForm>();
  form->SetBounds(200, 150, 300, 150);
  // In GBK the second byte of 診 is a backslash, which must not be taken for an escape.
  const std::wstring title = L"\"診\"\r\n";
  {
    const TPopupScope popup;
    for (const auto& [cmd, result] : {std::pair{L"enter", 1}, {L"cancel", 2}}) {
      TCustomControl& button = form->Add<TCustomControl>();
      button.SetBounds(100 * result - 60, 40, 60, 32);
      button.SetParent(form.get());
      button.OnClick = [&, result](TObject*) { form->SetModalResult(result); };
      popup.AddCommand(cmd, button, ckButton, L"按钮");
    }
    popup.Opened(form->Handle(), L"frmConfirm", title, vkConfirm);

    TPopupPress press(L"frmConfirm", {L"cancel"});
    EXPECT_EQ(form->ShowModal(), 2);
    const TPublishedView seen = press.Wait();
    EXPECT_EQ(seen.Title, title);
    EXPECT_THAT(seen.CommandList(), ElementsAre(L"enter:button:按钮", L"cancel:button:按钮"));
  }
  WaitForNoPopup();
}

// The switch lies beside the host program, where it would reach every other test, so this one starts
// itself again from a folder of its own.
TEST_F(Publishing, TheDebugSwitchIsReadOnceFromTheHostsFolder) {
  if (ExtractFileName(ExeFileName()) == L"host.exe") {
    const Ref<IShareDataInf> store = funcs_->GetShareData();
    EXPECT_FALSE(store->IsSuspended());
    std::filesystem::remove_all(ExeFolder() + L"AppComs");
    EXPECT_FALSE(store->IsSuspended());
    store->Log("checked");
    return;
  }

  ForceDirectories(L"host\\AppComs\\Main");
  WriteFileBytes(L"host\\AppComs\\Main\\KMStatic.cfg", "[StaticInfo]\r\nTestDebug=1\r\n");
  std::filesystem::copy_file(TestProgramPath(), L"host\\host.exe");
  std::filesystem::copy_file(BinaryPath(L"Keelhall.dll"), L"host\\Keelhall.dll");
  TChildProcess(ExpandFileName(L"host\\host.exe"), {L"--gtest_filter=*.TheDebugSwitch*"}, ExeFolder()).Wait();

  const std::vector<TFolderEntry> logs = ListFolder(L"host\\TEMP");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_THAT(ReadFileBytes(L"host\\TEMP\\" + logs[0].Name), testing::EndsWith("]checked\r\n"));
}

}  // namespace
}  // namespace keelhall

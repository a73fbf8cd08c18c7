/*
 * Checks how MakeDeclareFile has the host encrypt a file, and which failures give false, a log
 * line or an exception. The fixture plays the host: its handler records each request and writes a
 * new destination file. Whether the host was reached at all can thus be read from requests_.
 */
#include "BaseFuncsTest.h"
#include "rtl/Files.h"
#include "support/PartialGlobalAccess.h"

namespace keelhall {
namespace {

class DeclareFilesTest : public TBaseFuncsTest {
 protected:
  DeclareFilesTest() {
    access_.DeclareKey = L"declare key";
    access_.AESKey = L"aes key";
    access_.OnEncryptDeclareFile = [this](const TEncryptRequest& request) {
      requests_.push_back(request);
      // An earlier output must be gone by the time the host is called.
      EXPECT_FALSE(FileExists(request.Dest));
      WriteFileBytes(request.Dest, "new");
      return true;
    };
    WriteFileBytes(L"申报.dat", "source");
  }

  THostGlobalAccess& access_ = *host_.GlobalAccess;
  std::vector<TEncryptRequest> requests_;
};

TEST_F(DeclareFilesTest, TheModeChoosesNameKeyAndOperation) {
  // Modes 0 and 2 both write out.xml and mode 1 runs twice, so the second call of each pair finds
  // a file to replace. Mode 1 changes the extension to .dat and uses the other key and operation.
  for (const int mode : {0, 2, 1, 1}) {
    access_.DeclareFileMode = mode;
    EXPECT_TRUE(funcs_->MakeDeclareFile(L"申报.dat", L"a\\b\\out.xml"));
  }
  const TEncryptRequest plain{false, L"申报.dat", L"a\\b\\out.xml", L"declare key"};
  const TEncryptRequest dat{true, L"申报.dat", L"a\\b\\out.dat", L"aes key"};
  EXPECT_THAT(requests_, ElementsAre(plain, plain, dat, dat));
  EXPECT_TRUE(FileExists(L"a\\b\\out.xml"));
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(DeclareFilesTest, TheSourceIsNeverTheFileReplaced) {
  // The same file in another spelling: an absolute path and capitals.
  EXPECT_FALSE(funcs_->MakeDeclareFile(L"申报.dat", ExpandFileName(L"申报.DAT")));
  access_.DeclareFileMode = 1;
  // The names differ, but mode 1 turns .xml into .dat, which is the source again.
  EXPECT_FALSE(funcs_->MakeDeclareFile(L"申报.dat", L"申报.xml"));
  EXPECT_THAT(requests_, IsEmpty());
  EXPECT_EQ(ReadFileBytes(L"申报.dat"), "source");
}

TEST_F(DeclareFilesTest, ANameThatGbkCannotHoldCostsNoFile) {
  WriteFileBytes(L"한.xml", "other");
  EXPECT_FALSE(funcs_->MakeDeclareFile(L"한.xml", L"申报.dat"));
  EXPECT_FALSE(funcs_->MakeDeclareFile(L"申报.dat", L"한.xml"));
  EXPECT_THAT(requests_, IsEmpty());
  // Both refused destinations existed, so the refusal has to come before the old file is deleted.
  EXPECT_EQ(ReadFileBytes(L"申报.dat") + ReadFileBytes(L"한.xml"), "sourceother");
}

TEST_F(DeclareFilesTest, ARefusalIsLoggedAndAnExceptionPasses) {
  access_.OnEncryptDeclareFile = [](const TEncryptRequest&) { return false; };
  EXPECT_FALSE(funcs_->MakeDeclareFile(L"申报.dat", L"out.xml"));
  EXPECT_THAT(
      log_, ElementsAre(TDebugLine{TDebugLine::TKind::Send, L"组织申报文件失败，原因：总局加密失败。", L""}));

  // The host's own exception reaches the caller unchanged and isn't turned into false.
  access_.OnEncryptDeclareFile = [](const TEncryptRequest&) -> bool { throw EWriteError(L"full"); };
  EXPECT_THROW(funcs_->MakeDeclareFile(L"申报.dat", L"out.xml"), EWriteError);
}

TEST_F(DeclareFilesTest, TwoNumbersReachTheHost) {
  MockFunction<void(int, int)> receiver;
  EXPECT_CALL(receiver, Call(3, -4));
  access_.OnSetIntPair = receiver.AsStdFunction();
  funcs_->GlobalAccessCall(3, -4);
}

TEST_F(DeclareFilesTest, AHostObjectThatIsMissingIsAnErrorThatNamesIt) {
  const auto access = MakeRef<TPartialGlobalAccess>(host_.GlobalAccess);
  host_.Factory->RegisterSingleton(IGlobalAccess::kIID, access);
  const auto make_file = [&] { funcs_->MakeDeclareFile(L"申报.dat", L"out.xml"); };
  const struct {
    bool TPartialGlobalAccess::*part;
    std::function<void()> call;
    std::string message;
  } cases[] = {
      {&TPartialGlobalAccess::HasDeclareInfo, make_file, "获取全局申报信息接口失败！"},
      {&TPartialGlobalAccess::HasCryptService, make_file, "获取全局加密服务接口失败！"},
      {&TPartialGlobalAccess::HasSystemInfo, [&] { funcs_->GlobalAccessCall(3, -4); },
       "获取全局系统信息接口失败！"},
  };
  // One part is taken away at a time and given back, so each message can be traced to a single
  // missing object.
  for (const auto& c : cases) {
    (*access).*c.part = false;
    EXPECT_THAT(c.call, ThrowsMessage<Exception>(c.message));
    (*access).*c.part = true;
  }
  EXPECT_THAT(requests_, IsEmpty());
}

}  // namespace
}  // namespace keelhall

#include "frame/f_BusinessIntf.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "support/HostTest.h"

namespace keelhall {
namespace {

using HostLink = THostTest;
using testing::ElementsAre;
using testing::ThrowsMessage;
using enum TDebugLine::TKind;

TEST(NoHost, LoggingIsSilentAndTheSharedObjectsRaiseUntilOneAppears) {
  EXPECT_FALSE(IsHostPresent());
  EXPECT_FALSE(GetServiceClassList());
  DebugSend(L"lost");
  DebugLogError(L"lost");
  EXPECT_THAT(GetDefaultBaseFuncs, ThrowsMessage<Exception>("创建公共函数集组件接口失败！"));
  EXPECT_THAT(GetGlobalSystemInfo, ThrowsMessage<Exception>("创建全局访问接口失败！"));

  {
    THost host;
    EXPECT_TRUE(IsHostPresent());
  }
  EXPECT_FALSE(IsHostPresent());
  FinalizeFrame();
}

void __stdcall GetBareFactory(Ref<IServiceFactory>& factory) {
  factory = MakeRef<THostFactory>(nullptr, nullptr);
}

TEST(AnsiHost, IsFoundToo) {
  TFactoryGetterRec getter{GetBareFactory, nullptr};
  const std::string name = ToGbk(kServiceLibraryClass);
  WNDCLASSA window_class{};
  window_class.style = CS_GLOBALCLASS;
  window_class.lpfnWndProc = reinterpret_cast<WNDPROC>(&getter);
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = name.c_str();
  ASSERT_TRUE(RegisterClassA(&window_class));
  EXPECT_TRUE(IsHostPresent());
  UnregisterClassA(name.c_str(), window_class.hInstance);
  FinalizeFrame();
}

TEST_F(HostLink, LinesReachTheDebuggerAndOnlyErrorsWhileItIsDisabled) {
  const auto log_all = [] {
    DebugEnterMethod(L"TForm.Run", L"in");
    DebugSend(L"进度", L"数据", 2);
    DebugExitMethod(L"TForm.Run", L"out");
    DebugLogError(L"失败", L"数据", 3);
    DebugLogError(L"");
    DebugLogFailure(L"TForm.Run", Exception(L"失败"));
  };
  const TDebugLine plain{LogError, L"失败", L"数据", 3}, empty{LogError, L""},
      wide{LogErrorW, L"[TForm.Run]失败"};

  log_all();
  EXPECT_THAT(log_,
              ElementsAre(TDebugLine{EnterMethod, L"TForm.Run", L"in"}, TDebugLine{Send, L"进度", L"数据", 2},
                          TDebugLine{ExitMethod, L"TForm.Run", L"out"}, plain, empty, wide));
  log_.clear();
  host_.Debugger->Enabled = false;
  log_all();
  EXPECT_THAT(log_, ElementsAre(plain, empty, wide));
}

class TCountingFactory final : public THostFactory {
 public:
  using THostFactory::THostFactory;

  bool CreateSingleton(const WideString& class_id, const GUID& iid, Ref<IInterface>& object) override {
    created.push_back(class_id.str());
    return THostFactory::CreateSingleton(class_id, iid, object);
  }
  void RegisterIntfVar(void* address) override {
    variables.push_back(address);
    THostFactory::RegisterIntfVar(address);
  }

  std::vector<std::wstring> created;
  std::vector<void*> variables;
};

TEST_F(HostLink, GlobalAccessIsCreatedOnceAndCachedWithoutACount) {
  const auto factory = MakeRef<TCountingFactory>(host_.Debugger, host_.GlobalAccess);
  host_.Factory = factory;
  const int references = host_.GlobalAccess->RefCount();

  EXPECT_EQ(GetGlobalAccess().get(), host_.GlobalAccess.get());
  EXPECT_EQ(host_.GlobalAccess->RefCount(), references + 1) << "only the host's registration counts";
  FinalizeHostLink();
  host_.GlobalAccess->DeclareFileMode = 1;
  EXPECT_EQ(GetGlobalDeclareInfo()->GetDeclareFileMode(), 1);

  EXPECT_THAT(factory->created, ElementsAre(L"{5C139B2E-E55D-406F-918F-31B4A9740291}"));
  ASSERT_EQ(factory->variables.size(), 1u);
  EXPECT_EQ(*static_cast<IGlobalAccess**>(factory->variables[0]), host_.GlobalAccess.get());
}

TEST_F(HostLink, AHostThatRefusesToCreateIsAnError) {
  host_.Factory = MakeRef<THostFactory>(host_.Debugger, nullptr);
  EXPECT_THAT(GetDefaultBaseFuncs, ThrowsMessage<Exception>("创建公共函数集组件接口失败！"));
  EXPECT_THAT(GetGlobalCryptService, ThrowsMessage<Exception>("创建全局访问接口失败！"));
}

}  // namespace
}  // namespace keelhall

#include <algorithm>

#include "frame/f_HostLink.h"
#include "gui/Application.h"
#include "rtl/Files.h"
#include "support/LibraryTest.h"

#include <oleauto.h>

namespace keelhall {
namespace {

using LifeCycle = THostTest;
using Library = TLibraryTest;

const wchar_t kBaseFuncsName[] = L"{D5316A9B-D4F8-4416-9E58-8C82FBBF2141}";

bool IsLoaded() { return GetModuleHandleW(L"Keelhall.dll") != nullptr; }

void Use(IBaseFuncs& funcs) {
  funcs.LockGlobal();
  funcs.UnlockGlobal();
  EXPECT_EQ(funcs.AmountToChinese(1), L"壹元整");
  EXPECT_EQ(funcs.MD5Str(L"").size(), 32u);
  EXPECT_TRUE(funcs.CreateMemDataSet());
  EXPECT_THROW(funcs.URLDecode(L"%G1"), EConvertError);
}

TEST_F(LifeCycle, RunsAHundredTimesAndLeavesNothingBehind) {
  const long handles = LiveHandleCount();
  const int factory_references = host_.Factory->RefCount();
  for (int round = 0; round < 100; ++round) {
    {
      const TLibraryModule library;
      ASSERT_TRUE(IsLoaded());
      WideString error;
      ASSERT_EQ(library.GetServiceClass(kBaseFuncsName, error), nullptr);

      library.SetServiceFactory(&error);
      library.ServicesInit(L"");
      const TServiceClass* service_class = library.GetServiceClass(kBaseFuncsName, error);
      ASSERT_NE(service_class, nullptr) << error.str();
      EXPECT_STREQ(service_class->Name, L"TBaseFuncs");
      Use(*service_class->Create().As<IBaseFuncs>());
      service_class = library.GetServiceClass(GuidToString(IUIService::kIID), error);
      ASSERT_NE(service_class, nullptr) << error.str();
      EXPECT_TRUE(service_class->Create().As<IUIService>());

      library.ServicesFinal();
      ASSERT_EQ(library.GetServiceClass(GuidToString(IUIService::kIID), error), nullptr);
      ASSERT_EQ(library.GetServiceClass(kBaseFuncsName, error), nullptr);
      EXPECT_EQ(error.str(), std::wstring(kBaseFuncsName) + L"服务不存在或尚未注册！");
    }
    ASSERT_FALSE(IsLoaded()) << "round " << round;
  }
  EXPECT_EQ(LiveHandleCount(), handles);
  EXPECT_EQ(host_.Factory->RefCount(), factory_references);
  EXPECT_THAT(log_, testing::IsEmpty());
}

template <class Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// As a host declares them from the table of exports, in any language: a text is the BSTR itself, and the
// error text, a var, the address of a BSTR variable.
TEST_F(LifeCycle, TheExportsTakeTheirTextsAsBSTRs) {
  const TLibraryModule library;
  const auto services_init = Export<void(__stdcall*)(BSTR)>(library.Handle(), "ServicesInit_50F165E61988");
  const auto get_service_class =
      Export<const TServiceClass*(__stdcall*)(BSTR, BSTR*)>(library.Handle(), "GetServiceClass_50F165E61988");
  ASSERT_TRUE(services_init && get_service_class);
  const std::wstring unknown = L"{00000000-0000-0000-0000-000000000000}";
  BSTR params = SysAllocString((L"SERVICEDLL=" + ModuleFileName(library.Handle()) + L";").c_str());
  BSTR base_funcs = SysAllocString(kBaseFuncsName);
  BSTR missing = SysAllocString(unknown.c_str());
  BSTR error = SysAllocString(L"old");
  const ScopeExit free([&] {
    for (BSTR text : {params, base_funcs, missing, error}) SysFreeString(text);
  });

  services_init(params);
  const TServiceClass* service_class = get_service_class(base_funcs, &error);
  ASSERT_NE(service_class, nullptr);
  EXPECT_STREQ(service_class->Name, L"TBaseFuncs");
  Use(*service_class->Create().As<IBaseFuncs>());
  EXPECT_EQ(get_service_class(missing, &error), nullptr);
  EXPECT_EQ(std::wstring(error, SysStringLen(error)), unknown + L"服务不存在或尚未注册！");
  EXPECT_EQ(get_service_class(nullptr, &error), nullptr);
  library.ServicesFinal();
  EXPECT_EQ(get_service_class(base_funcs, &error), nullptr);
}

TEST(WithoutAHost, NothingIsRegisteredButNewBaseFuncsWorks) {
  const TLibraryModule library;
  library.ServicesInit(L"");
  WideString error;
  EXPECT_EQ(library.GetServiceClass(kBaseFuncsName, error), nullptr);
  EXPECT_FALSE(error.empty());

  Ref<IBaseFuncs> first, second;
  library.NewBaseFuncs(first);
  library.NewBaseFuncs(second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first.As<IBusinessObject>()->GetRefCount(), 2) << "`first`, and the interface that was asked for";
  first = nullptr;
  Use(*second);
  library.ServicesFinal();
}

class TBrokenFactory final : public THostFactory {
 public:
  using THostFactory::THostFactory;
  void GetRegistry(Ref<IHostRegistry>&) override { throw Exception(L"没有注册表"); }
};

TEST_F(LifeCycle, AFailureInStartUpStaysInTheLibraryAndInitCanBeRepeated) {
  const auto sound_factory = std::exchange(host_.Factory, MakeRef<TBrokenFactory>(host_.Debugger, nullptr));
  const TLibrary library(host_);
  WideString error;
  EXPECT_EQ(library.GetServiceClass(kBaseFuncsName, error), nullptr);
  EXPECT_EQ(error.str(), L"没有注册表");
  library.ServicesFinal();

  host_.Factory = sound_factory;
  library.ServicesInit(L"");
  library.ServicesInit(L"");
  EXPECT_NE(library.GetServiceClass(kBaseFuncsName, error), nullptr);
  library.ServicesFinal();
  EXPECT_EQ(library.GetServiceClass(kBaseFuncsName, error), nullptr);
}

// A class list that refuses the UI service's name, as a host's full or broken list might.
class TRefusingClassList final : public Implements<INamedClassList> {
 public:
  const TServiceClass* GetObject(int index) override { return classes_.at(index).second; }
  void SetObject(int index, const TServiceClass* service_class) override {
    classes_.at(index).second = service_class;
  }
  void AddObject(const WideString& name, const TServiceClass* service_class) override {
    if (name == GuidToString(IUIService::kIID)) throw Exception(L"类表已满");
    classes_.emplace_back(name.str(), service_class);
  }
  int IndexOf(const WideString& name) override {
    const auto found = std::ranges::find(classes_, name.str(), &TEntry::first);
    return found == classes_.end() ? -1 : static_cast<int>(found - classes_.begin());
  }
  void Delete(int index) override { classes_.erase(classes_.begin() + index); }

 private:
  using TEntry = std::pair<std::wstring, const TServiceClass*>;
  std::vector<TEntry> classes_;
};

class TRefusingFactory final : public THostFactory {
 public:
  using THostFactory::THostFactory;
  void GetRegistry(Ref<IHostRegistry>& registry) override { registry = registry_; }

 private:
  struct TRegistry final : Implements<IHostRegistry> {
    void GetNamedClassList(int, Ref<INamedClassList>& list) override { list = classes; }
    const Ref<INamedClassList> classes = MakeRef<TRefusingClassList>();
  };
  const Ref<IHostRegistry> registry_ = MakeRef<TRegistry>();
};

TEST_F(LifeCycle, AServiceWhoseStartUpRaisesIsNamedToTheDebuggerAndTheOthersStart) {
  host_.Factory = MakeRef<TRefusingFactory>(host_.Debugger, host_.GlobalAccess);
  const TLibrary library(host_);
  WideString error;
  EXPECT_NE(library.GetServiceClass(kBaseFuncsName, error), nullptr);
  EXPECT_EQ(library.GetServiceClass(GuidToString(IUIService::kIID), error), nullptr);
  EXPECT_THAT(LoggedErrors(), testing::ElementsAre(L"[ServicesInit]类表已满"));
}

TEST_F(LifeCycle, TheSampleHostDoesNotUnloadUnderAnExceptionOfTheLibrary) {
  const auto load_and_fail = [&] { TLibrary(host_).Create<IBaseFuncs>()->URLDecode(L"%G1"); };
  EXPECT_THAT(load_and_fail, testing::ThrowsMessage<EConvertError>(testing::HasSubstr("%G1")));
  FreeLibrary(GetModuleHandleW(L"Keelhall.dll"));
}

TEST_F(LifeCycle, TheApplicationHandleIsAdoptedUntilUnloading) {
  const auto new_window = [] {
    return unique_hwnd(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
  };
  const unique_hwnd first = new_window(), second = new_window();
  {
    const TLibrary library(host_, first.get());
    EXPECT_EQ(Application().Handle(), first.get());
    library.SetAppHandle(second.get());
    EXPECT_EQ(Application().Handle(), second.get());
  }
  EXPECT_EQ(Application().Handle(), first.get());
}

// The test program has a frame of its own, which finds the library's class through the host.
TEST_F(LifeCycle, TheDefaultObjectIsCreatedOnceAndThenRemembered) {
  const TLibrary library(host_);
  const Ref<IBaseFuncs> created = GetDefaultBaseFuncs();
  EXPECT_EQ(library.DefaultBaseFuncs(), created);
  EXPECT_EQ(created.As<IBusinessObject>()->GetRefCount(), 3)
      << "the host's, `created`, and the one asked for";

  FinalizeHostLink();
  EXPECT_EQ(GetDefaultBaseFuncs(), created);
  host_.Factory->ReleaseInstances();
  EXPECT_EQ(GetDefaultBaseFuncs(), created);
}

TEST_F(Library, AServiceIsABusinessObjectWhoseFailuresTheHostCatchesByType) {
  const auto object = funcs_.As<IBusinessObject>();
  EXPECT_EQ(object.As<IBaseFuncs>(), funcs_);
  EXPECT_EQ(object.As<IInterface>(), funcs_.As<IInterface>());
  object->SetTagText(L"标记");
  EXPECT_EQ(object->GetTagText().str(), L"标记");
  EXPECT_EQ(object->GetPropCount(), 0);
  EXPECT_THROW(object->GetPropName(0), EListError);
}

}  // namespace
}  // namespace keelhall

#include "frame/f_BusinessIntf.h"
#include "rtl/Exceptions.h"
#include "support/HostTest.h"

namespace keelhall {
namespace {

using ServiceRegistry = THostTest;

const TServiceClass kFirst{L"TFirst", nullptr};
const TServiceClass kSecond{L"TSecond", nullptr};

std::string trace;

template <char Mark>
void Note() {
  trace += Mark;
}

TEST(ParamValue, RunsFromTheFirstMatchToTheNextSemicolon) {
  const struct {
    std::wstring source, key, value;
  } cases[] = {
      {L"A=1;SERVICEDLL=C:\\税\\k.dll;B=2", L"SERVICEDLL", L"C:\\税\\k.dll"},
      {L"A=1;SERVICEDLL=last", L"SERVICEDLL", L"last"},
      {L"servicedll=x", L"SERVICEDLL", L""},
      {L"XSERVICEDLL=longer;SERVICEDLL=x", L"SERVICEDLL", L"longer"},
      {L"K;K=;K=2", L"K", L""},
      {L"=1", L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetParamValue(c.source, c.key), c.value) << c.source;
}

TEST_F(ServiceRegistry, KeepsTheLibraryPathOfTheLastInit) {
  ServicesInit(L"A=1;SERVICEDLL=C:\\报税\\Keelhall.dll;");
  EXPECT_EQ(ServiceDllPath(), L"C:\\报税\\Keelhall.dll");
  EXPECT_EQ(ServiceDllFolder(), L"C:\\报税\\");
  ServicesInit(L"");
  EXPECT_EQ(ServiceDllFolder(), L"");
}

TEST_F(ServiceRegistry, RunsEachProcedureOnceInOrderWhateverTheOthersRaise) {
  const TServiceProc procs[] = {
      Note<'a'>, [] { throw Exception(L"broken"); }, nullptr, Note<'b'>, Note<'a'>, [] { throw 42; },
      Note<'c'>};
  for (const TServiceProc proc : procs) {
    AddServiceInitProc(proc);
    AddServiceFinalProc(proc);
  }
  trace.clear();
  ServicesInit(L"");
  EXPECT_EQ(trace, "abc");
  ServicesFinal();
  EXPECT_EQ(trace, "abccba");
  EXPECT_THAT(LoggedErrors(),
              testing::ElementsAre(L"[ServicesInit]broken", L"[ServicesInit]Unknown exception",
                                   L"[ServicesFinal]Unknown exception", L"[ServicesFinal]broken"));
}

TEST_F(ServiceRegistry, AProcedureAddedDuringInitWaitsForTheNextOne) {
  AddServiceInitProc([] { AddServiceInitProc(Note<'x'>); });
  trace.clear();
  ServicesInit(L"");
  EXPECT_EQ(trace, "");
  ServicesInit(L"");
  EXPECT_EQ(trace, "x");
}

TEST_F(ServiceRegistry, ANameHoldsItsNewestClassUntilItIsUnregistered) {
  const WideString name = L"{D5316A9B-D4F8-4416-9E58-8C82FBBF2141}";
  WideString error = L"stale";
  RegisterServiceClassByIID(IBaseFuncs::kIID, &kFirst);
  RegisterServiceClass(name, &kSecond);
  EXPECT_EQ(GetServiceClass(name, error), &kSecond);
  EXPECT_EQ(error.str(), L"");

  UnregisterServiceClass(L"unknown");
  UnregisterServiceClassByIID(IBaseFuncs::kIID);
  EXPECT_EQ(GetServiceClass(name, error), nullptr);
  EXPECT_EQ(error.str(), name.str() + L"服务不存在或尚未注册！");

  RegisterServiceClass(L"", &kFirst);
  EXPECT_EQ(GetServiceClass(L"", error), nullptr);
}

}  // namespace
}  // namespace keelhall

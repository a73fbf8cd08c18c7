#include <regex>

#include "BaseFuncsTest.h"
#include "rtl/Files.h"
#include "rtl/Handles.h"
#include "support/TestFolders.h"

namespace keelhall {
namespace {

using SystemTest = TBaseFuncsTest;

struct TSleeper {
  explicit TSleeper(SECURITY_ATTRIBUTES* security = nullptr) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    EXPECT_TRUE(CreateProcessW(BinaryPath("sleeper.exe").c_str(), nullptr, security, nullptr, FALSE,
                               DETACHED_PROCESS, nullptr, nullptr, &startup, &started));
    process.reset(started.hProcess);
    thread.reset(started.hThread);
  }
  ~TSleeper() { TerminateProcess(process.get(), 0); }

  bool IsRunning() const { return WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT; }

  unique_kernel_handle process;
  unique_kernel_handle thread;
};

TEST_F(SystemTest, OnlyWritingCreatesAnIniFile) {
  const std::wstring file = ExpandFileName(L"设置.ini");
  EXPECT_EQ(funcs_->IniReadString(file, L"节", L"键", L"无"), L"无");
  EXPECT_FALSE(funcs_->IniSectionExists(file, L"节"));
  funcs_->IniDeleteKey(file, L"节", L"键");
  funcs_->IniEraseSection(file, L"节");
  EXPECT_FALSE(FileExists(file));

  EXPECT_TRUE(funcs_->IniWriteString(file, L"节", L"键", L"值"));
  funcs_->IniWriteString(file, L"节", L"other", L"1");
  EXPECT_EQ(funcs_->IniReadString(file, L"节", L"键", L"无"), L"值");
  funcs_->IniDeleteKey(file, L"节", L"键");
  EXPECT_EQ(funcs_->IniReadString(file, L"节", L"键", L"无"), L"无");
  EXPECT_TRUE(funcs_->IniSectionExists(file, L"节"));
  funcs_->IniEraseSection(file, L"节");
  EXPECT_FALSE(funcs_->IniSectionExists(file, L"节"));

  EXPECT_THROW(funcs_->IniWriteString(ExpandFileName(L"missing\\a.ini"), L"a", L"b", L"c"),
               EIniFileException);
}

TEST_F(SystemTest, RegistryValues) {
  const std::wstring name = L"KeelhallTest" + funcs_->NewGUIDStr().str();
  const std::wstring path = L"Software\\" + name;
  ScopeExit remove([&] { RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str()); });

  EXPECT_EQ(funcs_->RegReadString(L"\\Software\\", name, L"名", L"无"), L"无");
  unique_hkey key;
  RegOpenKeyW(HKEY_CURRENT_USER, path.c_str(), key.put());
  ASSERT_TRUE(key);

  for (const std::wstring& value : {std::wstring(3000, L'税'), std::wstring()}) {
    funcs_->RegWriteString(path, L"", L"名", value);
    EXPECT_EQ(funcs_->RegReadString(L"Soft", L"ware\\" + name, L"名", L"无"), value);
  }

  const BYTE number[4] = {};
  RegSetValueExW(key.get(), L"number", 0, REG_DWORD, number, sizeof number);
  EXPECT_THROW(funcs_->RegReadString(path, L"", L"number", L""), ERegistryException);
  EXPECT_THROW(funcs_->RegWriteString(path, L"", std::wstring(20000, L'n'), L""), ERegistryException);
}

TEST_F(SystemTest, ShellFoldersEndInABackslash) {
  EXPECT_THAT(funcs_->GetShellFolder(L"Desktop").str(), AllOf(StartsWith(L"C:\\"), EndsWith(L"\\")));
  EXPECT_EQ(funcs_->GetShellFolder(L"No such folder"), L"\\");
}

TEST_F(SystemTest, RunningWaitsForTheExitCode) {
  const long handles = LiveHandleCount();
  EXPECT_EQ(funcs_->RunAndWait(L"cmd /c mkdir 税 & exit 3", SW_HIDE), 3);
  EXPECT_TRUE(DirectoryExists(L"税"));
  EXPECT_EQ(funcs_->RunAndWait(L"missing.exe", SW_HIDE), -1);
  EXPECT_EQ(funcs_->RunAndWait(L"cmd /c exit 3" + std::wstring(65000, L' '), SW_HIDE), -1);
  EXPECT_EQ(LiveHandleCount(), handles);
}

// One case, since processes are found by name all over the computer.
TEST_F(SystemTest, ProcessesAreFoundAndEndedEvenIfOneResists) {
  int id = -7;
  EXPECT_FALSE(funcs_->FindProcessByFileName("sleeper.exe", id));
  EXPECT_TRUE(funcs_->KillAllProcessByFileName("sleeper.exe"));
  const std::wstring method = L"TBaseFuncs.KillAllProcessByFileName";
  EXPECT_THAT(log_, ElementsAre(TDebugLine{TDebugLine::TKind::EnterMethod, method, L""},
                                TDebugLine{TDebugLine::TKind::Send, L"准备杀掉进程[sleeper.exe]", L""},
                                TDebugLine{TDebugLine::TKind::ExitMethod, method, L""}));
  {
    const TSleeper first;
    EXPECT_TRUE(funcs_->FindProcessByFileName("X:\\elsewhere\\SLEEPER.exe", id));
    EXPECT_EQ(static_cast<DWORD>(id), GetProcessId(first.process.get()));
    const TSleeper second;
    EXPECT_TRUE(funcs_->KillAllProcessByFileName("sleeper.exe"));
    EXPECT_FALSE(first.IsRunning() || second.IsRunning());
    EXPECT_THAT(LoggedErrors(), IsEmpty());
  }

  ACL nobody;
  InitializeAcl(&nobody, sizeof nobody, ACL_REVISION);
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, &nobody, FALSE);
  SECURITY_ATTRIBUTES security{sizeof security, &descriptor, FALSE};
  const TSleeper before, guarded(&security), after;
  EXPECT_FALSE(funcs_->KillAllProcessByFileName("sleeper.exe"));
  EXPECT_TRUE(guarded.IsRunning());
  EXPECT_FALSE(before.IsRunning() || after.IsRunning());
  EXPECT_THAT(LoggedErrors(), ElementsAre(L"KillAllProcessbyFile [sleeper.exe] GetLastErr 5 "));
}

TEST_F(SystemTest, RegistrationReportsTheLibrarysVerdict) {
  const std::string server = ToGbk(BinaryPath("com_server.dll").wstring());
  EXPECT_TRUE(funcs_->RegisterComDll(server));
  EXPECT_TRUE(DirectoryExists(L"registered"));
  EXPECT_EQ(GetModuleHandleW(L"com_server.dll"), nullptr);
  EXPECT_FALSE(funcs_->RegisterComDll(server));

  WriteFileBytes(L"text.dll", "no library");
  EXPECT_FALSE(funcs_->RegisterComDll("text.dll"));
  EXPECT_FALSE(funcs_->RegisterComDll("missing.dll"));
  EXPECT_FALSE(funcs_->RegisterComDll(ToGbk(BinaryPath("KeelhallRuntime.dll").wstring())));
}

// A computer need not have a network.
TEST_F(SystemTest, NetworkAddressesAreWellFormed) {
  EXPECT_TRUE(std::regex_match(funcs_->GetLocalIP().str(), std::wregex(LR"((\d+(\.\d+){3})?)")));
  EXPECT_TRUE(
      std::regex_match(funcs_->GetMACAddress().str(), std::wregex(L"(([0-9A-F]{2}-)+[0-9A-F]{2}\r\n)*")));
}

TEST_F(SystemTest, EachLockKeyHasItsOwnToggle) {
  for (const int key : {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL}) {
    BYTE state[256] = {};
    state[VK_CAPITAL] = state[VK_NUMLOCK] = state[VK_SCROLL] = 0x80;  // Held down, which is not "on".
    state[key] = 1;
    GetKeyState(key);  // Lets the thread catch up with the real keyboard first.
    SetKeyboardState(state);
    EXPECT_EQ(funcs_->IsCapsLockOn(), key == VK_CAPITAL);
    EXPECT_EQ(funcs_->IsNumLockOn(), key == VK_NUMLOCK);
    EXPECT_EQ(funcs_->IsScrollLockOn(), key == VK_SCROLL);
  }
}

}  // namespace
}  // namespace keelhall

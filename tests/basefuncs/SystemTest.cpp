#include "BaseFuncsTest.h"
#include "rtl/Files.h"
#include "rtl/Handles.h"
#include "rtl/StringList.h"
#include "support/TestFolders.h"

#include <ws2tcpip.h>

#include <iphlpapi.h>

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

// By another function than the library's; null on a computer without a network.
const IP_ADAPTER_ADDRESSES* Adapters() {
  static IP_ADAPTER_ADDRESSES buffer[1000];
  ULONG bytes = sizeof buffer;
  return GetAdaptersAddresses(AF_INET, 0, nullptr, buffer, &bytes) == NO_ERROR ? buffer : nullptr;
}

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

// The profile functions take a name without a folder for a file in the Windows folder, so what is written
// under such a name is read, deleted and erased under it too, whatever the current folder holds.
TEST_F(SystemTest, AnIniFileNamedWithoutAFolderIsTheOneInTheWindowsFolder) {
  const std::wstring name = L"设置" + funcs_->NewGUIDStr().str() + L".ini";
  wchar_t windows[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring written = IncludeTrailingBackslash(windows) + name;
  ScopeExit remove([&] { DeleteFileW(written.c_str()); });
  EXPECT_TRUE(funcs_->IniWriteString(name, L"节", L"键", L"值"));
  funcs_->IniWriteString(name, L"节", L"other", L"1");
  funcs_->IniWriteString(name, L"x", L"y", L"there");
  EXPECT_TRUE(FileExists(written));
  EXPECT_EQ(funcs_->IniReadString(name, L"节", L"键", L"无"), L"值");
  EXPECT_TRUE(funcs_->IniSectionExists(name, L"节"));
  funcs_->IniDeleteKey(name, L"节", L"键");
  EXPECT_EQ(funcs_->IniReadString(name, L"节", L"键", L"无"), L"无");
  EXPECT_EQ(funcs_->IniReadString(name, L"节", L"other", L"无"), L"1");
  funcs_->IniEraseSection(name, L"节");
  EXPECT_FALSE(funcs_->IniSectionExists(name, L"节"));
  EXPECT_EQ(funcs_->IniReadString(name, L"节", L"other", L"无"), L"无");

  const std::string here = "[x]\r\ny=here\r\n";
  WriteFileBytes(name, here);
  EXPECT_EQ(funcs_->IniReadString(name, L"x", L"y", L"无"), L"there");
  EXPECT_EQ(ReadFileBytes(name), here);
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

TEST_F(SystemTest, TheLocalAddressIsOneOfTheComputersName) {
  WSADATA winsock;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &winsock), 0);
  char name[256];
  gethostname(name, sizeof name);
  addrinfo ipv4{};
  ipv4.ai_family = AF_INET;
  unique_handle<addrinfo*, freeaddrinfo> found;
  getaddrinfo(name, nullptr, &ipv4, found.put());
  std::vector<std::string> addresses;
  for (const addrinfo* entry = found.get(); entry; entry = entry->ai_next)
    addresses.push_back(inet_ntoa(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr));
  if (addresses.empty()) addresses.emplace_back();

  const std::string local = ToGbk(funcs_->GetLocalIP());
  // For the computer's own name, the older lookup prefers the addresses of its adapters.
  for (const IP_ADAPTER_ADDRESSES* adapter = Adapters(); adapter; adapter = adapter->Next) {
    for (const auto* entry = adapter->FirstUnicastAddress; entry; entry = entry->Next)
      addresses.push_back(
          inet_ntoa(reinterpret_cast<const sockaddr_in*>(entry->Address.lpSockaddr)->sin_addr));
  }
  EXPECT_THAT(addresses, Contains(local));
}

TEST_F(SystemTest, EachAdapterGivesALine) {
  std::vector<std::wstring> expected;
  for (const IP_ADAPTER_ADDRESSES* adapter = Adapters(); adapter; adapter = adapter->Next) {
    if (adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK || adapter->PhysicalAddressLength == 0) continue;
    std::wstring dashed;
    for (const BYTE byte : std::span(adapter->PhysicalAddress, adapter->PhysicalAddressLength))
      dashed += WideFormat(L"-%.2x", byte);
    expected.push_back(dashed.substr(1));
  }
  const WideString text = funcs_->GetMACAddress();
  TStringList lines;
  lines.SetText(text);
  EXPECT_THAT(lines.Items(), UnorderedElementsAreArray(expected));
  EXPECT_EQ(text, lines.Text());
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

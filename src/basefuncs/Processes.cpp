#include "basefuncs/Processes.h"

#include <set>
#include <string>

#include "frame/f_Logging.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "rtl/Handles.h"
#include "rtl/Text.h"

#include <tlhelp32.h>

namespace keelhall {
namespace {

constexpr size_t kMaxCommandLineBytes = 65000;
constexpr DWORD kEndTimeoutMs = 5000;
constexpr DWORD kPauseAfterEndMs = 200;

std::optional<DWORD> FindProcess(std::wstring_view program, const std::set<DWORD>& left_out) {
  const std::wstring name = WideUpperCase(ExtractFileName(program));
  const unique_kernel_handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    if (WideUpperCase(entry.szExeFile) == name && !left_out.contains(entry.th32ProcessID))
      return entry.th32ProcessID;
  }
  return std::nullopt;
}

// A Windows error code, 0 once the process is gone.
DWORD EndProcess(DWORD id) {
  const unique_kernel_handle process(
      OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, id));
  if (!process) {
    const DWORD error = GetLastError();
    // The idle process, number 0, is refused with the same code as one that has just ended by itself.
    return error == ERROR_INVALID_PARAMETER && id != 0 ? ERROR_SUCCESS : error;
  }
  DWORD exit_code = 0;
  GetExitCodeProcess(process.get(), &exit_code);
  // On purpose: the real error is logged, and a process that outlasts the wait counts as a failure.
  const DWORD error = TerminateProcess(process.get(), exit_code) ? WAIT_TIMEOUT : GetLastError();
  return WaitForSingleObject(process.get(), kEndTimeoutMs) == WAIT_OBJECT_0 ? ERROR_SUCCESS : error;
}

}  // namespace

int RunAndWait(std::wstring_view command_line, WORD show_command) {
  if (ToGbk(command_line).size() > kMaxCommandLineBytes) return -1;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = show_command;
  PROCESS_INFORMATION started;
  if (!CreateProcessW(nullptr, std::wstring(command_line).data(), nullptr, nullptr, FALSE,
                      CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &started)) {
    return -1;
  }
  const unique_kernel_handle process(started.hProcess);
  const unique_kernel_handle thread(started.hThread);
  WaitForSingleObject(process.get(), INFINITE);
  DWORD exit_code = 0;
  return GetExitCodeProcess(process.get(), &exit_code) ? static_cast<int>(exit_code) : -1;
}

std::optional<DWORD> FindProcessByFileName(std::wstring_view program) { return FindProcess(program, {}); }

bool KillAllProcessByFileName(std::wstring_view program) {
  constexpr std::wstring_view kMethod = L"TBaseFuncs.KillAllProcessByFileName";
  DebugEnterMethod(kMethod);
  ScopeExit exit_method([&] { DebugExitMethod(kMethod); });
  try {
    DebugSend(WideFormat(L"准备杀掉进程[%s]", program));
    std::set<DWORD> survivors;
    while (const auto id = FindProcess(program, survivors)) {
      if (const DWORD error = EndProcess(*id)) {
        DebugLogError(WideFormat(L"KillAllProcessbyFile [%s] GetLastErr %d ", program, error));
        survivors.insert(*id);
      } else {
        Sleep(kPauseAfterEndMs);
      }
    }
    return survivors.empty();
  } catch (const std::exception& error) {
    DebugLogFailure(kMethod, error);
    return false;
  }
}

bool RegisterComDll(std::wstring_view path) {
  if (!FileExists(path)) return false;
  // By its full path, or the loader's search could find another library of that name.
  const unique_hmodule library(LoadLibraryW(ExpandFileName(path).c_str()));
  if (!library) return false;
  const auto entry = reinterpret_cast<void*>(GetProcAddress(library.get(), "DllRegisterServer"));
  return entry && SUCCEEDED(reinterpret_cast<HRESULT(__stdcall*)()>(entry)());
}

}  // namespace keelhall

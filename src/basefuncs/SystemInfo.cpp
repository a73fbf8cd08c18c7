#include "basefuncs/SystemInfo.h"

#include <array>
#include <cstring>
#include <vector>

#include "frame/f_Logging.h"
#include "rtl/Exceptions.h"
#include "rtl/Handles.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"
#include "rtl/Win32.h"

#include <winsock2.h>

#include <iphlpapi.h>

namespace keelhall {
namespace {

// The adapters in use are linked from the first element.
std::vector<IP_ADAPTER_INFO> ReadAdapters() {
  std::vector<IP_ADAPTER_INFO> adapters;
  ULONG bytes = 10240;
  DWORD error;
  do {
    adapters.resize(bytes / sizeof(IP_ADAPTER_INFO) + 1);
    error = GetAdaptersInfo(adapters.data(), &bytes);
  } while (error == ERROR_BUFFER_OVERFLOW);
  if (error != ERROR_SUCCESS) throw EOSError(error);
  return adapters;
}

}  // namespace

std::wstring GetLocalIP() {
  WSADATA winsock;
  if (WSAStartup(MAKEWORD(1, 1), &winsock) != 0) return L"";
  ScopeExit cleanup(WSACleanup);
  std::array<char, 256> name;
  if (gethostname(name.data(), static_cast<int>(name.size())) != 0) return L"";
  const hostent* host = gethostbyname(name.data());
  std::wstring last;
  for (size_t i = 0; host && host->h_addr_list[i]; ++i) {
    last = FromGbk(inet_ntoa(*reinterpret_cast<const in_addr*>(host->h_addr_list[i])));
  }
  return last;
}

std::wstring GetMACAddress() {
  try {
    const auto adapters = ReadAdapters();
    std::wstring lines;
    for (const IP_ADAPTER_INFO* adapter = adapters.data(); adapter; adapter = adapter->Next) {
      for (UINT i = 0; i < adapter->AddressLength; ++i) {
        lines += IntToHex(adapter->Address[i], 2) + (i + 1 < adapter->AddressLength ? L"-" : L"\r\n");
      }
    }
    return lines;
  } catch (const std::exception& error) {
    DebugLogFailure(L"TBaseFuncs.GetMACAddress", error);
    return L"";
  }
}

bool GetClipboardText(WideString& text) {
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(nullptr)) return false;
  ScopeExit close(CloseClipboard);
  {
    const HANDLE memory = GetClipboardData(CF_TEXT);
    const auto* bytes = static_cast<const char*>(GlobalLock(memory));
    if (!bytes) return false;
    ScopeExit unlock([&] { GlobalUnlock(memory); });
    text = FromGbk({bytes, strnlen(bytes, GlobalSize(memory))});
  }
  close.Dismiss();
  return CloseClipboard();
}

bool IsKeyToggled(int virtual_key) { return GetKeyState(virtual_key) & 1; }

}  // namespace keelhall

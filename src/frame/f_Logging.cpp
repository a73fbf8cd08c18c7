#include "frame/f_Logging.h"

#include "frame/f_HostLink.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

Ref<IDebugger> EnabledDebugger() {
  Ref<IDebugger> debugger = GetDebugger();
  return debugger && debugger->IsEnabled() ? debugger : nullptr;
}

}  // namespace

void DebugSend(std::wstring_view text, std::wstring_view data, int level) {
  if (const auto debugger = EnabledDebugger())
    debugger->Send(ToGbk(text).c_str(), ToGbk(data).c_str(), level);
}

void DebugEnterMethod(std::wstring_view method_name, std::wstring_view info) {
  if (const auto debugger = EnabledDebugger()) debugger->EnterMethod(method_name, info);
}

void DebugExitMethod(std::wstring_view method_name, std::wstring_view info) {
  if (const auto debugger = EnabledDebugger()) debugger->ExitMethod(method_name, info);
}

void DebugLogError(std::wstring_view text, std::wstring_view data, int level) {
  const Ref<IDebugger> debugger = GetDebugger();
  if (!debugger) return;
  if (text.starts_with(L'[')) {
    debugger->LogErrorW(text, data, level);
  } else {
    debugger->LogError(ToGbk(text).c_str(), ToGbk(data).c_str(), level);
  }
}

void DebugLogFailure(std::wstring_view method_name, const std::exception& error) {
  DebugLogError(L"[" + std::wstring(method_name) + L"]" + MessageOf(error));
}

void DebugLogAndGoOn(std::wstring_view place) noexcept {
  try {
    DebugLogError(L"[" + std::wstring(place) + L"]" + CurrentMessage());
  } catch (...) {
    OutputDebugStringW(L"Keelhall: a failure could not be logged");
  }
}

}  // namespace keelhall

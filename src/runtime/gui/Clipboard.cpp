#include "gui/Clipboard.h"

#include <cwchar>

#include "rtl/Handles.h"

namespace keelhall {

std::wstring ClipboardText() {
  if (!OpenClipboard(nullptr)) return {};
  const ScopeExit close(CloseClipboard);
  const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
  const auto* text = static_cast<const wchar_t*>(GlobalLock(memory));
  if (!text) return {};
  const ScopeExit unlock([&] { GlobalUnlock(memory); });
  return {text, wcsnlen(text, GlobalSize(memory) / sizeof(wchar_t))};
}

}  // namespace keelhall

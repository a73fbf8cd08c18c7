#include "rtl/Exceptions.h"

#include <iterator>

#include "rtl/Text.h"
#include "rtl/Win32.h"

namespace keelhall {

Exception::Exception(const std::wstring& message) : std::runtime_error(ToUtf8(message)) {}

Exception::~Exception() = default;

std::wstring Exception::Message() const { return MessageOf(*this); }

EOSError::EOSError(uint32_t error_code)
    : Exception(L"System error " + std::to_wstring(error_code) + L": " + SysErrorMessage(error_code)),
      error_code_(error_code) {}

EOSError::EOSError(uint32_t error_code, const std::wstring& what_failed)
    : Exception(what_failed + L": " + EOSError(error_code).Message()), error_code_(error_code) {}

void ThrowLastOSError() { throw EOSError(GetLastError()); }

std::wstring SysErrorMessage(uint32_t error_code) {
  wchar_t text[1024];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error_code, 0, text, std::size(text), nullptr);
  while (length > 0 && (text[length - 1] <= L' ' || text[length - 1] == L'.')) --length;
  return {text, length};
}

std::wstring MessageOf(const std::exception& error) { return FromUtf8(error.what()); }

std::wstring CurrentMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return MessageOf(error);
  } catch (...) {
    return L"Unknown exception";
  }
}

void DebugOutput(const std::wstring& line) { OutputDebugStringW(line.c_str()); }

}  // namespace keelhall

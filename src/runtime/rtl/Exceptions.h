// The exceptions that the runtime and the library raise. A host catches them by these types.
#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace keelhall {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::wstring& message);
  ~Exception() override;

  // The text for people; what() is the same text in UTF-8.
  std::wstring Message() const;
};

// Declares an exception class that adds nothing but its type.
#define KEELHALL_EXCEPTION(Name, Base) \
  class Name : public Base {           \
   public:                             \
    using Base::Base;                  \
  }

KEELHALL_EXCEPTION(EConvertError, Exception);
KEELHALL_EXCEPTION(ERangeError, Exception);
KEELHALL_EXCEPTION(EInvalidPointer, Exception);
KEELHALL_EXCEPTION(EInvalidOperation, Exception);
KEELHALL_EXCEPTION(EVariantError, Exception);
KEELHALL_EXCEPTION(EListError, Exception);
KEELHALL_EXCEPTION(EStringListError, Exception);
KEELHALL_EXCEPTION(EComponentError, Exception);
KEELHALL_EXCEPTION(EPropertyError, Exception);
KEELHALL_EXCEPTION(EPropertyConvertError, Exception);
KEELHALL_EXCEPTION(EResNotFound, Exception);
KEELHALL_EXCEPTION(EIniFileException, Exception);
KEELHALL_EXCEPTION(ERegistryException, Exception);
KEELHALL_EXCEPTION(EStreamError, Exception);
KEELHALL_EXCEPTION(EFOpenError, EStreamError);
KEELHALL_EXCEPTION(EFCreateError, EStreamError);
KEELHALL_EXCEPTION(EReadError, EStreamError);
KEELHALL_EXCEPTION(EWriteError, EStreamError);

// A failed Windows call.
class EOSError : public Exception {
 public:
  explicit EOSError(uint32_t error_code);
  // The message begins with what failed: "Cannot load X from Y: System error 126: ...".
  EOSError(uint32_t error_code, const std::wstring& what_failed);

  uint32_t ErrorCode() const { return error_code_; }

 private:
  uint32_t error_code_;
};

[[noreturn]] void ThrowLastOSError();

// Windows' text for an error code, without the closing full stop and line break; empty when it has none.
std::wstring SysErrorMessage(uint32_t error_code);

// The message of any exception. Handlers that report "every failure" catch std::exception and use this, so
// that exhausted memory is one of them.
std::wstring MessageOf(const std::exception& error);

// The message of the exception being handled, also of one that is no std::exception. Only for a catch block.
std::wstring CurrentMessage();

// Writes one line to the system's debug output.
void DebugOutput(const std::wstring& line);

}  // namespace keelhall

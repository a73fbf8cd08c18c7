// Where the library sends its log lines. The host implements it.
#pragma once

#include "rtl/Interface.h"
#include "rtl/WideString.h"

namespace keelhall {

struct IDebugger : IInterface {
  static constexpr GUID kIID = Guid("{58D16229-D65F-4693-BEA3-29BD8E9ECAD9}");

  // While this is false the library sends errors only.
  virtual bool IsEnabled() = 0;
  // A long operation begins.
  virtual void EnterMethod(const WideString& MethodName, const WideString& Info) = 0;
  // It has ended, well or not.
  virtual void ExitMethod(const WideString& MethodName, const WideString& Info) = 0;
  // A progress line.
  virtual void Send(const char* Text, const char* Data, int Level) = 0;
  // An error line that names its subject.
  virtual void LogError(const char* Text, const char* Data, int Level) = 0;
  // An error line that begins with "[Class.Method]".
  virtual void LogErrorW(const WideString& Text, const WideString& Data, int Level) = 0;
};

}  // namespace keelhall

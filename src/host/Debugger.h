// A debugger for any host: it hands each of the library's log lines to a function.
#pragma once

#include <functional>
#include <string>

#include "keelhall/f_DebugIntf.h"

namespace keelhall {

struct TDebugLine {
  enum class TKind { EnterMethod, ExitMethod, Send, LogError, LogErrorW };

  bool IsError() const { return Kind == TKind::LogError || Kind == TKind::LogErrorW; }
  bool operator==(const TDebugLine&) const = default;

  TKind Kind;
  std::wstring Text;
  std::wstring Data = {};
  int Level = 0;
};

class THostDebugger final : public Implements<IDebugger> {
 public:
  bool IsEnabled() override { return Enabled; }
  void EnterMethod(const WideString& method_name, const WideString& info) override;
  void ExitMethod(const WideString& method_name, const WideString& info) override;
  void Send(const char* text, const char* data, int level) override;
  void LogError(const char* text, const char* data, int level) override;
  void LogErrorW(const WideString& text, const WideString& data, int level) override;

  bool Enabled = true;
  std::function<void(const TDebugLine&)> OnLine = [](const TDebugLine&) {};
};

}  // namespace keelhall

#include "Debugger.h"

#include "rtl/Text.h"

namespace keelhall {

using TKind = TDebugLine::TKind;

void THostDebugger::EnterMethod(const WideString& method_name, const WideString& info) {
  OnLine({TKind::EnterMethod, method_name.str(), info.str()});
}

void THostDebugger::ExitMethod(const WideString& method_name, const WideString& info) {
  OnLine({TKind::ExitMethod, method_name.str(), info.str()});
}

void THostDebugger::Send(const char* text, const char* data, int level) {
  OnLine({TKind::Send, FromGbk(text), FromGbk(data), level});
}

void THostDebugger::LogError(const char* text, const char* data, int level) {
  OnLine({TKind::LogError, FromGbk(text), FromGbk(data), level});
}

void THostDebugger::LogErrorW(const WideString& text, const WideString& data, int level) {
  OnLine({TKind::LogErrorW, text.str(), data.str(), level});
}

}  // namespace keelhall

#include "support/HostTest.h"

#include "frame/f_BusinessIntf.h"
#include "rtl/Text.h"

namespace keelhall {

THostTest::THostTest() {
  host_.Debugger->OnLine = [this](const TDebugLine& line) { log_.push_back(line); };
  InitializeFrame();
}

THostTest::~THostTest() {
  host_.Factory->ReleaseInstances();
  FinalizeFrame();
}

std::vector<std::wstring> THostTest::LoggedErrors() const {
  std::vector<std::wstring> errors;
  for (const TDebugLine& line : log_) {
    if (line.IsError()) errors.push_back(line.Text);
  }
  return errors;
}

void PrintTo(const WideString& text, std::ostream* out) { *out << '"' << ToUtf8(text) << '"'; }

void PrintTo(const TDebugLine& line, std::ostream* out) {
  *out << "kind " << static_cast<int>(line.Kind) << " \"" << ToUtf8(line.Text) << "\" \"" << ToUtf8(line.Data)
       << "\" level " << line.Level;
}

}  // namespace keelhall

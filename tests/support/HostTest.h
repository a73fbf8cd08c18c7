// A fixture in which the package's host objects are present, for library code that is linked into the test
// program.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/Host.h"

namespace keelhall {

class THostTest : public testing::Test {
 protected:
  THostTest();
  ~THostTest() override;

  // The texts of the error lines in log_.
  std::vector<std::wstring> LoggedErrors() const;

  std::vector<TDebugLine> log_;
  THost host_;
};

void PrintTo(const TDebugLine& line, std::ostream* out);
void PrintTo(const WideString& text, std::ostream* out);

}  // namespace keelhall

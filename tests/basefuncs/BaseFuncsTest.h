// The fixture of the tests that call IBaseFuncs.
//
// Some rare characters stand in these tests for their second GBK byte: 丂 "@", 丄 "A", 乕 "[", 乗 "\", 乢 "_"
// and 亅 "|". Korean letters stand for what GBK cannot hold.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "support/LibraryTest.h"

namespace keelhall {

using namespace testing;

class TBaseFuncsTest : public TLibraryTest {
 protected:
  // Each case is an argument and its result.
  void ExpectTexts(WideString (IBaseFuncs::*operation)(const WideString&),
                   std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> cases) {
    for (const auto& [argument, result] : cases) {
      EXPECT_EQ((*funcs_.*operation)(argument).str(), result) << ToUtf8(argument);
    }
  }

  template <class Error>
  static std::wstring FailureOf(const auto& action) {
    try {
      action();
    } catch (const Error& error) {
      return error.Message();
    }
    return L"(no failure)";
  }
};

}  // namespace keelhall

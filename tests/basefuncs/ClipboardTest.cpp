/*
 * Checks that GetClipboardText leaves its argument alone when the clipboard is empty, and
 * otherwise fills it from GBK text.
 */
#include <algorithm>

#include "BaseFuncsTest.h"

namespace keelhall {
namespace {

using ClipboardTest = TBaseFuncsTest;

TEST_F(ClipboardTest, TextIsReadWhenThereIsSome) {
  ASSERT_TRUE(OpenClipboard(nullptr) && EmptyClipboard() && CloseClipboard());
  WideString text = L"before";
  EXPECT_FALSE(funcs_->GetClipboardText(text));
  EXPECT_EQ(text, L"before");

  const std::string bytes = ToGbk(L"税号 42") + '\0';
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::ranges::copy(bytes, static_cast<char*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(nullptr) && SetClipboardData(CF_TEXT, memory) && CloseClipboard());
  EXPECT_TRUE(funcs_->GetClipboardText(text));
  EXPECT_EQ(text, L"税号 42");
  // Closing fails when this thread doesn't have the clipboard open, which shows that
  // GetClipboardText closed it.
  EXPECT_FALSE(CloseClipboard());
}

}  // namespace
}  // namespace keelhall

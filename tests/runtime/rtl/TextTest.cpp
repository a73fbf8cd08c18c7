#include "rtl/Text.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "rtl/WideString.h"

namespace keelhall {
namespace {

using namespace std::literals;

TEST(Text, ConvertsWithoutLookAlikes) {
  EXPECT_EQ(ToGbk(L"中\0a"sv), "\xD6\xD0\0a"sv);
  EXPECT_EQ(ThroughGbk(L"税한\u00A5\u2216"), L"税???");
  EXPECT_EQ(FromUtf8(ToUtf8(L"税\U00020000")), L"税\U00020000");
  EXPECT_EQ(Exception(L"创建失败한").Message(), L"创建失败한");
}

TEST(Text, NeverTakesATrailByteForACharacter) {
  EXPECT_TRUE(SameText("\x81\x41z", "\x81\x41Z"));
  EXPECT_FALSE(SameText("\x81\x41", "\x81\x61"));
  EXPECT_EQ(GbkPrefix("a\xD6\xD0\xCE\xC4", 4), "a\xD6\xD0");
  EXPECT_EQ(Trim(" \xD6\xD0\t"), "\xD6\xD0");
}

TEST(Text, ReplacesInOnePass) {
  EXPECT_EQ(WideReplace(L"aaa", L"aa", L"a"), L"aa");
  EXPECT_EQ(WideReplace(L"a&b", L"&", L"&&"), L"a&&b");
  EXPECT_EQ(WideReplace(L"aabaabaaab", L"aabaaab", L"-"), L"aab-");
  EXPECT_EQ(WideReplace(L"xÄyäz", L"ä", L"-", rfReplaceAll | rfIgnoreCase), L"x-y-z");
  EXPECT_EQ(WideReplace(L"abab", L"b", L"", rfFirstOnly), L"aab");
  EXPECT_EQ(WideReplace(L"ab", L"", L"-"), L"ab");
}

TEST(WideString, OwnsItsTextWithItsNulCharacters) {
  WideString text = L"a\0b"sv;
  const WideString copy = text;
  text = text.view().substr(2);
  EXPECT_EQ(text, L"b");
  EXPECT_EQ(copy.view(), L"a\0b"sv);
  EXPECT_STREQ(WideString().c_str(), L"");
}

}  // namespace
}  // namespace keelhall

#include "rtl/StringList.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

using TItems = std::vector<std::wstring>;

TEST(StringList, SplitsAtDelimitersAndBlanks) {
  const std::pair<const wchar_t*, TItems> cases[] = {
      {L"", {}},
      {L"  ", {}},
      {L"是;否;取消", {L"是", L"否", L"取消"}},
      {L" a b\t;  c\r\nd", {L"a", L"b", L"c", L"d"}},
      {L";a;;", {L"", L"a", L"", L""}},
      {L"\"a; b\";\"say \"\"hi\"\"\"", {L"a; b", L"say \"hi\""}},
      {L"a\"b;\"open; end", {L"a\"b", L"open; end"}},
  };
  for (const auto& [text, items] : cases) EXPECT_EQ(SplitDelimited(text, L';'), items) << text;
}

TEST(StringList, HoldsLinesAndPairs) {
  TStringList list;
  list.SetText(L"Url=a?b=1\r\n\rplain\nlast\r\n");
  EXPECT_EQ(list.Text(), L"Url=a?b=1\r\n\r\nplain\r\nlast\r\n");
  EXPECT_EQ(list.ValueFromIndex(list.IndexOfName(L"URL")), L"a?b=1");
  EXPECT_EQ(list.IndexOfName(L"plain"), -1);
  EXPECT_EQ(list.IndexOf(L"PLAIN"), 2);
  EXPECT_THROW(list[-1], EStringListError);
  EXPECT_THROW(list.Delete(4), EStringListError);
}

}  // namespace
}  // namespace keelhall

#include <regex>

#include "BaseFuncsTest.h"
#include "rtl/Format.h"

namespace keelhall {
namespace {

using TextTest = TBaseFuncsTest;

TEST_F(TextTest, ParametersAreFoundAtTheFirstKeyAndEquals) {
  EXPECT_EQ(funcs_->ReadParam(L"A=1;B=2", L"B"), L"2");
  EXPECT_EQ(funcs_->ReadParam(L"名=张三;B=2", L"名"), L"张三");
  EXPECT_EQ(funcs_->ReadParam(L"XID=7;ID=8;", L"ID"), L"7");
  EXPECT_EQ(funcs_->ReadParam(L"A=1;", L"a"), L"");
  EXPECT_EQ(funcs_->ReadParam(L"A=1;", L""), L"");
  EXPECT_EQ(funcs_->ReadParam(L"丄=1;A=2", L"A"), L"2");
  EXPECT_EQ(funcs_->ReadParam(L"A=한;", L"A"), L"?");
  EXPECT_TRUE(funcs_->HasParam(L"한=;", L"한"));
  EXPECT_FALSE(funcs_->HasParam(L"한=;", L"국"));
  EXPECT_FALSE(funcs_->HasParam(L"A=1;B", L"B"));
  EXPECT_FALSE(funcs_->HasParam(L"A=1;", L""));
}

TEST_F(TextTest, ParametersAreWrittenAndDeleted) {
  const struct {
    const wchar_t *params, *key, *written, *deleted;
  } cases[] = {
      {L"A=1;B=2;", L"A", L"A=9;B=2;", L"B=2;"},
      {L"名=一;B=22", L"B", L"名=一;B=9", L"名=一;"},
      {L"A=1", L"B", L"A=1;B=9;", L"A=1"},
      {L"A=1;", L"B", L"A=1;B=9;", L"A=1;"},
      {L"", L"B", L"B=9;", L""},
      {L"A=한", L"", L"A=한", L"A=한"},
      {L"A=한;", L"B", L"A=?;B=9;", L"A=한;"},
  };
  for (const auto& c : cases) {
    WideString params = c.params;
    funcs_->WriteParam(params, c.key, L"9");
    EXPECT_EQ(params, c.written);
    params = c.params;
    funcs_->DeleteParam(params, c.key);
    EXPECT_EQ(params, c.deleted);
  }
}

TEST_F(TextTest, PositionsCountBytesButCharactersStayWhole) {
  EXPECT_EQ(funcs_->PosFrom(L"b", L"中b文b", 1), 3);
  EXPECT_EQ(funcs_->PosFrom(L"b", L"中b文b", 3), 3);
  EXPECT_EQ(funcs_->PosFrom(L"b", L"中b文b", 4), 6);
  EXPECT_EQ(funcs_->PosFrom(L"b", L"中b文b", 70), 0);
  EXPECT_EQ(funcs_->PosFrom(L"", L"ab", 1), 0);
  EXPECT_EQ(funcs_->PosFrom(L"A", L"丄A", 2), 3);

  const struct {
    int index;
    const wchar_t *left, *right;
  } splits[] = {{-1, L"", L"ab中文c"}, {2, L"ab", L"中文c"}, {3, L"ab中", L"文c"},
                {4, L"ab中", L"文c"},  {7, L"ab中文c", L""}, {9, L"ab中文c", L""}};
  for (const auto& c : splits) {
    WideString left, right;
    funcs_->SplitAtByte(L"ab中文c", c.index, left, right);
    EXPECT_EQ(left, c.left) << c.index;
    EXPECT_EQ(right, c.right) << c.index;
  }

  WideString text = L"abcd", right;
  funcs_->SplitAtByte(text, 1, text, right);
  EXPECT_EQ(right, L"bcd");
}

TEST_F(TextTest, FieldsAndCounts) {
  const wchar_t* fields[] = {L"", L"a", L"", L"b", L""};
  for (int index = -1; index <= 3; ++index)
    EXPECT_EQ(funcs_->GetDelimitedField("a,,b", index, ','), fields[index + 1]);
  EXPECT_EQ(funcs_->GetDelimitedField(ToGbk(L"亅|税").c_str(), 1, '|'), L"税");
  EXPECT_EQ(funcs_->GetDelimitedField(nullptr, 0, ','), L"");
  EXPECT_EQ(funcs_->CountChar(ToGbk(L"亅|").c_str(), '|'), 2);
  EXPECT_EQ(funcs_->CountChar(nullptr, ','), 0);
  EXPECT_EQ(funcs_->CountHanzi(L"a中文〇\u4DFF\u4E00\u9FA5\u9FA6"), 4);
}

TEST_F(TextTest, CodesCompareInNaturalOrder) {
  EXPECT_EQ(funcs_->CompareDigits(L"a1b0", L"9"), 1);
  EXPECT_EQ(funcs_->CompareDigits(L"2147483648", L"x5"), -5);
  EXPECT_EQ(funcs_->CompareTextThenNumber(L"AB10", L"ab7"), 3);
  EXPECT_LT(funcs_->CompareTextThenNumber(L"a10", L"B9"), 0);
  EXPECT_LT(funcs_->CompareTextThenNumber(L"啊", L"一"), 0);
  EXPECT_NE(funcs_->CompareTextThenNumber(L"丄", FromGbk("\x81\x61")), 0);
  EXPECT_EQ(funcs_->CompareNumberThenText(L"10a", L"8b"), 2);
  EXPECT_EQ(funcs_->CompareNumberThenText(L"07a", L"7A"), 0);
  EXPECT_LT(funcs_->CompareNumberThenText(L"7", L"7a"), 0);
  EXPECT_LT(funcs_->CompareLeftPadded(L"9", L"10"), 0);
  EXPECT_EQ(funcs_->CompareLeftPadded(L"00中", L"中"), 0);
  EXPECT_GT(funcs_->CompareRightPadded(L"9", L"10"), 0);
  EXPECT_EQ(funcs_->CompareRightPadded(L"1", L"100"), 0);
}

TEST_F(TextTest, ReplacingJoiningAndPadding) {
  EXPECT_EQ(funcs_->ReplaceAllText(L"aAb丄한", L"a", L"aa"), L"aaaab丄?");
  EXPECT_EQ(funcs_->ReplaceAllText(L"ab", L"", L"x"), L"ab");
  EXPECT_EQ(funcs_->JoinNonEmpty(L"한", L",", L""), L"한,");
  EXPECT_EQ(funcs_->JoinNonEmpty(L"", L",", L"b"), L"b");
  EXPECT_EQ(funcs_->RemoveBlanks(L"\u3000 a\tb\u3000c d "), L"abc d");
  EXPECT_EQ(funcs_->AddSelectPrompt("   "), ToGbk(L"－请选择－"));
  EXPECT_EQ(funcs_->AddSelectPrompt(" a"), ToGbk(L"－请选择－\r\n a"));

  WideString text = L" 7 ";
  EXPECT_EQ(funcs_->PadZero(text, 3, false), L"007");
  EXPECT_EQ(funcs_->PadZero(text, 4, true), L"0070");
  EXPECT_EQ(funcs_->PadZero(text, -1, true), L"0070");
}

TEST_F(TextTest, GuidsAreFreshUpperCaseDigits) {
  EXPECT_TRUE(std::regex_match(funcs_->NewGUIDStr().str(), std::wregex(L"[0-9A-F]{32}")));
  EXPECT_NE(funcs_->NewGUIDStr(), funcs_->NewGUIDStr());
}

TEST_F(TextTest, JsonPairsEscapeNothing) {
  const wchar_t* pairs[] = {L"{a:1}", L"{a:1,", L"a:1,", L"a:1}", L""};
  for (int kind = 0; kind <= 4; ++kind) EXPECT_EQ(funcs_->MakeJsonPair(L"a", L"1", kind), pairs[kind]);
  EXPECT_EQ(funcs_->MakeQuotedJsonPair(L"a", L"\"", 3), LR"("a":"""})");
  EXPECT_EQ(funcs_->QuoteStr(L"한\\"), LR"("한\")");
}

TEST_F(TextTest, Wildcards) {
  const struct {
    const wchar_t *text, *mask;
    bool matches;
  } cases[] = {
      {L"abc", L"a*c", true},      {L"abc", L"[a-c]?c", true},   {L"abc", L"abc[^x]", false},
      {L"abc", L"ab[^x]", true},   {L"abc", L"ab[^a-c]", false}, {L"ABC", L"abc", false},
      {L"abc", L"a[bc", false},    {L"a]", L"a[]]", false},      {L"a[", L"a[[]", false},
      {L"", L"**", true},          {L"", L"?", false},           {L"a", L"", false},
      {L"abcbcd", L"*bcd*", true}, {L"abcbc", L"a*b", false},    {L"a*b", L"a[*]b", true},
      {L"中", L"?", false},        {L"中", L"??", true},         {L"乕a", L"乕*", true},
      {L"丄", L"*A", false},       {L"中", L"[啊-座]?", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(funcs_->MatchWildcard(c.text, c.mask), c.matches) << ToUtf8(c.text) << " " << ToUtf8(c.mask);
  }

  std::wstring mask;
  for (int i = 0; i < 20; ++i) mask += L"*a";
  EXPECT_FALSE(funcs_->MatchWildcard(std::wstring(10000, L'a'), mask + L'b'));

  EXPECT_TRUE(funcs_->ContainsPattern(L"Hello", L"%ELL%"));
  EXPECT_FALSE(funcs_->ContainsPattern(L"Hello", L"%%"));
  EXPECT_FALSE(funcs_->ContainsPattern(L"丄", L"%a%"));
}

TEST_F(TextTest, FormulasBecomeColumnExpressions) {
  ExpectTexts(&IBaseFuncs::FormulaToExpr,
              {
                  {L"", L""},
                  {L"A1+b1*C1", L"$A$+$B$*$C$"},
                  {L"12*(AB123-C4)/2.5", L"$12$*$($AB$-$C$)$/$2.5$"},
                  {L"SUM(A1:C1)", L"$($A$+$B$+$C$)$"},
                  {L"D12-sum(Y12:AA12)", L"$D$-$($Y$+$Z$+$AA$)$"},
                  {L"SUM(A1,C1)*D1", L"$($A$+$C$)$*$D$"},
                  {L"(E1)*SUM(A1:B1,D1)+SUM(BC1:BD1)", L"$($E$)$*$($A$+$B$+$D$)$+$($BC$+$BD$)$"},
                  {L"SUM(C1:A1)", L"$($)$"},
                  {L"SUM(A1:BE1)", L"$($)$"},
              });
  EXPECT_THROW(funcs_->FormulaToExpr(L"SUM(BE1:BF1)"), EStringListError);
}

TEST_F(TextTest, QuotedValuesCannotEndTheirQuotes) {
  const auto format = [&](const wchar_t* text, std::vector<TFormatArg> args) {
    return funcs_->FormatQuoted(text, args, L":p");
  };
  EXPECT_EQ(format(L"name=:p and id=:p :P", {L"x", L"한"}), L"name='x' and id='한' :P");
  EXPECT_EQ(format(L":p :p :p :p", {L"O'Neil", L"O''Neil", L"'''", L""}), L"'O''Neil' 'O''Neil' '''''' ''");
  EXPECT_EQ(format(L"%s=:p and n=%d or %1:s", {L"a'", L"b'", 3}), L"a'='b''' and n=3 or b'");
  EXPECT_EQ(format(L":p", {L":p %s"}), L"':p %s'");
  EXPECT_THROW(format(L":p :p", {L"x"}), EConvertError);
}

TEST_F(TextTest, QuotedFormatsFailWithTheCallersFormat) {
  const auto failure = [&](const wchar_t* text, std::vector<TFormatArg> args) {
    return FailureOf<EConvertError>([&] { funcs_->FormatQuoted(text, args, L":p"); });
  };
  EXPECT_EQ(failure(L"a=:p", {}), L"No argument for format 'a=:p'");
  EXPECT_EQ(failure(L"a=:p and b=%d", {L"x", L"y"}),
            L"Format 'a=:p and b=%d' invalid or incompatible with argument");
  EXPECT_EQ(failure(L":p is %q", {L"x"}), L"Format ':p is %q' invalid or incompatible with argument");
  EXPECT_EQ(failure(L"税率:p%", {L"13"}), L"Format '税率:p%' invalid or incompatible with argument");
  EXPECT_EQ(failure(L"100%", {}), L"Format '100%' invalid or incompatible with argument");
}

TEST_F(TextTest, LikePatterns) {
  ExpectTexts(&IBaseFuncs::EscapeLikePattern, {{L" 50%_a'b ", L"50[%][_]a''b"},
                                               {L"[]*?!^#;", L"[[]]*[?][!][^][#][;]"},
                                               {L"乕乢_", L"乕乢[_]"},
                                               {L"한", L"[?]"}});
  EXPECT_EQ(funcs_->EscapeLikePatternW(L" 한_ "), L"한[_]");
  EXPECT_EQ(funcs_->EscapeLikeChars(L" 한_ "), L" 한[_] ");
}

TEST_F(TextTest, XmlAndHtml) {
  EXPECT_EQ(funcs_->XMLEncode(L"a<b> & \"中'한"), L"a&lt;b&gt; &amp; &quot;中&apos;?");
  ExpectTexts(&IBaseFuncs::XMLDecode, {{L"a&lt;b&gt; &amp; &quot;中&apos;", L"a<b> & \"中'"},
                                       {L"&amp;lt;&LT;", L"&lt;<"},
                                       {L"&#65;&am", L"&#65;&am"}});
  EXPECT_EQ(funcs_->ToHtmlEntities(L"A中\uFFFD"), "&#65;&#20013;&#65533;");
  EXPECT_EQ(funcs_->WideToUTF8(std::wstring(L"中\0a", 3)), "\xE4\xB8\xAD");
}

TEST_F(TextTest, Urls) {
  EXPECT_EQ(funcs_->URLEncode(L"a b&%\x80中\U00020000="), L"a b&%\x80%e4%b8%ad%f0%a0%80%80=");
  ExpectTexts(&IBaseFuncs::URLDecode,
              {{L"%E4%b8%AD+x", L"中 x"}, {L"100%%", L"100%"}, {L"中%41\U00020000", L"中A\U00020000"}});
  EXPECT_EQ(FailureOf<Exception>([&] { funcs_->URLDecode(L"%4"); }),
            L"Error decoding URL style (%XX) encoded string at position 1");
  EXPECT_EQ(FailureOf<EConvertError>([&] { funcs_->URLDecode(L"a%G1"); }),
            L"Invalid URL encoded character (%G1) at position 2");
}

}  // namespace
}  // namespace keelhall

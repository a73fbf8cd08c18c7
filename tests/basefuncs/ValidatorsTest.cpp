#include "BaseFuncsTest.h"

namespace keelhall {
namespace {

class ValidatorsTest : public TBaseFuncsTest {
 protected:
  template <class Text>
  void ExpectVerdicts(bool (IBaseFuncs::*test)(Text), std::vector<std::wstring> accepted,
                      std::vector<std::wstring> refused) {
    const auto passes = [&](const std::wstring& text) {
      if constexpr (std::is_same_v<Text, const WideString&>) {
        return (*funcs_.*test)(text);
      } else {
        return (*funcs_.*test)(ToGbk(text).c_str());
      }
    };
    for (const auto& text : accepted) EXPECT_TRUE(passes(text)) << ToUtf8(text);
    for (const auto& text : refused) EXPECT_FALSE(passes(text)) << ToUtf8(text);
  }
};

TEST_F(ValidatorsTest, IDNumbersAreCheckedFieldByField) {
  const struct {
    const char* id;
    int result;
    const wchar_t* message;
  } cases[] = {
      {"11010519491231002X", 0, L""},
      {"11010519491231002x", 0, L""},
      {"440524188001010014", 0, L""},
      {"110105200002290021", 0, L""},
      {"110105194912310021", 1, L"身份证号码无效:校验位(第18位)错:(110105194912310021)"},
      {"110105491231002", -1, L"15位身份证不允许保存，请升级为18位身份证。"},
      {"11010519491231002", -1, L"身份证号不是18位(实际位数:17)。"},
      {nullptr, -1, L"身份证号不是18位(实际位数:0)。"},
      {"11010521491231002X", -1, L"身份证号码无效:18位证号的年份前两位必须在18-20之间(21)"},
      {"11010519491331002X", -1, L"身份证号码无效:月份必须在01-12之间(13)"},
      {"11010519000229002X", -1, L"身份证号码无效:日期无效,不能为零或超出当月最大值(29)"},
      {"11010519490431002X", -1, L"身份证号码无效:日期无效,不能为零或超出当月最大值(31)"},
      {"11010519490400002X", -1, L"身份证号码无效:日期无效,不能为零或超出当月最大值(00)"},
      {"11010519491231002Y", -1,
       L"身份证号最后1位应为数字或X，您输入的身份证号码为【11010519491231002Y】，请检查。"},
      {"1A010519491231002X", -1, L"身份证号码无效"},
      {"1101051949+131002X", -1, L"身份证号码无效"},
  };
  for (const auto& c : cases) {
    WideString message = L"stale";
    EXPECT_EQ(funcs_->CheckIDNumber(c.id, message), c.result) << TextOrEmpty(c.id);
    EXPECT_EQ(message, c.message);
  }
}

TEST_F(ValidatorsTest, IDNumbersAreConvertedAndRead) {
  EXPECT_EQ(funcs_->IDNumber15To18("110105491231002"), L"11010519491231002X");
  EXPECT_EQ(funcs_->IDNumber15To18("11010549123100"), L"");
  EXPECT_EQ(funcs_->IDNumber15To18("11010549123100A"), L"");
  EXPECT_EQ(funcs_->IDNumber18To15("11010519491231002X"), L"110105491231002");
  EXPECT_EQ(funcs_->IDNumber18To15("11010519491231002"), L"");
  EXPECT_EQ(funcs_->GetBirthdayFromIDNumber("110105491231002"), L"1949-12-31");
  EXPECT_EQ(funcs_->GetBirthdayFromIDNumber("440524188001020014"), L"1880-01-02");
  EXPECT_EQ(funcs_->GetBirthdayFromIDNumber("11010549123100A"), L"--");
  EXPECT_EQ(funcs_->GetSexFromIDNumber("440524188001010014"), 1);
  EXPECT_EQ(funcs_->GetSexFromIDNumber("110105491231002"), 2);
  EXPECT_EQ(funcs_->GetSexFromIDNumber("1101051949123100"), -1);
  EXPECT_EQ(funcs_->GetSexFromIDNumber("1101051949123100XX"), -1);
}

TEST_F(ValidatorsTest, CharacterClasses) {
  ExpectVerdicts(&IBaseFuncs::IsDigits, {L"", L"0189"}, {L"1 ", L"-1", L"１"});
  ExpectVerdicts(&IBaseFuncs::IsDigitsStr, {L"", L"0189"}, {L"1a"});
  ExpectVerdicts(&IBaseFuncs::IsTelDigits, {L"", L"010"}, {L"(010)", L"（010）"});
  ExpectVerdicts(&IBaseFuncs::IsNumberText, {L"-1.5Xx"}, {L"", L"  ", L" 1", L"1e5"});
  ExpectVerdicts(&IBaseFuncs::IsCodeText, {L"a-Z_9"}, {L"", L" ", L"a.b", L"乢"});
  ExpectVerdicts(&IBaseFuncs::IsAlnum, {L"", L"azAZ09"}, {L"a_", L"丄"});
  ExpectVerdicts(&IBaseFuncs::IsAlnumW, {L"", L"azAZ09"}, {L"a ", L"Ａ", L"é"});
  ExpectVerdicts(&IBaseFuncs::IsMixedAlnum, {L"a1"}, {L"", L"abc", L"123", L"a-1"});
  ExpectVerdicts(&IBaseFuncs::IsAlnumOrHanzi, {L"Ab12中文", L"a中b", L"!中"},
                 {L"", L"  ", L"ab!", L"中!", L"丄"});
}

TEST_F(ValidatorsTest, AddressesAndMobileNumbers) {
  ExpectVerdicts(&IBaseFuncs::IsValidEmail, {L"", L"a_b-c.d@mail.example.cn", L".a@b.c", L"a@丂.cn"},
                 {L"@b.c", L"_a@b.c", L"-a@b.c", L"a+b@b.c", L"a@b@c.d", L"a.b", L"a.b@c", L"a.b@", L"a@.c",
                  L"a@b.c.", L"a@b..c"});
  ExpectVerdicts(
      &IBaseFuncs::IsMobileNo, {L"13812345678", L"13900000001"},
      {L"12812345678", L"23812345678", L"1381234567", L"138123456789", L"1381234567a", L"13900000000"});
}

}  // namespace
}  // namespace keelhall

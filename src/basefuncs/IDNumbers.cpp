#include "basefuncs/IDNumbers.h"

#include <array>
#include <optional>

#include "basefuncs/Validators.h"
#include "rtl/DateTime.h"
#include "rtl/Format.h"
#include "rtl/Numbers.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr size_t kOldLength = 15;
constexpr size_t kLength = 18;
constexpr size_t kBirthDate = 6;  // yyyymmdd
constexpr size_t kSexDigit = 16;

std::optional<int> ReadDigits(std::string_view text) {
  return IsDigits(text) ? TryStrToInt(text) : std::nullopt;
}

// ISO 7064 MOD 11-2 over the 17 digits.
std::optional<char> CheckCharacter(std::string_view digits) {
  constexpr std::array kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  if (!IsDigits(digits)) return std::nullopt;
  int sum = 0;
  for (size_t i = 0; i < kWeights.size(); ++i) sum += (digits[i] - '0') * kWeights[i];
  return "10X98765432"[sum % 11];
}

std::string InLongForm(std::string_view id) {
  return id.size() == kOldLength ? IDNumber15To18(id) : std::string(id);
}

TIDCheck Invalid(std::wstring message = L"身份证号码无效") {
  return {TIDVerdict::kInvalid, std::move(message)};
}

std::optional<TIDCheck> BirthDateFault(std::string_view date) {
  const std::string_view century_text = date.substr(0, 2);
  const auto century = ReadDigits(century_text);
  if (!century) return Invalid();
  if (*century < 18 || *century > 20) {
    return Invalid(WideFormat(L"身份证号码无效:18位证号的年份前两位必须在18-20之间(%s)", century_text));
  }

  const std::string_view month_text = date.substr(4, 2);
  const auto month = ReadDigits(month_text);
  if (!month) return Invalid();
  if (*month < 1 || *month > 12)
    return Invalid(WideFormat(L"身份证号码无效:月份必须在01-12之间(%s)", month_text));

  const std::string_view day_text = date.substr(6, 2);
  const auto day = ReadDigits(day_text);
  const auto year = ReadDigits(date.substr(0, 4));
  if (!day || (*month == 2 && !year)) return Invalid();
  if (*day < 1 || *day > DaysInMonth(year.value_or(1), *month)) {
    return Invalid(WideFormat(L"身份证号码无效:日期无效,不能为零或超出当月最大值(%s)", day_text));
  }
  return std::nullopt;
}

}  // namespace

TIDCheck CheckIDNumber(std::string_view id) {
  if (id.size() == kOldLength) return Invalid(L"15位身份证不允许保存，请升级为18位身份证。");
  if (id.size() != kLength) return Invalid(WideFormat(L"身份证号不是18位(实际位数:%d)。", id.size()));
  if (auto fault = BirthDateFault(id.substr(kBirthDate, 8))) return *fault;

  const char given = AsciiUpper(id.back());
  if (!IsAsciiDigit(given) && given != 'X') {
    return Invalid(WideFormat(L"身份证号最后1位应为数字或X，您输入的身份证号码为【%s】，请检查。", id));
  }
  const auto expected = CheckCharacter(id.substr(0, kLength - 1));
  if (!expected) return Invalid();
  if (given != *expected) {
    return {TIDVerdict::kWrongCheckCharacter, WideFormat(L"身份证号码无效:校验位(第18位)错:(%s)", id)};
  }
  return {};
}

std::string IDNumber15To18(std::string_view id) {
  if (id.size() != kOldLength) return "";
  const std::string digits = std::string(id).insert(kBirthDate, "19");
  const auto check = CheckCharacter(digits);
  return check ? digits + *check : "";
}

std::string IDNumber18To15(std::string_view id) {
  return id.size() == kLength ? std::string(id.substr(0, kLength - 1)).erase(kBirthDate, 2) : "";
}

std::string GetBirthdayFromIDNumber(std::string_view id) {
  const std::string number = InLongForm(id);
  const auto field = [&](size_t start, size_t count) {
    return start < number.size() ? number.substr(start, count) : "";
  };
  return field(kBirthDate, 4) + '-' + field(kBirthDate + 4, 2) + '-' + field(kBirthDate + 6, 2);
}

int GetSexFromIDNumber(std::string_view id) {
  const std::string number = InLongForm(id);
  if (number.size() <= kSexDigit || !IsAsciiDigit(number[kSexDigit])) return -1;
  return (number[kSexDigit] - '0') % 2 ? 1 : 2;
}

}  // namespace keelhall

// Every operation that turns text into a date or a number, or works on a date or a number, answers alike
// under whatever floating-point settings the host runs with, and gives the settings back as they were.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BaseFuncsTest.h"
#include "keelhall/f_MemDataSetIntf.h"
#include "rtl/Format.h"
#include "rtl/Numbers.h"
#include "rtl/Win32.h"
#include "support/FloatState.h"

namespace keelhall {
namespace {

using FloatSettingsTest = TBaseFuncsTest;

// Each rounding mode, x87 precision cut to a double's as some compilers' programs run, and the exceptions
// that a host may unmask (not inexact or denormal, which nearly every operation raises).
std::vector<std::pair<const char*, TFloatState>> HostFloatControls(TFloatState defaults) {
  // Bits are cleared first and set after, so a control word of 0x027F with "x87 upward" becomes
  // (0x027F & ~0x0C00) | 0x0800 = 0x0A7F. Bits outside both masks stay as the defaults have them,
  // so each entry differs from the defaults only in what its name says.
  const auto with = [&](uint16_t x87_clear, uint16_t x87_set, uint32_t sse_clear, uint32_t sse_set) {
    return TFloatState{static_cast<uint16_t>((defaults.x87_control & ~x87_clear) | x87_set), 0,
                       (defaults.sse & ~sse_clear) | sse_set};
  };
  // An exception is masked while its bit is set, so these are bits to clear. 0x001D covers
  // invalid, divide by zero, overflow and underflow, and 0x0E80 is the same four in the SSE
  // register, where the masks lie seven bits higher.
  constexpr uint16_t kX87Rounding = 0x0C00, kX87Precision = 0x0300, kX87Exceptions = 0x001D;
  // Flush to zero is two bits: 0x8000 turns subnormal results into zero, and 0x0040 reads
  // subnormal operands as zero.
  constexpr uint32_t kSseRounding = 0x6000, kSseExceptions = 0x0E80, kSseFlushToZero = 0x8040;
  return {
      {"x87 upward", with(kX87Rounding, 0x0800, 0, 0)},
      {"x87 downward", with(kX87Rounding, 0x0400, 0, 0)},
      {"x87 toward zero", with(kX87Rounding, 0x0C00, 0, 0)},
      {"x87 double precision", with(kX87Precision, 0x0200, 0, 0)},
      {"x87 exceptions unmasked", with(kX87Exceptions, 0, 0, 0)},
      {"SSE upward", with(0, 0, kSseRounding, 0x4000)},
      {"SSE downward", with(0, 0, kSseRounding, 0x2000)},
      {"SSE toward zero", with(0, 0, kSseRounding, 0x6000)},
      {"SSE flush to zero", with(0, 0, 0, kSseFlushToZero)},
      {"SSE exceptions unmasked", with(0, 0, kSseExceptions, 0)},
      {"both upward, exceptions unmasked",
       with(kX87Rounding | kX87Exceptions, 0x0800, kSseRounding | kSseExceptions, 0x4000)},
      {"x87 single precision", with(kX87Precision, 0, 0, 0)},
  };
}

// A trap that an unmasked exception raises would end the host. While this watches, it is counted instead,
// and the operation goes on as under masked exceptions.
class TFloatTrapCounter {
 public:
  // The 1 puts the handler ahead of the vectored handlers already registered, and vectored
  // handlers run before frame-based ones, so the trap is counted before anything else can act on
  // it.
  TFloatTrapCounter() : handler_(AddVectoredExceptionHandler(1, &Count)) {}
  ~TFloatTrapCounter() { RemoveVectoredExceptionHandler(handler_); }
  // A copy would remove the same handler a second time.
  TFloatTrapCounter(const TFloatTrapCounter&) = delete;
  TFloatTrapCounter& operator=(const TFloatTrapCounter&) = delete;

  // Since the last call.
  static int Take() { return std::exchange(count_, 0); }

 private:
  // Runs on the thread that trapped, between the trap and the retry. What it changes in the
  // context record becomes the state of the processor when the thread resumes.
  static LONG CALLBACK Count(EXCEPTION_POINTERS* pointers) {
    switch (pointers->ExceptionRecord->ExceptionCode) {
      case STATUS_FLOAT_INVALID_OPERATION:
      case STATUS_FLOAT_DIVIDE_BY_ZERO:
      case STATUS_FLOAT_OVERFLOW:
      case STATUS_FLOAT_UNDERFLOW:
      case STATUS_FLOAT_INEXACT_RESULT:
      // Inexact and denormal are listed although the settings under test leave both masked, so an
      // operation that unmasks them itself is counted too.
      case STATUS_FLOAT_DENORMAL_OPERAND:
      case STATUS_FLOAT_STACK_CHECK:
      // 32-bit Windows reports SSE exceptions under these two codes instead of the single ones
      // above.
      case STATUS_FLOAT_MULTIPLE_TRAPS:
      case STATUS_FLOAT_MULTIPLE_FAULTS:
        break;
      // Anything that is not a floating-point trap passes on uncounted to the next handler.
      default:
        return EXCEPTION_CONTINUE_SEARCH;
    }
    ++count_;
    // All six exception masks, so that the retried instruction can't trap for another reason.
    constexpr DWORD kSseMasks = 0x1F80;
    // The flags take in the error summary and busy bits along with the exceptions. A summary bit
    // left set would raise the same trap again at the next x87 instruction that checks for pending
    // errors.
    constexpr WORD kX87Masks = 0x3F, kX87Flags = 0x80FF;
    CONTEXT& context = *pointers->ContextRecord;
#ifdef _WIN64
    // The 64-bit context holds the SSE register twice, here and in the saved floating-point area,
    // and both are changed so that they agree.
    context.MxCsr = (context.MxCsr | kSseMasks) & ~kSseFlags;
    TFxsaveHead& saved = *reinterpret_cast<TFxsaveHead*>(&context.FltSave);
#else
    // The 32-bit context holds the x87 state in the older layout as well as in the fxsave image,
    // so both copies are changed.
    context.FloatSave.ControlWord |= kX87Masks;
    context.FloatSave.StatusWord &= ~kX87Flags;
    TFxsaveHead& saved = *reinterpret_cast<TFxsaveHead*>(context.ExtendedRegisters);
#endif
    saved.control |= kX87Masks;
    saved.status &= ~kX87Flags;
    saved.mxcsr = (saved.mxcsr | kSseMasks) & ~kSseFlags;
    // The thread goes on with every exception masked until something loads the settings again. One
    // cause therefore counts once, not at each later instruction, and a call that trapped can also
    // show up as one that changed the settings.
    return EXCEPTION_CONTINUE_EXECUTION;
  }

  // The start of the area that fxsave writes, which holds the settings in both modes.
  struct TFxsaveHead {
    // The fields must keep the offsets that fxsave uses: control at 0, status at 2 and, after the
    // 20 skipped bytes, mxcsr at 24.
    uint16_t control;
    uint16_t status;
    uint8_t unused[20];
    uint32_t mxcsr;
  };

  // Static because the system calls the handler without any pointer to the object that registered
  // it.
  static inline int count_ = 0;
  PVOID handler_;
};

// The double that an operation answers. Under x86 it comes on the x87 stack, where a host with underflow
// unmasked can't store a subnormal one as a double; such a host takes it as the 80-bit value that it is.
template <class Interface, class... Parameters, class... Arguments>
std::wstring DoubleOf(Interface& object, double (Interface::*operation)(Parameters...),
                      Arguments... arguments) {
#ifdef _WIN64
  // The bits are compared, not a decimal text, so a difference in the last place, in the sign of
  // zero or in the payload of a NaN still shows.
  return std::to_wstring(std::bit_cast<uint64_t>((object.*operation)(arguments...)));
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
  // Only the return type differs. Both types come back in the same x87 register, so the call
  // itself is unchanged, and the caller stores all 80 bits without narrowing them.
  const auto call = reinterpret_cast<long double (Interface::*)(Parameters...)>(operation);
#pragma GCC diagnostic pop
  const long double value = (object.*call)(arguments...);
  // An 80-bit value fills 10 bytes: the significand goes to the first element and the sign and
  // exponent to the low half-word of the second, whose other bytes must start at zero. 1.0 gives
  // "9223372036854775808:16383".
  uint64_t bits[2] = {};
  std::memcpy(bits, &value, 10);
  return std::to_wstring(bits[0]) + L':' + std::to_wstring(bits[1]);
#endif
}

// Turns a raised Exception into text, so that raising, and with what message, is compared like any
// other answer. Exceptions of other types pass through.
template <class Call>
std::wstring AnswerOf(Call call) {
  try {
    return call();
  } catch (const Exception& error) {
    return L"raises " + error.Message();
  }
}

// One operation with its arguments bound. The call is run once for each set of host settings, so
// it must answer alike each time and keep copies of whatever goes out of scope after the case is
// built.
struct TCase {
  std::wstring name;
  std::function<std::wstring()> call;
};

// Numbers of every size, the values that need care, and dates from the first day to the last.
std::vector<double> Numbers() {
  // 1.005 and 2.675 lie just below the tie that they appear to be, so rounding to two places is
  // sensitive to the last bit. 4503599627370495.5 is 2^52 - 0.5, the largest double with a
  // fraction. As dates, -693593.5 falls on 0001-01-01 and 2958465.9999999 on 9999-12-31, while
  // -693594 and 2958466 are the first days outside that range.
  std::vector<double> values = {NAN,
                                -NAN,
                                INFINITY,
                                -INFINITY,
                                DBL_MAX,
                                -DBL_MAX,
                                DBL_MIN,
                                DBL_TRUE_MIN,
                                -0.0,
                                0.1,
                                1.005,
                                2.675,
                                -19.485476896242126,
                                32621759097840.57,
                                4503599627370495.5,
                                1e15,
                                1e-300,
                                0.52425925925925931,
                                45000.99999999999,
                                -693593.5,
                                2958465.9999999,
                                2958466.0,
                                -693594.0,
                                1e20};
  // A fixed seed and plain remainders, in place of a library distribution, give the same values on
  // every run.
  std::mt19937_64 random(20261231);
  for (int i = 0; i < 600; ++i) {
    // The exponent runs from -12 to 21. The cast comes before the subtraction because an unsigned
    // remainder below 12 would wrap around.
    const double magnitude = std::pow(10.0, static_cast<int>(random() % 34) - 12);
    // The first factor lies between -1000 and 1000 in steps of a millionth: a remainder of
    // 1234567890 gives 1234.56789 - 1000 = 234.56789.
    values.push_back((static_cast<double>(random() % 2'000'000'001) / 1e6 - 1000) * magnitude);
  }
  // Day numbers from 0 to 99999.999, whose thousandths serve as the time of day.
  for (int i = 0; i < 200; ++i) values.push_back(static_cast<double>(random() % 100'000'000) / 1000.0);
  return values;
}

// Dates, times, periods and numbers as a host writes them, with and without a time part.
std::vector<std::wstring> Texts() {
  // 202300 and 202313 have months just outside the range, and 999912 is a period with no next one
  // in a four-digit year. The long numbers are the limits of a 32-bit integer and of a currency
  // value.
  std::vector<std::wstring> texts = {L"",
                                     L"abc",
                                     L"12:34:56",
                                     L"2024-03-15 10:20:30",
                                     L"20240315",
                                     L"2024年3月15日",
                                     L"2024/03/15 23:59:59",
                                     L"9999-12-31 23:59:59",
                                     L"0001-01-01 00:00:01",
                                     L"202302",
                                     L"202312",
                                     L"202300",
                                     L"202313",
                                     L"999912",
                                     L"000101",
                                     L"0.1",
                                     L"-0.000001",
                                     L"1.5",
                                     L"2147483647",
                                     L"-2147483648",
                                     L"922337203685477.5807",
                                     L"-922337203685477.5808",
                                     L"876440797878037.75",
                                     L"1e308",
                                     L"4.9e-324",
                                     L"NAN"};
  std::mt19937 random(20270103);
  // Both ends are included: pick(1, 12) can give 1 as well as 12.
  const auto pick = [&](int from, int to) { return from + static_cast<int>(random() % (to - from + 1)); };
  for (int i = 0; i < 60; ++i) {
    // Days stop at 28 so that the date exists in every month of every year.
    texts.push_back(WideFormat(L"%.4d-%.2d-%.2d %.2d:%.2d:%.2d", pick(1, 9999), pick(1, 12), pick(1, 28),
                               pick(0, 23), pick(0, 59), pick(0, 59)));
    texts.push_back(WideFormat(L"%.2d:%.2d:%.2d", pick(0, 23), pick(0, 59), pick(0, 59)));
    texts.push_back(WideFormat(L"%.4d%.2d", pick(1, 9999), pick(1, 12)));
    // The fraction is padded to four digits, so -12 and 345 make "-12.0345".
    texts.push_back(WideFormat(L"%d.%.4d", pick(-99999, 99999), pick(0, 9999)));
  }
  return texts;
}

// Operations of IBaseFuncs on numbers and dates.
void AddNumberCases(IBaseFuncs& funcs, std::vector<TCase>& cases) {
  for (const double value : Numbers()) {
    // The names are made while the cases are built, under the default settings, so the settings
    // under test can't alter them.
    const std::wstring of = L"(" + FloatToStr(value) + L")";
    const auto add = [&](const wchar_t* name, auto call) { cases.push_back({name + of, call}); };
    // Results that are doubles go through DoubleOf, which keeps every bit. Each call copies the
    // value, since the loop variable is gone by the time it runs, but refers to funcs, which must
    // outlive the cases.
    add(L"RoundFloat 2", [&funcs, value] { return DoubleOf(funcs, &IBaseFuncs::RoundFloat, 2, value); });
    add(L"RoundFloat 4", [&funcs, value] { return DoubleOf(funcs, &IBaseFuncs::RoundFloat, 4, value); });
    add(L"RoundFloat 0", [&funcs, value] { return DoubleOf(funcs, &IBaseFuncs::RoundFloat, 0, value); });
    add(L"FormatAmount", [&funcs, value] { return funcs.FormatAmount(value, false).str(); });
    add(L"FormatAmount three", [&funcs, value] { return funcs.FormatAmount(value, true).str(); });
    add(L"AmountToChinese", [&funcs, value] { return funcs.AmountToChinese(value).str(); });
    for (const int kind : {2, 6, 0}) {
      add(L"FormatFloatByType", [&funcs, value, kind] { return funcs.FormatFloatByType(value, kind).str(); });
    }
    // Puts the number through %g, %.3e and %n in a single call.
    add(L"FormatQuoted", [&funcs, value] {
      return funcs.FormatQuoted(L"%g %.3e %n :p", std::vector<TFormatArg>{value, value, value, L"x"}, L":p")
          .str();
    });
    add(L"YearOfDate", [&funcs, value] { return std::to_wstring(funcs.YearOfDate(value)); });
    add(L"DateToPeriod", [&funcs, value] { return funcs.DateToPeriod(value).str(); });
  }
}

// Operations of IBaseFuncs that read a date or a number from text.
void AddTextCases(IBaseFuncs& funcs, std::vector<TCase>& cases) {
  using TDateOperation = TDateTime (IBaseFuncs::*)(const WideString&);
  using TDefaultOperation = TDateTime (IBaseFuncs::*)(const WideString&, TDateTime);
  using TTextOperation = WideString (IBaseFuncs::*)(const WideString&);
  // The tables are split by signature, so that each loop below can call all its operations in one
  // form.
  const std::pair<const wchar_t*, TDateOperation> dates[] = {
      {L"ParseDateTime", &IBaseFuncs::ParseDateTime},
      {L"ParseDateTime2", &IBaseFuncs::ParseDateTime2},
      {L"ParseDateTime3", &IBaseFuncs::ParseDateTime3},
      {L"PeriodFirstDay", &IBaseFuncs::PeriodFirstDay},
      {L"PeriodLastDay", &IBaseFuncs::PeriodLastDay},
      {L"PeriodStartOfMonth", &IBaseFuncs::PeriodStartOfMonth},
      {L"PeriodEndOfMonth", &IBaseFuncs::PeriodEndOfMonth}};
  const std::pair<const wchar_t*, TDefaultOperation> defaults[] = {
      {L"ParseDateTimeDef", &IBaseFuncs::ParseDateTimeDef},
      {L"ParseDateTimeDef2", &IBaseFuncs::ParseDateTimeDef2},
      {L"ParseDateTimeDef3", &IBaseFuncs::ParseDateTimeDef3}};
  const std::pair<const wchar_t*, TTextOperation> texts[] = {
      {L"DateToChineseText", &IBaseFuncs::DateToChineseText},
      {L"PrevPeriod", &IBaseFuncs::PrevPeriod},
      {L"NextPeriod", &IBaseFuncs::NextPeriod},
      {L"DecStr", &IBaseFuncs::DecStr},
      {L"IncStr", &IBaseFuncs::IncStr},
      {L"DayToDashedDate", &IBaseFuncs::DayToDashedDate}};
  for (const std::wstring& text : Texts()) {
    const std::wstring of = L"(" + text + L")";
    for (const auto& [name, operation] : dates)
      cases.push_back(
          {name + of, [&funcs, text, operation] { return DoubleOf(funcs, operation, WideString(text)); }});
    for (const auto& [name, operation] : defaults) {
      cases.push_back({name + of, [&funcs, text, operation] {
                         // The default, 1.5, is exact in binary, so an answer that falls back on
                         // it has the same bits under any rounding or precision.
                         return DoubleOf(funcs, operation, WideString(text), 1.5);
                       }});
    }
    for (const auto& [name, operation] : texts)
      cases.push_back({name + of, [&funcs, text, operation] { return (funcs.*operation)(text).str(); }});
    cases.push_back({L"FormatPeriodDate" + of, [&funcs, text] {
                       return funcs.FormatPeriodDate(text, L"yyyy-mm-dd hh:nn:ss.zzz").str();
                     }});
    cases.push_back(
        {L"StrToIntZero" + of, [&funcs, text] { return std::to_wstring(funcs.StrToIntZero(text)); }});
  }
  // Today's and now's: the same day, and a stamp of 17 digits, unless the clock passes midnight meanwhile.
  cases.push_back({L"TodayStr", [&funcs] { return funcs.TodayStr().str(); }});
  for (const int part : {0, 1, 2})
    cases.push_back({L"GetDatePart", [&funcs, part] { return funcs.GetDatePart(L"", part).str(); }});
  for (const auto stamp : {&IBaseFuncs::NowStampStr, &IBaseFuncs::NowStampStr2}) {
    cases.push_back({L"NowStampStr", [&funcs, stamp] {
                       // The time of day moves on between the runs that are compared, so only the
                       // day and the length are kept: "20240315102030123" becomes "20240315 and 17
                       // digits".
                       const std::wstring now = (funcs.*stamp)().str();
                       return now.substr(0, 8) + L" and " + std::to_wstring(now.size()) + L" digits";
                     }});
  }
}

// Every conversion of a field, written and read through IMemDataSet, by index and by name, and Locate on
// the table, with a key of the same type or of another.
void AddFieldCases(IMemDataSet& data, std::vector<TCase>& cases) {
  // The position in this table doubles as the field's index in the data set, because the fields
  // are added in this order.
  const std::pair<const wchar_t*, TFieldType> fields[] = {
      {L"F", ftFloat},     {L"C", ftCurrency}, {L"B", ftBCD},      {L"D", ftDate},   {L"T", ftTime},
      {L"DT", ftDateTime}, {L"I", ftInteger},  {L"L", ftLargeint}, {L"S", ftString}, {L"W", ftWideString}};
  for (const auto& [name, type] : fields) data.AddFieldDef(name, type, type == ftBCD ? 4 : 40, false);
  // A failure here leaves only this function, so the test goes on with the cases added so far.
  ASSERT_TRUE(data.Open());
  // All the field cases share this one record and overwrite it in turn.
  data.Append();
  ASSERT_TRUE(data.Post());

  // Writes a field of the one record, reads it back in every form and looks for it by a key.
  const auto add = [&](const std::wstring& name, int index, bool by_name, const Variant& key,
                       std::function<void()> write) {
    // Copied into the case, since the table of fields is local to this function.
    const WideString field = fields[index].first;
    cases.push_back(
        {name, [&data, index, by_name, field, key, write] {
           data.Edit();
           // Clears what the case before left, so that a write that raises is followed by reads of
           // an empty field and not of an old value.
           data.SetAsString(index, L"");
           // The answer is one text of six parts: the write, four reads and the search. Each part
           // is caught on its own, so a failure in one doesn't hide the others.
           std::wstring answer = AnswerOf([&] {
             write();
             return std::wstring(L"set");
           });
           answer += L"; " + AnswerOf([&] {
                       return (by_name ? data.GetAsStringByName(field) : data.GetAsString(index)).str();
                     });
           answer += L"; " + AnswerOf([&] {
                       return by_name ? DoubleOf(data, &IMemDataSet::GetAsFloatByName, field)
                                      : DoubleOf(data, &IMemDataSet::GetAsFloat, index);
                     });
           answer += L"; " + AnswerOf([&] {
                       return by_name ? DoubleOf(data, &IMemDataSet::GetAsDateTimeByName, field)
                                      : DoubleOf(data, &IMemDataSet::GetAsDateTime, index);
                     });
           answer +=
               L"; " + AnswerOf([&] {
                 return std::to_wstring(by_name ? data.GetAsIntegerByName(field) : data.GetAsInteger(index));
               });
           // The record is posted before the search, so that Locate looks at the stored value. An
           // Exception from here or from the lines that open and clear the record reaches the
           // AnswerOf in the test, and replaces the whole answer.
           data.Post();
           answer +=
               L"; " + AnswerOf([&] {
                 return std::wstring(data.GetDataSet()->Locate(field.str(), key) ? L"found" : L"missing");
               });
           return answer;
         }});
  };
  std::vector<double> numbers = Numbers();
  // Keeps the 24 chosen values and the first 36 random ones, because each number is written twice
  // to each of ten fields.
  numbers.resize(60);
  const std::vector<std::wstring> texts = Texts();
  for (int index = 0; index < static_cast<int>(std::size(fields)); ++index) {
    const std::wstring field = fields[index].first;
    bool by_name = false;
    for (const double value : numbers) {
      // Alternates the two ways to reach a field, which covers both without doubling the cases.
      // The first value of each field goes by name.
      by_name = !by_name;
      const std::wstring of = L"(" + FloatToStr(value) + L")";
      // The key alternates as well: the number itself on one turn, its text on the next, so Locate
      // also has to convert.
      const Variant key = by_name ? Variant(value) : Variant(FloatToStr(value));
      add(field + L" SetAsFloat" + of, index, by_name, key, [&data, index, field, value, by_name] {
        by_name ? data.SetAsFloatByName(field, value) : data.SetAsFloat(index, value);
      });
      add(field + L" SetAsDateTime" + of, index, by_name, key, [&data, index, field, value, by_name] {
        by_name ? data.SetAsDateTimeByName(field, value) : data.SetAsDateTime(index, value);
      });
    }
    for (const std::wstring& text : texts) {
      by_name = !by_name;
      add(field + L" SetAsString(" + text + L")", index, by_name, text, [&data, index, field, text, by_name] {
        by_name ? data.SetAsStringByName(field, text) : data.SetAsString(index, text);
      });
    }
    // The least integer is written as a subtraction because 2147483648 doesn't fit an int, and a
    // literal of another type would keep the list from having one element type.
    for (const int value : {0, 1, -1, 45000, 2147483647, -2147483647 - 1}) {
      by_name = !by_name;
      add(field + L" SetAsInteger(" + std::to_wstring(value) + L")", index, by_name, value,
          [&data, index, field, value, by_name] {
            by_name ? data.SetAsIntegerByName(field, value) : data.SetAsInteger(index, value);
          });
    }
  }
}

TEST_F(FloatSettingsTest, AnswersDoNotDependOnTheHostsFloatingPointSettings) {
  // The field cases refer to this data set, so it has to live until the last of them has run.
  const Ref<IMemDataSet> data = funcs_->CreateMemDataSet();
  std::vector<TCase> cases;
  AddNumberCases(*funcs_, cases);
  AddTextCases(*funcs_, cases);
  AddFieldCases(*data, cases);

  // Without flags, which would trap at once where unmasked.
  const TFloatState defaults = FloatState().Settings();
  const TFloatTrapCounter traps;
  struct TAnswer {
    std::wstring text;
    int traps;
    bool changes_settings;
  };
  // Runs every case in order under the given settings, so that answers from two runs can be
  // matched by index.
  const auto answers = [&](TFloatState control) {
    std::vector<TAnswer> answers;
    for (const TCase& one : cases) {
      // Set anew for each case, since the one before may have changed the settings or trapped,
      // which masks the exceptions.
      SetFloatState(control);
      std::wstring answer = AnswerOf(one.call);
      // Read before the defaults come back. The bookkeeping after that, and the test framework,
      // run under the defaults.
      const TFloatState after = FloatState().Settings();
      SetFloatState(defaults);
      // Taking the count also clears it, so each case is charged only with its own traps.
      answers.push_back({std::move(answer), TFloatTrapCounter::Take(), after != control});
    }
    return answers;
  };

  const std::vector<TAnswer> expected = answers(defaults);
  for (const auto& [name, control] : HostFloatControls(defaults)) {
    const std::vector<TAnswer> got = answers(control);
    int changed = 0, trapped = 0, unsettled = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      const std::string what = std::string(name) + ", " + ToUtf8(cases[i].name) + ": ";
      // Every failing case is counted but only the first three of each kind are printed: ten cases
      // that trap give three messages here and a 10 in the totals below.
      if (got[i].traps > 0 && ++trapped <= 3) ADD_FAILURE() << what << "traps " << got[i].traps << " times";
      if (got[i].changes_settings && ++unsettled <= 3) ADD_FAILURE() << what << "changes the host's settings";
      if (got[i].text != expected[i].text && ++changed <= 3) {
        ADD_FAILURE() << what << ToUtf8(got[i].text) << " in place of " << ToUtf8(expected[i].text);
      }
    }
    // One comparison of three totals, in the order that the message names them.
    EXPECT_EQ(std::tuple(trapped, changed, unsettled), std::tuple(0, 0, 0))
        << name << ": of " << got.size()
        << ", calls that trap, that answer otherwise, that change the settings";
  }
}

}  // namespace
}  // namespace keelhall

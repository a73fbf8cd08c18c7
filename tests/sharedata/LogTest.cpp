#include <gmock/gmock.h>

#include "rtl/DateTime.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "sharedata/f_ShareDataLog.h"

namespace keelhall {
namespace {

const TDateTime kDay = EncodeDate(2024, 3, 20);

std::wstring LogFile(int day) { return WideFormat(L"a\\b\\ShareData_Imp[2024-03-%.2d].log", day); }

TEST(DailyLog, AppendsToTheFileOfTheDay) {
  TDailyLog log(L"a\\b");
  log.Write("one", "Imp", kDay + EncodeTime(8, 9, 10, 11));
  const TFileStream viewer(LogFile(20), TFileMode::ReadWrite, TShareMode::DenyNone);
  log.Write("\xD6\xD0 100%", "Imp", kDay + EncodeTime(23, 59, 59, 999));
  log.Write("three", "Imp", kDay + 1);

  const std::string thread = Format(": [Trd:%d]", GetCurrentThreadId());
  EXPECT_EQ(ReadFileBytes(LogFile(20)), "2024-03-20 08:09:10.011" + thread +
                                            "one\r\n2024-03-20 23:59:59.999" + thread + "\xD6\xD0 100%\r\n");
  EXPECT_EQ(ReadFileBytes(LogFile(21)), "2024-03-21 00:00:00.000" + thread + "three\r\n");
}

TEST(DailyLog, PurgesTheWeekBeforeLastOnce) {
  ForceDirectories(L"a\\b");
  for (int age : {6, 7, 14, 15}) WriteFileBytes(LogFile(20 - age), "");
  TDailyLog log(L"a\\b");
  log.Write("first", "Imp", kDay);
  for (int age : {6, 7, 14, 15}) EXPECT_EQ(FileExists(LogFile(20 - age)), age == 6 || age == 15) << age;

  WriteFileBytes(LogFile(10), "");
  log.Write("second", "Imp", kDay);
  EXPECT_TRUE(FileExists(LogFile(10)));
}

TEST(DailyLog, LosesALineThatItCannotWrite) {
  WriteFileBytes(L"a", "a file where the folder should be");
  EXPECT_NO_THROW(TDailyLog(L"a\\b").Write("lost", "Imp", kDay));
}

}  // namespace
}  // namespace keelhall

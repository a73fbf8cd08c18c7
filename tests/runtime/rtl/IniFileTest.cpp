/*
 * Checks reading, writing and erasing entries in an ini file, then the encoding on disk. A file
 * the class creates itself is in GBK, while one that begins with a UTF-16 mark is read as such.
 */
#include "rtl/IniFile.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

TEST(IniFile, ReadsWritesAndErases) {
  const std::wstring long_value(5000, L'v');
  TIniFile ini(ExpandFileName(L"设置.ini"));
  ini.WriteString(L"Main", L"Name", L"中文");
  ini.WriteString(L"Main", L"Long", long_value);
  ini.WriteString(L"Main", L"Empty", L"");
  EXPECT_EQ(ini.ReadString(L"MAIN", L"long", L""), long_value);
  // An empty value counts as present, so the default is returned only for a missing key.
  EXPECT_EQ(ini.ReadString(L"Main", L"Empty", L"无"), L"");

  ini.DeleteKey(L"Main", L"Name");
  EXPECT_EQ(ini.ReadString(L"Main", L"Name", L"无"), L"无");
  EXPECT_TRUE(ini.SectionExists(L"Main"));
  ini.EraseSection(L"Main");
  EXPECT_FALSE(ini.SectionExists(L"Main"));
  EXPECT_THROW(TIniFile(ExpandFileName(L"missing\\a.ini")).WriteString(L"a", L"b", L"c"), EIniFileException);
}

TEST(IniFile, IsGbkUnlessMarkedAsUtf16) {
  ASSERT_EQ(GetACP(), UINT{SYSTEM_CODE_PAGE});
  TIniFile gbk(ExpandFileName(L"gbk.ini"));
  gbk.WriteString(L"节", L"键", L"丄中文");
  EXPECT_EQ(ReadFileBytes(L"gbk.ini"), ToGbk(L"[节]\r\n键=丄中文\r\n"));

  // The first character is the byte order mark, and the text goes to disk as raw two-byte units.
  const std::wstring_view text = L"\uFEFF[节]\r\n键=丄中文\r\n";
  WriteFileBytes(L"wide.ini", {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)});
  // The same bytes under a name that no TIniFile has written, so the text must come from the file
  // and its encoding be recognised there.
  WriteFileBytes(L"copy.ini", ReadFileBytes(L"gbk.ini"));
  for (const wchar_t* file : {L".\\wide.ini", L".\\copy.ini"})
    EXPECT_EQ(TIniFile(file).ReadString(L"节", L"键", L""), L"丄中文") << file;
}

}  // namespace
}  // namespace keelhall

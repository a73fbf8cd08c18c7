/*
 * Runs entry names from archives through SafeEntryPath, with and without their folders, and
 * compares the joined folder and file with the expected path. A refusal arrives as an
 * EArchiveError, which PathOf turns into the text "refused" so that both outcomes fit one table.
 */
#include "basefuncs/archive/EntryPath.h"

#include <gtest/gtest.h>

#include "basefuncs/archive/ArchiveError.h"

namespace keelhall {
namespace {

std::wstring PathOf(const wchar_t* name, bool keep_folders) {
  try {
    const auto [folder, file] = SafeEntryPath(name, keep_folders);
    return folder + file;
  } catch (const EArchiveError&) {
    return L"refused";
  }
}

TEST(EntryPath, LetsOnlyPlainRelativeNamesThrough) {
  // Without folders only the last part of a name counts, so "../x" passes as "x". "..a" and
  // "com10" are ordinary names.
  const struct {
    const wchar_t *name, *with_folders, *bare;
  } cases[] = {
      {L"a/b\\c.txt", L"a\\b\\c.txt", L"c.txt"},
      {L"./a//b/", L"a\\b\\", L""},
      {L"..a/console.txt", L"..a\\console.txt", L"console.txt"},
      {L"com10", L"com10", L"com10"},
      {L"../x", L"refused", L"x"},
      {L"a\\..\\..\\x", L"refused", L"x"},
      {L".. /x", L"refused", L"x"},
      {L"/x", L"refused", L"x"},
      {L"\\\\server\\share\\x", L"refused", L"x"},
      {L"C:\\x", L"refused", L"x"},
      {L"aux/x", L"refused", L"x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathOf(c.name, true), c.with_folders) << c.name;
    EXPECT_EQ(PathOf(c.name, false), c.bare) << c.name;
  }
  // Here the last part itself is unusable, so dropping the folders does not help.
  for (const wchar_t* name : {L"", L"a/..", L"C:x", L"x:stream", L"NUL", L"a/Con .txt", L"lpt1.log", L"COM²",
                              L"conout$", L"a?", L"a\tb"}) {
    EXPECT_EQ(PathOf(name, true), L"refused") << name;
    EXPECT_EQ(PathOf(name, false), L"refused") << name;
  }
}

}  // namespace
}  // namespace keelhall

/*
 * Calls the archive functions through funcs_, the interface that TLibraryTest supplies, and checks
 * the returned value, the files left on disk and the lines in log_. Archives come either from the
 * functions themselves or from bytes built in memory, so that a test can state attributes and
 * damage exactly. Paths are relative, and the tests write and read them in the current folder.
 * log_ gathers lines from one call to the next, so a test that compares a later part clears it
 * first. A failed call is held to two further rules here: its output argument ends up empty, and
 * the reason is logged under the name of the function.
 */
#include <iostream>

#include "TestArchives.h"
#include "basefuncs/archive/Deflate.h"
#include "basefuncs/archive/Gzip.h"
#include "basefuncs/archive/LittleEndian.h"
#include "rtl/Files.h"
#include "rtl/Text.h"
#include "support/LibraryTest.h"
#include "support/ProcessMemory.h"

namespace keelhall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using TKind = TDebugLine::TKind;

using ArchiveSlots = TLibraryTest;

// Empty entries with the made-by and external attributes of each.
std::string ZipOfEmptyEntries(std::vector<TFileInfo> entries) {
  // The entries are taken by value because the offset of each local header is filled in as the
  // archive grows. The directory is then built from the same updated entries and has to start
  // where the last header ends, at zip.size().
  std::string zip;
  for (TFileInfo& entry : entries) {
    entry.header_offset = ToZipSize(zip.size());
    zip += ZipLocalHeader(entry, "");
  }
  return zip + ZipDirectory(entries, zip.size(), "");
}

TEST_F(ArchiveSlots, ZipAndUnzipWithoutAPassword) {
  WriteFileBytes(L"表.txt", "content");
  // The view is 13 characters long: five for the name, the NUL and seven for "missing". Success
  // shows that the list ends at the NUL, because a listed file that does not exist makes the call
  // fail.
  ASSERT_TRUE(funcs_->ZipFileList(std::wstring_view(L"表.txt\0missing", 13), L"a.zip"));
  ASSERT_TRUE(funcs_->ZipFileList2(L"表.txt", L"b.zip"));
  ASSERT_TRUE(funcs_->ZipFileListPwd(L"表.txt", L"c.zip", L""));
  // Equal bytes show that an empty password packs exactly as no password does.
  EXPECT_EQ(ReadFileBytes(L"b.zip"), ReadFileBytes(L"a.zip"));
  EXPECT_EQ(ReadFileBytes(L"c.zip"), ReadFileBytes(L"a.zip"));

  WriteFileBytes(L"tree.zip", MakeZip({{"sub/file", "1"}}));
  ASSERT_TRUE(funcs_->UnZipFile(L"tree.zip", L"输出", true));
  EXPECT_EQ(ReadFileBytes(L"输出\\sub\\file"), "1");
  WideString list;
  // The folder still holds sub\file from the call before. It is absent from the list, which names
  // files directly in the folder and none from below.
  ASSERT_TRUE(funcs_->UnZipAndList(L"a.zip", L"输出", list));
  EXPECT_EQ(list.str(), L"输出\\表.txt\r\n");
}

TEST_F(ArchiveSlots, AnEntryIsAFolderWhereItsSystemSaysSo) {
  // The Unix mode sits in the upper 16 bits of the external attributes, the DOS attributes in the
  // low byte. kUnixFolder leaves the DOS folder bit clear, so the two halves can be made to
  // contradict each other.
  constexpr uint32_t kUnixFile = 0100644 << 16, kUnixFolder = 040755 << 16;
  struct TCase {
    std::string name;
    uint8_t system;
    uint32_t attributes;
    bool folder;
  };
  // The first case has no mode at all, so the DOS bit decides even for Unix. In the last one the
  // slash at the end of the name outweighs a mode that says file.
  std::vector<TCase> cases = {
      {"unix, no mode", 3, FILE_ATTRIBUTE_DIRECTORY, true},
      {"dos folder", 0, FILE_ATTRIBUTE_DIRECTORY, true},
      {"dos file", 0, FILE_ATTRIBUTE_ARCHIVE, false},
      {"named folder/", 3, kUnixFile, true},
  };
  // Unix, Atari, Macintosh, Z-System, CP/M, TOPS-20, QDOS, BeOS, Tandem, OS X and AtheOS keep a mode above
  // the DOS attributes. The DOS and Windows file systems, Amiga, VMS, VM/CMS, Acorn, MVS and THEOS keep
  // something else there, and so may a number that names no system.
  for (const uint8_t system : {3, 5, 7, 8, 9, 10, 12, 16, 17, 19, 30}) {
    const std::string number = std::to_string(system);
    // Here the DOS bit says folder and the mode says file, and the mode has to win. The next case
    // turns both round.
    cases.push_back({"file " + number, system, kUnixFile | FILE_ATTRIBUTE_DIRECTORY, false});
    cases.push_back({"folder " + number, system, kUnixFolder, true});
  }
  for (const uint8_t system : {0, 1, 2, 4, 6, 11, 13, 14, 15, 18, 20}) {
    const std::string number = std::to_string(system);
    // The same attributes as in the loop above with the opposite results: for these systems the
    // DOS bit decides, and the upper half is ignored.
    cases.push_back({"marked " + number, system, kUnixFile | FILE_ATTRIBUTE_DIRECTORY, true});
    cases.push_back({"unmarked " + number, system, kUnixFolder, false});
  }
  std::vector<TFileInfo> entries;
  for (const TCase& c : cases) {
    TFileInfo& entry = entries.emplace_back();
    // The high byte names the system and the low byte the format version, 30 for 3.0. System 3
    // gives 3 * 256 + 30 = 798.
    entry.version_made_by = c.system << 8 | 30;
    entry.external_attributes = c.attributes;
    entry.name = c.name;
  }
  WriteFileBytes(L"a.zip", ZipOfEmptyEntries(entries));
  ASSERT_TRUE(funcs_->UnZipFile(L"a.zip", L"tree", true));
  ASSERT_TRUE(funcs_->UnZipFile(L"a.zip", L"flat", false));
  for (const TCase& c : cases) {
    const std::wstring name = ExcludeTrailingBackslash(FromGbk(c.name));
    EXPECT_EQ(DirectoryExists(L"tree\\" + name), c.folder) << c.name;
    EXPECT_EQ(FileExists(L"tree\\" + name), !c.folder) << c.name;
    // Without folders a folder entry leaves nothing behind, while a file entry is still written.
    EXPECT_EQ(FileExists(L"flat\\" + name), !c.folder) << c.name;
  }
}

TEST_F(ArchiveSlots, AListingTooLongForItsBufferIsNoReasonForARepair) {
  WriteFileBytes(L"a.zip", MakeZip({{"new", "1"}}));
  // Long names fill the megabyte with fewer files: GBK gives them two bytes a character, and the prefix lifts
  // the limit on the path's length.
  std::wstring folder = L"\\\\?\\" + ExpandFileName(L".");
  // Twelve levels of a backslash and 80 two-byte characters make 12 * 161 = 1932 bytes of GBK.
  // With the last backslash, a file name of at least 161 bytes and the line end, a line takes at
  // least 2096 bytes, so 520 files need 1,089,920, more than the 1,048,576 of a megabyte. The path
  // of the current folder comes on top.
  for (int depth = 0; depth < 12; ++depth) folder += L'\\' + std::wstring(80, L'税');
  folder += L'\\';
  ForceDirectories(folder);
  for (int i = 0; i < 520; ++i) WriteFileBytes(folder + std::to_wstring(i) + std::wstring(80, L'表'), "");

  WideString list;
  EXPECT_FALSE(funcs_->UnZipAndList(L"a.zip", folder, list));
  EXPECT_TRUE(list.empty());
  // The entry was unpacked before the listing failed, so the archive is sound and no repaired copy
  // may appear beside it.
  EXPECT_EQ(ReadFileBytes(folder + L"new"), "1");
  EXPECT_FALSE(FileExists(L"a_fixed.zip"));
}

TEST_F(ArchiveSlots, PasswordsAreGbk) {
  WriteFileBytes(L"file", "content");
  ASSERT_TRUE(funcs_->ZipFileListPwd(L"file", L"a.zip", L"密码"));
  // ReadZip takes the password as bytes, so this succeeds only if the archive was encrypted with
  // the GBK form of the text.
  EXPECT_EQ(ReadZip(ReadFileBytes(L"a.zip"), ToGbk(L"密码")), (TContents{{"file", "content"}}));
  EXPECT_FALSE(funcs_->UnZipFile(L"a.zip", L"out", false));
  ASSERT_TRUE(funcs_->UnZipFilePwd(L"a.zip", L"out", false, L"密码"));
  EXPECT_EQ(ReadFileBytes(L"out\\file"), "content");
}

// A False comes with one line that names the file and says why.
TEST_F(ArchiveSlots, AFailedSlotSaysWhichFileAndWhy) {
  ForceDirectories(L"甲");
  ForceDirectories(L"乙");
  WriteFileBytes(L"甲\\same.txt", "1");
  WriteFileBytes(L"乙\\same.txt", "2");
  // This file does exist, so its failure below is due to the name and not to a missing file.
  WriteFileBytes(L"\U0001F600.txt", "3");
  const std::wstring zip = L"[TBaseFuncs.ZipFileList]", zip2 = L"[TBaseFuncs.ZipFileList2]";
  EXPECT_FALSE(funcs_->ZipFileList(L"missing", L"a.zip"));
  EXPECT_FALSE(funcs_->ZipFileList(L"甲\\same.txt\r\n乙\\same.txt", L"a.zip"));
  EXPECT_FALSE(funcs_->ZipFileList(L"\U0001F600.txt", L"a.zip"));
  EXPECT_FALSE(funcs_->ZipFileList2(L"missing", L"a.zip"));
  EXPECT_FALSE(funcs_->ZipFileListPwd(L"missing", L"a.zip", L"secret"));
  // Whole lines are compared in the order of the calls. Of two files with one name the second is
  // reported, and the password of the last call is in none of the lines.
  EXPECT_THAT(LoggedErrors(),
              ElementsAre(zip + L"找不到要压缩的文件：missing", zip + L"要压缩的文件重名：乙\\same.txt",
                          zip + L"要压缩的文件名含有GBK无法表示的字符：\U0001F600.txt",
                          zip2 + L"找不到要压缩的文件：missing",
                          L"[TBaseFuncs.ZipFileListPwd]找不到要压缩的文件：missing"));
  EXPECT_FALSE(FileExists(L"a.zip"));

  // Without this the five lines above would be counted among those of the unzip calls.
  log_.clear();
  // The old text shows whether a failed call empties its output.
  WideString list = L"stale";
  EXPECT_FALSE(funcs_->UnZipFile(L"b.zip", L"out", true));
  EXPECT_FALSE(funcs_->UnZipAndList(L"b.zip", L"out", list));
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(funcs_->UnZipFilePwd(L"b.zip", L"out", true, L"secret"));
  EXPECT_THAT(LoggedErrors(),
              ElementsAre(AllOf(StartsWith(L"[TBaseFuncs.UnZipFile]"), HasSubstr(L"b.zip")),
                          AllOf(StartsWith(L"[TBaseFuncs.UnZipAndList]"), HasSubstr(L"b.zip")),
                          AllOf(StartsWith(L"[TBaseFuncs.UnZipFilePwd]"), HasSubstr(L"b.zip"))));
}

TEST_F(ArchiveSlots, GzipIsTracedAndLogsItsFailures) {
  log_.clear();
  std::string text = funcs_->GetGZCompressStr("plain text, no member");
  // Input and output are the same string, so the result may replace the input only once the input
  // has been read. The second call then gets plain text, fails and empties the string.
  EXPECT_TRUE(funcs_->DecompressGZString(text, text));
  EXPECT_EQ(text, "plain text, no member");
  EXPECT_FALSE(funcs_->DecompressGZString(text, text));
  EXPECT_EQ(text, "");

  const std::wstring compress = L"TBaseFuncs.GetGZCompressStr", expand = L"TBaseFuncs.DecompressGZString";
  // The error line stands between the enter and exit lines of its call, so the exit is logged on a
  // failure too.
  EXPECT_EQ(log_, (std::vector<TDebugLine>{{TKind::EnterMethod, compress},
                                           {TKind::ExitMethod, compress},
                                           {TKind::EnterMethod, expand},
                                           {TKind::ExitMethod, expand},
                                           {TKind::EnterMethod, expand},
                                           {TKind::LogErrorW, L"[" + expand + L"]不是有效的 gzip 数据。"},
                                           {TKind::ExitMethod, expand}}));
}

TEST_F(ArchiveSlots, GzipReadsEveryMemberEachByItsOwnTrailer) {
  const std::string a = "first member", b = Noise(70000), c;
  const std::string two = GzipCompress(a) + GzipCompress(b), three = two + GzipCompress(c);
  std::string data;
  EXPECT_TRUE(funcs_->DecompressGZString(two, data));
  EXPECT_TRUE(data == a + b);
  EXPECT_TRUE(funcs_->DecompressGZString(three, data));
  EXPECT_TRUE(data == a + b + c);

  // The first member's trailer swapped for one that matches the whole data.
  std::string whole = GzipCompress(a + b);
  std::string wrong_trailer = two;
  // A gzip trailer is the last eight bytes of a member: the CRC-32 and the size, four bytes each.
  // Compressing a again gives the length of the first member, and so the place of its trailer.
  wrong_trailer.replace(GzipCompress(a).size() - 8, 8, whole.substr(whole.size() - 8));
  // After the wrong trailer come a stray zero byte behind the last member, a third member cut off
  // after its ten-byte header, and a first member without its first byte.
  for (const std::string& damaged :
       {wrong_trailer, two + std::string(1, '\0'), two + two.substr(0, 10), two.substr(1)}) {
    data = "kept";
    EXPECT_FALSE(funcs_->DecompressGZString(damaged, data));
    EXPECT_EQ(data, "");
  }
}

// As much as the member says it holds: 900 MB of zeros.
std::string ZerosMember(size_t size) {
  std::string member = GzipCompress("");
  // Keeps the ten-byte header and drops the empty deflate stream and its trailer, which are
  // written anew below.
  member.resize(10);
  TDeflater deflater([&](std::string_view piece) { member += piece; });
  TDataCheck check;
  const std::string zeros(kMiB, '\0');
  // The data passes through in pieces, so the whole size is never in memory and cannot raise the
  // peak before the measurement starts. For 900,000,000 bytes there are 858 full pieces and a last
  // one of 321,792.
  for (size_t done = 0; done < size; done += zeros.size()) {
    const std::string_view piece = std::string_view(zeros).substr(0, std::min(zeros.size(), size - done));
    deflater.Write(piece);
    check.Add(piece);
  }
  deflater.Finish();
  // The trailer holds the size modulo 2^32, hence the cast.
  AppendLittleEndian(member, check.crc, static_cast<uint32_t>(check.size));
  return member;
}

TEST_F(ArchiveSlots, AGzipTextIsHeldOnceAndOneTooLargeIsNotCalledDamaged) {
  constexpr size_t kSize = 900'000'000;
  const std::string member = ZerosMember(kSize);
  log_.clear();
  std::string data;
  // Taken after the member is built, so that only what unpacking adds is counted.
  const size_t before = PeakWorkingSet();
  const bool done = funcs_->DecompressGZString(member, data);
  const size_t taken = PeakWorkingSet() - before;
  std::cout << member.size() / 1024 << " KiB unpacked to " << data.size() / kMiB << " MiB, at a peak of "
            << taken / kMiB << " MiB more\n";
  // A 32-bit process seldom has room for the whole in one piece.
  if (sizeof(void*) == 8) {
    ASSERT_TRUE(done);
  }
  if (done) {
    EXPECT_EQ(data.size(), kSize);
    EXPECT_EQ(data.find_first_not_of('\0'), std::string::npos);
    // The limit of 990,000,000 bytes leaves no room for a second copy of the text.
    EXPECT_LT(taken, kSize + kSize / 10);
  } else {
    EXPECT_THAT(LoggedErrors(),
                ElementsAre(L"[TBaseFuncs.DecompressGZString]gzip 数据解压后太大，内存中放不下。"));
  }
}

}  // namespace
}  // namespace keelhall

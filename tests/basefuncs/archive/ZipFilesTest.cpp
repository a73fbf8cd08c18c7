/*
 * Packs and unpacks real files in the current folder and compares both the contents and the names
 * left behind. Put lays out the files, MakeZip supplies archives that packing would not produce,
 * and ReadZip looks into the results. Compress turns the exceptions of PackFiles into False, as
 * UncompressFiles answers by itself, while UnpackFiles throws. Listing the folder afterwards is
 * what shows that no temporary file or half-written archive stays.
 */
#include "basefuncs/archive/ZipFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestArchives.h"
#include "basefuncs/archive/ZipWriter.h"
#include "basefuncs/archive/f_CompressUnit.h"
#include "rtl/Files.h"
#include "rtl/Text.h"
#include "support/TestFolders.h"

namespace keelhall {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Makes the parent folders first and sets the attributes last, since a read-only file could not be
// written.
void Put(const std::wstring& path, std::string_view bytes, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
  ForceDirectories(ExtractFileDir(ExpandFileName(path)));
  WriteFileBytes(path, bytes);
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
}

// As the slots without a password pack.
bool Compress(std::wstring_view list, const std::wstring& zip_name) {
  try {
    PackFiles(SplitFileList(list), zip_name, {});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TEST(Zip, PacksListedFilesUnderTheirBareNames) {
  const std::string noise = Noise(3 * kPieceSize + 1), text(3 * kPieceSize, 't');
  Put(L"in\\申报表.xml", text, FILE_ATTRIBUTE_READONLY);
  Put(L"in\\sub\\noise", noise);
  Put(L"empty", "");
  Put(L"hidden", "h", FILE_ATTRIBUTE_HIDDEN);
  Put(L"system", "s", FILE_ATTRIBUTE_SYSTEM);
  Put(L"a.zip", "");

  // The list mixes the line ends and has blank lines, which are skipped. The hidden and system
  // files, the folder and the archive itself are left out without a failure. ".\EMPTY" is the file
  // already listed as "empty" and is packed once. The archive exists as an empty file, which
  // counts as a new one.
  ASSERT_TRUE(Compress(L"in\\申报表.xml\r\n\r\n \nempty\rhidden\nsystem\nin\na.zip\n.\\EMPTY\nin/sub/noise",
                       L"a.zip"));
  const std::string zip = ReadFileBytes(L"a.zip");
  EXPECT_TRUE(ReadZip(zip) == (TContents{{ToGbk(L"申报表.xml"), text}, {"empty", ""}, {"noise", noise}}));
  // The noise does not compress, so this leaves 1000 bytes for the packed text and the headers.
  EXPECT_LT(zip.size(), noise.size() + 1000);
}

TEST(Zip, UpdatesAnArchiveInPlaceOfEqualNames) {
  // The nine bytes in front shift the entries away from the offsets that the directory states. The
  // old entries are encrypted and have to be carried over without their password.
  Put(L"a.zip", "a program" + MakeZip({{"first", "1"}, {"B.TXT", "old"}, {"sub/b.txt", "3"}}, "secret"));
  Put(L"b.txt", "new");
  Put(L"c.txt", "4");
  ASSERT_TRUE(Compress(L"c.txt\nb.txt", L"a.zip"));
  const std::string zip = ReadFileBytes(L"a.zip");
  // "b.txt" takes the place of "B.TXT", as case does not count, but "sub/b.txt" is another name
  // and stays. The new file comes last.
  EXPECT_EQ(ReadZip(zip, "secret"),
            (TContents{{"first", "1"}, {"b.txt", "new"}, {"sub/b.txt", "3"}, {"c.txt", "4"}}));
  EXPECT_TRUE(zip.starts_with("a programPK"));
}

TEST(Zip, LeavesTheArchiveAsItWasOnAFailure) {
  const std::string zip = MakeZip({{"good", "old"}});
  Put(L"out\\a.zip", zip);
  Put(L"out\\text.zip", "no archive");
  Put(L"good", "new");
  Put(L"other\\good", "namesake");
  const TFileStream locked(L"locked", TFileMode::Create, TShareMode::Exclusive);

  // In the first three lists "good" can be packed and a later file fails, so the archive must not
  // be touched before the whole list is done. A wildcard is not expanded.
  for (const wchar_t* list : {L"good\nmissing", L"good\nlocked", L"good\nother\\good", L"go?d"}) {
    EXPECT_FALSE(Compress(list, L"out\\a.zip")) << list;
    EXPECT_FALSE(Compress(list, L"out\\new.zip")) << list;
  }
  EXPECT_FALSE(Compress(L"good", L"out\\text.zip"));
  EXPECT_EQ(ReadFileBytes(L"out\\a.zip"), zip);
  EXPECT_EQ(ReadFileBytes(L"out\\text.zip"), "no archive");
  EXPECT_THAT(NamesIn(L"out"), UnorderedElementsAre(L"a.zip", L"text.zip"));
}

TEST(Zip, RefusesWhatTheFormatCannotHold) {
  TZipWriter writer([](uint64_t, std::string_view) {});
  // 2^32 bytes is one more than a 32-bit size field can state.
  EXPECT_THROW(writer.Add({}, TByteSource(uint64_t{1} << 32, nullptr), ""), EArchiveUnsupported);

  const std::string zip = MakeZip({{"a", ""}});
  const TZipReader reader{TByteSource(zip)};
  // The end record counts entries in 16 bits, so 65,535 is the most. The excess shows only in
  // Finish. TZipFix differs and stores the count modulo 65536.
  for (int i = 0; i < 65536; ++i) writer.Copy(reader, reader.Entries()[0]);
  EXPECT_THROW(writer.Finish(), EArchiveUnsupported);
}

TEST(Unzip, RecreatesFoldersOrFlattensThem) {
  // The second byte of 誠 in GBK is a backslash.
  Put(L"a.zip", MakeZip({{"void/", ""}, {ToGbk(L"税/誠信.txt"), "1"}, {"top", "2"}}));
  // Read-only and longer than the new content: the file has to be replaced as a whole, with no
  // tail of the old one left.
  Put(L"tree\\top", "old and longer", FILE_ATTRIBUTE_READONLY);

  ASSERT_TRUE(UncompressFiles(L"a.zip", L"tree", true));
  EXPECT_THAT(NamesIn(L"tree"), UnorderedElementsAre(L"void", L"税", L"top"));
  EXPECT_TRUE(DirectoryExists(L"tree\\void"));
  EXPECT_EQ(ReadFileBytes(L"tree\\税\\誠信.txt"), "1");
  EXPECT_EQ(ReadFileBytes(L"tree\\top"), "2");

  // The target and its parent do not exist yet. The folder entry "void/" leaves nothing here.
  ASSERT_TRUE(UncompressFiles(L"a.zip", L"new\\flat\\", false));
  EXPECT_THAT(NamesIn(L"new\\flat"), UnorderedElementsAre(L"誠信.txt", L"top"));
}

TEST(Unzip, TakesNamesThatLeaveNoRoomForATemporaryPrefix) {
  // NTFS allows 255 characters in a name, so a temporary name made by adding more than 15 to this
  // one would fail.
  const std::wstring name(240, L'n');
  // The prefix lifts the limit on the whole path, so that only the one on a name counts.
  const std::wstring folder = L"\\\\?\\" + ExpandFileName(L".");
  Put(L"a.zip", MakeZip({{ToGbk(name), "1"}}));
  ASSERT_TRUE(UncompressFiles(L"a.zip", folder, false));
  EXPECT_THAT(NamesIn(), UnorderedElementsAre(L"a.zip", name));
}

TEST(Unzip, NeverWritesOutsideTheFolder) {
  Put(L"a.zip", MakeZip({{"good", "1"}, {"../evil", "2"}}));
  EXPECT_FALSE(UncompressFiles(L"a.zip", L"out", true));
  // Not even "good" was written, though it comes first: the names are checked before anything is
  // unpacked.
  EXPECT_THAT(NamesIn(L"."), UnorderedElementsAre(L"a.zip"));
  EXPECT_TRUE(UncompressFiles(L"a.zip", L"out", false));
  EXPECT_THAT(NamesIn(L"out"), UnorderedElementsAre(L"good", L"evil"));
}

TEST(Unzip, KeepsTheOldFileWhenTheContentIsWrong) {
  std::string zip = MakeZip({{"first", "1"}, {"file", "content"}});
  // So short a text is stored uncompressed and can be found in the archive. The changed letter no
  // longer fits the CRC.
  zip[zip.find("content")] = 'C';
  Put(L"crc.zip", zip);
  Put(L"locked.zip", MakeZip({{"file", "content"}}, "secret"));
  Put(L"out\\file", "precious", FILE_ATTRIBUTE_READONLY);

  EXPECT_FALSE(UncompressFiles(L"crc.zip", L"out", true));
  EXPECT_FALSE(UncompressFiles(L"locked.zip", L"out", true));
  EXPECT_THROW(UnpackFiles(L"locked.zip", L"out", true, "wrong"), EArchiveError);
  EXPECT_EQ(ReadFileBytes(L"out\\file"), "precious");
  EXPECT_TRUE(GetFileAttributesW(L"out\\file") & FILE_ATTRIBUTE_READONLY);
  // "first" was unpacked before the damaged entry was met and stays.
  EXPECT_THAT(NamesIn(L"out"), UnorderedElementsAre(L"first", L"file"));
}

TEST(Unzip, NoDamagedByteGivesWrongContent) {
  const TContents contents = {{"deflated", std::string(200, 'd')}, {"stored", "s"}};
  for (const std::string_view password : {"", "secret"}) {
    const std::string zip = MakeZip(contents, password);
    // A few zero bytes behind the end record do no harm, but an archive cut at any point must be
    // refused.
    EXPECT_EQ(ReadZip(zip + std::string(7, '\0'), password), contents);
    for (size_t i = 0; i < zip.size(); ++i) {
      EXPECT_THROW(ReadZip(zip.substr(0, i), password), EArchiveError) << i;
      std::string damaged = zip;
      damaged[i] ^= 0x01;
      try {
        const TContents read = ReadZip(damaged, password);
        ASSERT_EQ(read.size(), 2u) << i;
        // Damage to a name may go unnoticed, so only the contents are compared. They have to be
        // right whenever no exception is thrown.
        EXPECT_EQ(read[0].second + read[1].second, contents[0].second + contents[1].second) << i;
      } catch (const EArchiveError&) {
      }
    }
  }
}

TEST(UnzipAndList, ListsEveryFileOfTheFolderIfTheBufferHoldsThem) {
  Put(L"a.zip", MakeZip({{ToUtf8(L"sub/表"), "1"}}, "", kZipUtf8Name));
  Put(L"out\\before", "", FILE_ATTRIBUTE_HIDDEN);
  Put(L"out\\folder\\below", "");
  // The list takes 12 + 8 = 20 bytes in GBK. A buffer of 20 is too small and stays as it was,
  // because a closing NUL needs one more.
  const size_t size = ToGbk(L"out\\before\r\nout\\表\r\n").size();

  std::string buffer(size, '#');
  EXPECT_FALSE(UncompressAndListFiles(L"a.zip", L"out", buffer));
  EXPECT_EQ(buffer, std::string(size, '#'));
  buffer += '#';
  ASSERT_TRUE(UncompressAndListFiles(L"a.zip", L"out", buffer));
  EXPECT_THAT(SplitFileList(FromGbk(buffer.c_str())), UnorderedElementsAre(L"out\\before", L"out\\表"));

  std::unique_ptr<TStringList> list;
  // A blank folder name gives an empty list and not the files of the current folder. Spaces around
  // a name are dropped.
  GetFolderFiles(L" ", list);
  EXPECT_THAT(list->Items(), IsEmpty());
  GetFolderFiles(L" out\\folder\\ ", list);
  EXPECT_EQ(list->Text(), L"out\\folder\\below\r\n");
}

}  // namespace
}  // namespace keelhall

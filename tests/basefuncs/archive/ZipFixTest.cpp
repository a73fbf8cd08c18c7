/*
 * Checks the repair of zip archives, which rebuilds the directory from the local headers, and the
 * unpacking that falls back on it. Repair runs TZipFix directly and collects its report on each
 * entry, a name and whether it was kept. FixZipFile derives the output name itself and answers
 * with an empty one when an entry was rejected. UncompressOrRepairAndListFiles joins both steps
 * and must throw if an entry would be lost.
 */
#include "basefuncs/archive/ZipFix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestArchives.h"
#include "basefuncs/archive/ZipReader.h"
#include "basefuncs/archive/f_CompressUnit.h"
#include "rtl/Files.h"

namespace keelhall {
namespace {

using Reports = std::vector<std::pair<std::wstring, bool>>;

// One entry that deflates well, one without data and one that does not compress.
const TContents kContents = {{"a.txt", std::string(500, 'a')}, {"empty", ""}, {"b.bin", Noise(300)}};

// Leaves its result in out.zip.
Reports Repair(const std::string& bytes) {
  WriteFileBytes(L"in.zip", bytes);
  Reports reports;
  TZipFix fix;
  fix.OnFileFound = [&](TObject*, const std::wstring& name, bool ok) { reports.emplace_back(name, ok); };
  fix.Fix(L"in.zip", L"out.zip");
  return reports;
}

// A stored entry whose sizes follow its data.
std::string StreamedEntry(const std::string& name, const std::string& data, uint32_t stated_size) {
  // The flag says that the CRC and sizes follow the data. stated_size goes into that descriptor
  // and may differ from the real length, to make a wrong one.
  TFileInfo entry;
  entry.name = name;
  entry.header.flags = kZipHasDescriptor;
  TDataCheck check;
  check.Add(data);
  return ZipLocalHeader(entry, "xtra") + data +
         ZipDescriptor({.crc = check.crc, .compressed_size = stated_size, .size = stated_size});
}

TEST(ZipFix, RebuildsAnArchiveFromItsLocalHeaders) {
  const std::string zip = MakeZip(kContents);
  // The last input starts with bytes that resemble a signature but are none. Only the last
  // extension is replaced in the output name, so "tax.2024.dat" keeps its "2024".
  for (const std::string& input : {zip, CutDirectory(zip), "PK\3 junk \4" + zip}) {
    WriteFileBytes(L"tax.2024.dat", input);
    ASSERT_EQ(FixZipFile(L"tax.2024.dat"), L"tax.2024_fixed.zip");
    EXPECT_EQ(ReadZip(ReadFileBytes(L"tax.2024_fixed.zip")), kContents);
  }
}

TEST(ZipFix, RejectsImplausibleEntriesAndGoesOn) {
  // A name of 80 characters is the longest accepted. The others fail for 81 characters, a control
  // character and no name at all.
  const std::string longest(80, 'n');
  const std::string zip = MakeZip({{longest + "n", "1"}, {"a\x1F", "2"}, {"", "3"}, {longest, "4"}});
  // Encryption makes the data longer than its content, and such an entry is rejected.
  const std::string grown = MakeZip({{"grown", "5"}}, "password");
  // Header, name and data take 30 + 3 + 100 = 133 bytes, so one byte is missing.
  const std::string cut = MakeZip({{"cut", Noise(100)}}).substr(0, 132);
  EXPECT_EQ(Repair(zip + grown + cut), (Reports{{L"", false},
                                                {L"", false},
                                                {L"", false},
                                                {std::wstring(80, L'n'), true},
                                                {L"grown", false},
                                                {L"cut", false}}));
  // The empty answer reports the rejected entries, yet the file is written and holds the good one.
  EXPECT_EQ(FixZipFile(L"in.zip"), L"");
  EXPECT_EQ(ReadZip(ReadFileBytes(L"in_fixed.zip")), (TContents{{longest, "4"}}));
}

TEST(ZipFix, KeepsEachDataDescriptorWithItsEntry) {
  const std::string a = StreamedEntry("a", "first", 5), b = StreamedEntry("b", "", 0);
  // "wrong" has four bytes and states three. "last" states its 14 correctly but is rejected, as no
  // further header follows its descriptor.
  const std::string input =
      a + StreamedEntry("wrong", "size", 3) + b + StreamedEntry("last", "nothing behind", 14);
  EXPECT_EQ(Repair(input), (Reports{{L"a", true}, {L"wrong", false}, {L"b", true}, {L"last", false}}));
  const std::string fixed = ReadFileBytes(L"out.zip");
  EXPECT_EQ(ReadZip(fixed), (TContents{{"a", "first"}, {"b", ""}}));
  // Their flag announces them, and other programs rely on it.
  EXPECT_TRUE(fixed.starts_with(a + b));
}

TEST(ZipFix, CountsEntriesModulo65536) {
  const std::string entry = CutDirectory(MakeZip({{"a", "1"}}));
  std::string input;
  for (int i = 0; i < 65538; ++i) input += entry;
  Repair(input);
  const std::string fixed = ReadFileBytes(L"out.zip");
  // The end record is 22 bytes long, and its two entry counts start at offset 8, which is 14
  // before the end. 65,538 modulo 65,536 is 2, yet the reader still finds the full number.
  EXPECT_EQ(fixed.substr(fixed.size() - 14, 4), std::string("\2\0\2\0", 4));
  EXPECT_EQ(TZipReader(TByteSource(fixed)).Entries().size(), 65538u);
}

TEST(ZipFix, LeavesAnEmptyFileWhenThereIsNothingToRepair) {
  WriteFileBytes(L"text.zip", std::string(100, 'x'));
  // No entry was found, so none was rejected and the name is returned. For a missing input the
  // answer is empty, although the output file is created.
  EXPECT_EQ(FixZipFile(L"text.zip"), L"text_fixed.zip");
  EXPECT_EQ(ReadFileBytes(L"text_fixed.zip"), "");
  EXPECT_EQ(FixZipFile(L"missing.zip"), L"");
  EXPECT_EQ(ReadFileBytes(L"missing_fixed.zip"), "");

  TZipFix fix;
  // Another spelling of the same file is recognized, before opening the output could empty the
  // input.
  EXPECT_THROW(fix.Fix(L"text.zip", L".\\TEXT.zip"), EArchiveError);
  EXPECT_EQ(ReadFileBytes(L"text.zip").size(), 100u);
  EXPECT_THAT(
      [&] { fix.FixStreams(nullptr, nullptr); },
      testing::ThrowsMessage<Exception>(testing::StrEq("No input or no output stream has been defined")));
}

TEST(UnzipWithRepair, UnpacksTheRepairedCopy) {
  // The cut-off archive now ends in the end record of the one it stores.
  const std::string inner = MakeZip({{"inner", Noise(3000)}});
  TFileInfo entry;
  entry.name = "inner.zip";
  TDataCheck check;
  check.Add(inner);
  entry.header = {.crc = check.crc, .compressed_size = ToZipSize(check.size), .size = ToZipSize(check.size)};
  // No directory is written for the outer archive. Taking the inner one for it would unpack
  // "inner" instead of "inner.zip".
  WriteFileBytes(L"cut.zip", ZipLocalHeader(entry, "") + inner);

  std::wstring list;
  ASSERT_NO_THROW(UncompressOrRepairAndListFiles(L"cut.zip", L"out", list));
  EXPECT_EQ(list, L"out\\inner.zip\r\n");
  EXPECT_EQ(ReadFileBytes(L"out\\inner.zip"), inner);
  EXPECT_TRUE(FileExists(L"cut_fixed.zip"));
}

TEST(UnzipWithRepair, RecoversFromADirectoryThatIsReadableButWrong) {
  const std::string zip = MakeZip(kContents);
  // The last occurrence of the name is the one in the directory, 46 bytes into its record. The CRC
  // stands at 16 and the header offset at 42, hence 30 and 4 before the name.
  const size_t name = zip.rfind("b.bin");
  const size_t crc = name - 30, offset = name - 4;
  for (const size_t damaged : {name, crc, offset}) {
    WriteFileBytes(L"damaged.zip", std::string(zip).replace(damaged, 4, "\1\1\1\1"));
    std::wstring list;
    // A folder of its own for each case, so that an earlier result cannot pass for this one.
    const std::wstring folder = std::to_wstring(damaged);
    ASSERT_NO_THROW(UncompressOrRepairAndListFiles(L"damaged.zip", folder, list)) << damaged;
    EXPECT_EQ(ReadFileBytes(folder + L"\\b.bin"), kContents[2].second);
  }
}

TEST(UnzipWithRepair, FailsRatherThanLoseAnEntry) {
  const std::string zip = MakeZip(kContents);
  std::string wiped_header = zip;
  // Without its signature the first local header cannot be found, though the directory still names
  // the entry.
  wiped_header[0] = 'X';
  std::string last_disk = zip;
  // The disk number stands at offset 4 of the 22-byte end record. Any value but 0 claims an
  // archive of several parts.
  last_disk[zip.size() - 18] = 1;
  // The name starts 30 bytes into the local header, so this cuts after 20 of them.
  const std::string cut_in_header = zip.substr(0, zip.find("b.bin") - 10);
  for (const std::string& input :
       {zip.substr(0, 200), cut_in_header, wiped_header, last_disk, std::string(100, 'x')}) {
    WriteFileBytes(L"damaged.zip", input);
    std::wstring list = L"stale";
    EXPECT_ANY_THROW(UncompressOrRepairAndListFiles(L"damaged.zip", L"out", list));
    EXPECT_EQ(list, L"");
  }
}

}  // namespace
}  // namespace keelhall

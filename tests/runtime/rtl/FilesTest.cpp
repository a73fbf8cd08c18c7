/*
 * Exercises streams, path functions and whole-file operations against the real file system. One
 * shared routine runs over a memory stream and a file stream, which holds both to the same rules.
 * The tests use short relative names such as "a", and some expect a name to be absent or count the
 * files in the folder, so each needs an empty working folder of its own.
 */
#include "rtl/Files.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "rtl/Handles.h"

namespace keelhall {
namespace {

void ExpectStreamBehaviour(TStream& stream) {
  stream.WriteBytes("abcdef");
  // Moves to 4, so XYZ overwrites "ef" and extends the stream to "abcdXYZ", seven bytes.
  stream.Seek(-2, TSeekOrigin::End);
  stream.WriteBytes("XYZ");
  // A position beyond the end is allowed. Read then gives nothing and ReadBuffer throws, while a
  // write at 9 fills bytes 7 and 8 with zeros.
  stream.SetPosition(9);
  char byte = 0;
  EXPECT_EQ(stream.Read(&byte, 1), 0u);
  EXPECT_THROW(stream.ReadBuffer(&byte, 1), EReadError);
  stream.WriteBytes("!");
  stream.SetPosition(2);
  EXPECT_EQ(stream.ReadToEnd(), std::string("cdXYZ\0\0!", 8));
  // Cutting the stream pulls the position back from 10 to 3. From there -4 would be before the
  // start, and the failed seek leaves the position at 3 for the copy below.
  stream.SetSize(3);
  EXPECT_EQ(stream.Position(), 3);
  EXPECT_THROW(stream.Seek(-4, TSeekOrigin::Current), EStreamError);

  TMemoryStream source(std::string(200'000, 's'));
  stream.CopyFrom(source, 150'000);
  EXPECT_EQ(stream.Size(), 150'003);
  // The first copy left 50,000 bytes in the source, one fewer than asked for.
  EXPECT_THROW(stream.CopyFrom(source, 50'001), EReadError);
}

TEST(Streams, MemoryAndFilesBehaveAlike) {
  TMemoryStream memory;
  ExpectStreamBehaviour(memory);
  TFileStream file(L"数据.bin", TFileMode::Create);
  ExpectStreamBehaviour(file);
}

TEST(Streams, FilesKeepTheirModes) {
  // Compared again at the end: neither a refused open nor a closed stream may leave a handle
  // behind.
  const long handles = LiveHandleCount();
  EXPECT_THROW(TFileStream(L"a", TFileMode::Read), EFOpenError);
  WriteFileBytes(L"a", "kept");
  EXPECT_THROW(TFileStream(L"a", TFileMode::CreateNew), EFCreateError);
  {
    TFileStream reader(L"a", TFileMode::Read, TShareMode::DenyWrite);
    EXPECT_THROW(reader.WriteBytes("x"), EWriteError);
    // The refused write must leave the content alone, as the read that follows confirms; DenyWrite
    // still lets others read.
    EXPECT_THROW(WriteFileBytes(L"a", "lost"), EFCreateError);
    EXPECT_EQ(ReadFileBytes(L"a"), "kept");
  }
  {
    TFileStream exclusive(L"a", TFileMode::Read, TShareMode::Exclusive);
    EXPECT_THROW(ReadFileBytes(L"a"), EFOpenError);
  }
  EXPECT_EQ(LiveHandleCount(), handles);
}

TEST(Files, TakesPathsApart) {
  // Each row holds the path, then its folder with the separator, its folder without, its name and
  // its extension. A root keeps its separator in both forms, and a dot in a folder name starts no
  // extension.
  const std::array<std::wstring, 5> cases[] = {
      {L"C:\\a\\b.tar.gz", L"C:\\a\\", L"C:\\a", L"b.tar.gz", L".gz"},
      {L"C:\\b", L"C:\\", L"C:\\", L"b", L""},
      {L"C:b.txt", L"C:", L"C:", L"b.txt", L".txt"},
      {L"a.d/b", L"a.d/", L"a.d", L"b", L""},
      {L"\\b", L"\\", L"\\", L"b", L""},
      {L"b", L"", L"", L"b", L""},
  };
  for (const auto& parts : cases) {
    const std::wstring& path = parts[0];
    EXPECT_EQ((std::array{path, ExtractFilePath(path), ExtractFileDir(path), ExtractFileName(path),
                          ExtractFileExt(path)}),
              parts);
  }
  EXPECT_EQ(ChangeFileExt(L"a.d\\b", L".zip"), L"a.d\\b.zip");
}

TEST(Files, SpellsEachPathOneWay) {
  const std::pair<std::wstring_view, std::wstring_view> cases[] = {
      {L"C:\\t\\tree\\\\", L"C:\\t\\tree"},
      {L"C:\\t\\tree/\\", L"C:\\t\\tree"},
      {L"C:\\t\\tree\\.\\\\", L"C:\\t\\tree"},
      {L"C:\\t\\x\\..\\tree\\\\", L"C:\\t\\tree"},
      {L"T:/dbl/tree//", L"T:\\dbl\\tree"},
      {L"C:\\..\\a\\.", L"C:\\a"},
      {L"C:\\\\", L"C:\\"},
      {L"C:..\\to", L"C:..\\to"},
      {L"C:", L"C:"},
      {L"/", L"\\"},
      {L"..\\a\\..\\..\\b\\*", L"..\\..\\b\\*"},
      {L"a\\..", L"."},
      {L"\\\\server\\share\\..\\..\\x", L"\\\\server\\share\\x"},
      {L"\\\\?\\C:\\a\\\\", L"\\\\?\\C:\\a\\\\"},
  };
  for (const auto& [path, normal] : cases) EXPECT_EQ(NormalPath(path), normal) << std::wstring(path);
}

TEST(Files, TellsFilesFromFolders) {
  ASSERT_TRUE(ForceDirectories(ExpandFileName(L"一\\二\\三\\")));
  WriteFileBytes(L"一\\f", "");
  EXPECT_TRUE(DirectoryExists(L"一/二/三"));
  EXPECT_FALSE(FileExists(L"一\\二"));
  EXPECT_FALSE(DirectoryExists(L"一\\f"));
  // A question mark would match "f" if the name were looked up as a search pattern.
  EXPECT_FALSE(FileExists(L"一\\?"));
  EXPECT_FALSE(ForceDirectories(L"一\\f\\sub"));
  EXPECT_FALSE(ForceDirectories(L""));
  // The folder 二 and the file f; the entries for the folder itself and its parent are not counted.
  EXPECT_EQ(ListFolder(L"一").size(), 2u);
  EXPECT_TRUE(ListFolder(L"").empty());
}

TEST(Files, KnowsOneFileUnderManyNames) {
  WriteFileBytes(L"a", "same");
  WriteFileBytes(L"b", "same");
  ASSERT_TRUE(CreateHardLinkW(L"link", L"a", nullptr));
  // Held open exclusively, so the comparison has to work on a file that cannot be opened for
  // reading.
  const TFileStream lock(L"a", TFileMode::Read, TShareMode::Exclusive);
  EXPECT_TRUE(IsSameFile(L"a", ExpandFileName(L".\\A")));
  EXPECT_TRUE(IsSameFile(L"a", L"link"));
  EXPECT_FALSE(IsSameFile(L"a", L"b"));
  // A missing file is not the same as anything, not even itself.
  EXPECT_FALSE(IsSameFile(L"missing", L"missing"));
}

TEST(Files, AnAtomicWriteIsAllOrNothing) {
  WriteFileBytes(L"a", "old");
  EXPECT_THROW(WriteFileAtomically(L"a",
                                   [](TFileStream& out) {
                                     out.WriteBytes("half");
                                     throw EReadError(L"The source broke off");
                                   }),
               EReadError);
  {
    // The open reader stands in the way of the replacement, so the call must fail and leave "old"
    // in place for the next step.
    const TFileStream lock(L"a", TFileMode::Read);
    EXPECT_THROW(WriteFileAtomically(L"a", [](TFileStream& out) { out.WriteBytes("locked"); }), EOSError);
  }
  // The callback can still read the old content while it writes the new, since the target changes
  // only after it has returned.
  WriteFileAtomically(L"a", [](TFileStream& out) { out.WriteBytes(ReadFileBytes(L"a") + " and new"); });
  EXPECT_EQ(ReadFileBytes(L"a"), "old and new");
  // One file: no temporary one remains from the two failed attempts either.
  EXPECT_EQ(ListFolder(L".").size(), 1u);
}

}  // namespace
}  // namespace keelhall

/*
 * Checks the file functions on real files: names, drives, open files, deleting, copying and
 * searching. MakeFiles builds a tree, Tree lists what is there afterwards, and TRecordingList
 * notes the calls that a host's list would receive. Lock holds a file open to make an operation
 * fail part of the way. Many tests compare the whole current folder with what they made, so each
 * has to start in an empty one.
 */
#include <filesystem>
#include <regex>

#include "BaseFuncsTest.h"
#include "basefuncs/FileUtils.h"
#include "rtl/Files.h"
#include "rtl/Handles.h"

namespace keelhall {
namespace {

using FilesTest = TBaseFuncsTest;

// Keeps the calls in order, so a test can see that the additions are framed by BeginUpdate and
// EndUpdate. With broken set, Clear throws before it is recorded.
struct TRecordingList : Implements<IStringsInf> {
  void Add(const char* text) override { calls.push_back(FromGbk(text)); }
  void BeginUpdate() override { calls.push_back(L"begin"); }
  void Clear() override {
    if (broken) throw EListError(L"broken");
    calls.push_back(L"clear");
  }
  void EndUpdate() override { calls.push_back(L"end"); }

  std::vector<std::wstring> calls;
  bool broken = false;
};

// Each file holds its own path.
void MakeFiles(std::initializer_list<std::wstring> paths) {
  for (const auto& path : paths) {
    ForceDirectories(ExtractFilePath(path));
    WriteFileBytes(path, ToUtf8(path));
  }
}

std::vector<std::wstring> Tree(const std::wstring& folder) {
  std::vector<std::wstring> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Cuts off the folder and one separator, so the folder must be given without a trailing
    // backslash. Folders are listed as well as files, in no promised order.
    paths.push_back(entry.path().wstring().substr(folder.size() + 1));
  }
  return paths;
}

unique_kernel_handle Lock(const wchar_t* path) {
  // Share mode 0 refuses every other attempt to open the file until the handle closes, so the
  // caller must keep the result in a variable.
  return unique_kernel_handle(CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

TEST_F(FilesTest, TemporaryNamesLieInAFolderNamedAfterTheProgram) {
  // Windows looks at TMP first when asked for the temporary folder.
  SetEnvironmentVariableW(L"TMP", ExpandFileName(L"tmp").c_str());
  EXPECT_EQ(funcs_->GetTempDir(), ExpandFileName(L"tmp\\"));
  const std::wstring name = funcs_->NewTempFileName(L".xml").str();
  EXPECT_EQ(ExtractFileDir(name),
            ExpandFileName(L"tmp\\" + ChangeFileExt(ExtractFileName(ExeFileName()), L"")));
  EXPECT_TRUE(DirectoryExists(ExtractFileDir(name)));
  EXPECT_TRUE(std::regex_match(ExtractFileName(name), std::wregex(LR"(\{[-0-9A-F]{36}\}\.xml)")));
}

TEST_F(FilesTest, NamesAndFolderPaths) {
  for (const wchar_t c : std::wstring_view(L"\\:/*?\"<>|"))
    EXPECT_FALSE(funcs_->IsValidFileName(std::wstring{L'a', c}));
  // An empty name passes. 乗亅 passes because the check must go by characters: the second GBK bytes
  // of the two are a backslash and a bar.
  for (const wchar_t* name : {L"", L"a.b", L"乗亅"}) EXPECT_TRUE(funcs_->IsValidFileName(name));
  EXPECT_FALSE(funcs_->IsValidFileName(L"한"));

  MakeFiles({L"f\\a", L"dir.d\\a", L"dir.d\\乗.b.txt", L"dir.d\\乗.b(1).txt"});
  // A bare drive gains its backslash and dir.d comes back as it is. The one-letter f gives an
  // empty text although that folder exists, as do blanks, a file and a missing path.
  ExpectTexts(
      &IBaseFuncs::CheckFolderPath,
      {{L"C:", L"C:\\"}, {L"dir.d", L"dir.d"}, {L"f", L""}, {L"  ", L""}, {L"f\\a", L""}, {L"missing", L""}});
  // The number goes before the last extension, and (1) is taken, so (2) follows. In dir.d\a the
  // dot belongs to the folder, so the number goes at the end.
  for (const auto& [wanted, free] : {std::pair{L"dir.d\\乗.b.txt", L"dir.d\\乗.b(2).txt"},
                                     {L"dir.d\\a", L"dir.d\\a(1)"},
                                     {L"new.txt", L"new.txt"}}) {
    WideString name = wanted;
    EXPECT_TRUE(funcs_->GetUniqueFileName(name));
    EXPECT_EQ(name, free);
  }
}

TEST_F(FilesTest, Drives) {
  EXPECT_GT(funcs_->GetDiskFree('c'), 0);
  EXPECT_LT(funcs_->GetDiskFree('c'), funcs_->GetDiskSize('C'));
  EXPECT_EQ(funcs_->GetDiskFree('Q'), -1);
  EXPECT_EQ(funcs_->GetDiskSize('1'), -1);

  const auto list = MakeRef<TRecordingList>();
  funcs_->ListLogicalDrives(list);
  EXPECT_THAT(list->calls, Contains(L"C:\\"));
  // Which drives exist depends on the machine, so they are taken out and the frame around them is
  // compared.
  std::erase_if(list->calls, [](const std::wstring& call) { return call.ends_with(L":\\"); });
  EXPECT_THAT(list->calls, ElementsAre(L"begin", L"clear", L"end"));

  list->calls.clear();
  list->broken = true;
  EXPECT_THROW(funcs_->ListLogicalDrives(list), EListError);
  // EndUpdate must run although Clear threw, or the host's list would stay in its updating state.
  EXPECT_THAT(list->calls, ElementsAre(L"begin", L"end"));
}

TEST_F(FilesTest, AFileIsInUseWhileItIsOpen) {
  MakeFiles({L"税.txt"});
  EXPECT_FALSE(funcs_->IsFileInUse("missing"));
  EXPECT_FALSE(funcs_->IsFileInUseW(L"税.txt"));
  const auto lock = Lock(L"税.txt");
  EXPECT_TRUE(funcs_->IsFileInUse(ToGbk(L"税.txt").c_str()));
  EXPECT_TRUE(funcs_->IsFileInUseW(L"税.txt"));
}

TEST_F(FilesTest, AnExportAsksBeforeItOverwrites) {
  std::vector<int> boxes;
  // Plays the user who gives the same answer to every box; boxes holds the types shown during the
  // latest call.
  const auto check = [&](const wchar_t* path, int answer) {
    boxes.clear();
    return CheckExportFile(path, [&](int type, std::wstring_view) {
      boxes.push_back(type);
      return answer;
    });
  };
  MakeFiles({L"plain", L"protected"});
  SetFileAttributesW(L"protected", FILE_ATTRIBUTE_READONLY);
  // Answer 2 would refuse, so true shows that nobody was asked about a file that doesn't exist.
  EXPECT_TRUE(check(L"missing", 2));
  EXPECT_THAT(boxes, IsEmpty());
  EXPECT_TRUE(check(L"plain", 1));
  EXPECT_FALSE(check(L"plain", 2));
  EXPECT_FALSE(check(L"protected", 2));
  EXPECT_THAT(boxes, ElementsAre(3));
  // Agreeing doesn't help with a read-only file: a second box, of type 0, follows and the result
  // is still false.
  EXPECT_FALSE(check(L"protected", 1));
  EXPECT_THAT(boxes, ElementsAre(3, 0));
}

TEST_F(FilesTest, ClearingKeepsTheFolderAndPassesOverLockedFiles) {
  MakeFiles({L"乗\\a", L"乗\\sub\\b", L"乗\\sub\\deep\\c", L"乗\\busy\\d", L"乗b"});
  const auto lock = Lock(L"乗\\busy\\d");
  funcs_->ClearDir(L"乗", false);
  // Without the flag just the files directly in the folder go. With it, subfolders go too, except
  // busy, which the locked file keeps; the folder itself and its neighbour 乗b stay.
  EXPECT_THAT(Tree(L"乗"),
              UnorderedElementsAre(L"sub", L"sub\\b", L"sub\\deep", L"sub\\deep\\c", L"busy", L"busy\\d"));
  funcs_->ClearDir(L"乗", true);
  EXPECT_THAT(Tree(L"."), UnorderedElementsAre(L"乗", L"乗\\busy", L"乗\\busy\\d", L"乗b"));
}

TEST_F(FilesTest, DeletingRemovesJustTheNamedTreeAndLogsFailures) {
  MakeFiles({L"a\\sub\\x", L"한\\x", L"b\\x"});
  funcs_->DeleteDirFull(ExpandFileName(L"한"));
  // The shell reads a NUL as the separator in a list of paths. Here the path has to end there, so
  // b survives.
  EXPECT_EQ(funcs_->DeleteDirFullEx(ExpandFileName(L"a") + L'\0' + ExpandFileName(L"b")), 0);
  EXPECT_THAT(Tree(L"."), UnorderedElementsAre(L"b", L"b\\x"));
  EXPECT_THAT(LoggedErrors(), IsEmpty());

  funcs_->DeleteDirFull(L"gone\\x");
  // The failure code is needed for the expected line. The two functions log the same text, the
  // second with its own name in front.
  const int code = funcs_->DeleteDirFullEx(L"gone\\x");
  EXPECT_NE(code, 0);
  const std::wstring line =
      WideFormat(L"删除文件夹[gone\\x]失败，原因：[%s]，代码：[%d]", SysErrorMessage(code), code);
  EXPECT_THAT(LoggedErrors(), ElementsAre(line, L"DeleteDirFullEx " + line));
}

TEST_F(FilesTest, ACharacterLostInGbkDeletesNoNamesakes) {
  MakeFiles({L"d\\한.xml", L"d\\税.xml", L"d\\sub\\x"});
  const auto found = MakeRef<TRecordingList>();
  funcs_->FindFiles(ExpandFileName(L"d"), found, L"한*");
  ASSERT_THAT(found->calls, ElementsAre(EndsWith(L"d\\?.xml")));
  // The ? that took the place of 한 is a wildcard to the shell and would match 税.xml, so the call
  // has to fail and delete nothing.
  EXPECT_NE(funcs_->DeleteDirFullEx(found->calls[0]), 0);
  EXPECT_TRUE(FileExists(L"d\\税.xml"));

  EXPECT_EQ(funcs_->DeleteDirFullEx(ExpandFileName(L"d") + L"\\*"), 0) << "a star is the caller's own";
  EXPECT_THAT(Tree(L"."), ElementsAre(L"d"));
}

TEST_F(FilesTest, APathEndsAtItsFirstNul) {
  MakeFiles({L"from\\a"});
  // The length is given because the constructor would otherwise stop at the NUL and add nothing.
  const auto padded = [](const wchar_t* path) { return path + std::wstring(L"\0rest", 5); };
  const auto found = MakeRef<TRecordingList>();
  EXPECT_EQ(funcs_->CopyDir(padded(L"from"), padded(L"to")), 1);
  funcs_->FindFiles(padded(L"to"), found, L"*");
  EXPECT_THAT(found->calls, ElementsAre(L"to\\a"));
  WideString name = padded(L"to\\a");
  funcs_->GetUniqueFileName(name);
  EXPECT_EQ(name, L"to\\a(1)");
  funcs_->ClearDir(padded(L"from"), true);
  EXPECT_THAT(Tree(L"."), UnorderedElementsAre(L"from", L"to", L"to\\a"));
}

TEST_F(FilesTest, CopyingOverwritesAndSkipsFilesWithAttributes) {
  MakeFiles({L"乗\\a", L"乗\\protected", L"乗\\sub\\b", L"乗2\\a"});
  SetFileAttributesW(L"乗\\protected", FILE_ATTRIBUTE_READONLY);
  // Blanks around the destination are dropped. The read-only file is left out without counting as
  // a failure.
  EXPECT_EQ(funcs_->CopyDir(L"乗", L" 乗2 "), 1);
  EXPECT_THAT(Tree(L"乗2"), UnorderedElementsAre(L"a", L"sub", L"sub\\b"));
  // Each file holds the path it was made with, so this text proves that the older copy was
  // overwritten.
  EXPECT_EQ(ReadFileBytes(L"乗2\\a"), ToUtf8(L"乗\\a"));

  // A source that doesn't exist counts as success, and both folders are there afterwards.
  EXPECT_EQ(funcs_->CopyDir(L"new\\from", L"new\\to"), 1);
  EXPECT_THAT(Tree(L"new"), UnorderedElementsAre(L"from", L"to"));
}

TEST_F(FilesTest, CopyingGoesOnAfterAFailureAndReportsIt) {
  MakeFiles({L"from\\m\\a", L"from\\m\\b", L"from\\z\\c", L"file"});
  const auto lock = Lock(L"from\\m\\a");
  EXPECT_EQ(funcs_->CopyDir(L"from", L"to"), 0);
  // The locked file is missing, but its neighbour and the next folder were still copied; the 0
  // tells of the gap.
  EXPECT_THAT(Tree(L"to"), UnorderedElementsAre(L"m", L"m\\b", L"z", L"z\\c"));
  EXPECT_EQ(funcs_->CopyDir(L"file", L"other"), 0);
  EXPECT_EQ(funcs_->CopyDir(L"empty", L"file"), 0);
}

TEST_F(FilesTest, ATreeIsNotCopiedIntoItself) {
  MakeFiles({L"from\\a"});
  // The same folder, one below it spelled with slashes, dots and capitals, and a deeper one given
  // in full. A plain comparison of the texts would miss the second; copying into any of them could
  // go on feeding on its own output.
  for (const std::wstring& dest :
       {std::wstring(L"from"), std::wstring(L"x/../FROM/in"), ExpandFileName(L"from\\p\\q")}) {
    EXPECT_EQ(funcs_->CopyDir(L"from", dest), 0);
  }
  EXPECT_THAT(Tree(L"."), UnorderedElementsAre(L"from", L"from\\a"));
}

TEST_F(FilesTest, TheCurrentFolderIsCopiedLikeAnyOther) {
  MakeFiles({L"from\\a", L"from\\sub\\b"});
  ASSERT_TRUE(SetCurrentDirectoryW(L"from"));
  const std::wstring here = ExpandFileName(L".");
  // The third destination, such as C:..\to3, has a drive but no root, so it starts from the
  // current folder of that drive.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L".", L"..\\to1"}, {here, ExpandFileName(L"..\\to2")}, {L".\\", here.substr(0, 2) + L"..\\to3"}};
  for (const auto& [source, dest] : cases) {
    EXPECT_EQ(funcs_->CopyDir(source, dest), 1) << dest;
    EXPECT_THAT(Tree(L"..\\" + ExtractFileName(dest)), UnorderedElementsAre(L"a", L"sub", L"sub\\b")) << dest;
  }
  EXPECT_EQ(funcs_->CopyDir(L".", L"sub\\in"), 0);
  EXPECT_THAT(Tree(L"."), UnorderedElementsAre(L"a", L"sub", L"sub\\b"));
}

// Its paths grow far beyond MAX_PATH, where the system names no final path under Wine.
TEST_F(FilesTest, ADeepTreeIsCopiedWholeAndFoundWhole) {
  std::wstring deepest = L"\\file";
  for (int level = 0; level < 100; ++level) {
    MakeFiles({L"from" + deepest});
    // Every round puts a file one level deeper, so the tree has one in each of 100 folders.
    deepest.insert(0, L"\\level");
  }
  EXPECT_EQ(funcs_->CopyDir(L"from", L"to"), 1);
  const auto found = MakeRef<TRecordingList>();
  funcs_->FindFiles(L"to", found, L"file");
  ASSERT_EQ(found->calls.size(), 100u);
  // The loop added one \level after the last file was made, and substr(6) takes it off. That file
  // comes last because a folder's files are reported before those of its subfolders.
  EXPECT_EQ(found->calls.back(), L"to" + deepest.substr(6));
  funcs_->ClearDir(L"to", true);
  EXPECT_THAT(Tree(L"to"), IsEmpty());
}

TEST_F(FilesTest, FoundFilesComeBeforeThoseOfSubfolders) {
  MakeFiles({L"d\\a.xml\\1.xml", L"d\\税.XML", L"d\\b.xmlx"});
  const auto find = [&](const wchar_t* folder, const wchar_t* mask) {
    const auto list = MakeRef<TRecordingList>();
    funcs_->FindFiles(folder, list, mask);
    return list->calls;
  };
  // Case doesn't matter, and b.xmlx shows that the mask must match to the end. The folder a.xml
  // isn't reported itself, but it is searched.
  EXPECT_THAT(find(L"d", L"?.xml"), ElementsAre(L"d\\税.XML", L"d\\a.xml\\1.xml"));
  // The range leaves out b.xmlx too, so it ignores case. The backslash after the folder isn't
  // doubled in the result.
  EXPECT_THAT(find(L"d\\", L"[!0-9A-C]*"), ElementsAre(L"d\\税.XML"));
  // An empty folder name finds nothing; it doesn't stand for the current folder.
  EXPECT_THAT(find(L"", L"*"), IsEmpty());
  EXPECT_THAT(find(L"missing", L"*"), IsEmpty());
}

}  // namespace
}  // namespace keelhall

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

#include "DialogTest.h"
#include "gui/RichEdit.h"
#include "rtl/Files.h"
#include "rtl/Handles.h"
#include "support/TestFolders.h"

// After <windows.h>.
#include <richedit.h>

namespace keelhall {
namespace {

// For this process alone, the shell opens http, https and mailto addresses with LinkTarget.
class LinkBox : public TLibraryTest {
 protected:
  LinkBox() {
    RegCreateKeyW(HKEY_CURRENT_USER, kClasses, classes_.put());
    const std::wstring command =
        L'"' + BinaryPath("LinkTarget.exe").wstring() + L"\" \"" + opened_ + L"\" \"%1\"";
    for (const std::wstring scheme : {L"http", L"https", L"mailto"}) {
      RegSetKeyValueW(classes_.get(), scheme.c_str(), L"URL Protocol", REG_SZ, L"", sizeof(wchar_t));
      RegSetValueW(classes_.get(), (scheme + L"\\shell\\open\\command").c_str(), REG_SZ, command.c_str(), 0);
    }
  }
  ~LinkBox() override {
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, kClasses);
  }

  // Not before the box shows, since reading its pictures takes the system's own classes.
  void DivertShell() const { RegOverridePredefKey(HKEY_CLASSES_ROOT, classes_.get()); }

  // The address that the handler is given next, or "" when none comes; a timeout is no fault here, so that
  // the comparison tells what opened.
  std::string NextOpened(TUser& user) {
    try {
      user.WaitUntil([&] { return Opened().size() > taken_; });
    } catch (const EDriverError&) {
      return {};
    }
    return Opened()[taken_++];
  }

  // What the handler was given, in order.
  std::vector<std::string> Opened() const {
    std::string lines;
    try {
      lines = ReadFileBytes(opened_);
    } catch (const EFOpenError&) {
    }
    std::vector<std::string> addresses;
    for (size_t start = 0, end; (end = lines.find("\r\n", start)) != lines.npos; start = end + 2) {
      addresses.push_back(lines.substr(start, end - start));
    }
    return addresses;
  }

 private:
  static constexpr wchar_t kClasses[] = L"Software\\KeelhallLinkTest";

  const std::wstring opened_ = ExpandFileName(L"opened.txt");
  unique_hkey classes_;
  size_t taken_ = 0;
};

TPoint CornerOf(TRichEdit& edit, int index) {
  POINTL corner{};
  edit.Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&corner), index);
  return {corner.x, corner.y};
}

TPoint CharacterAt(TRichEdit& edit, int index) {
  return edit.ClientToScreen(CornerOf(edit, index) + TPoint(4, 8));
}

// The point at that fraction of the character's width, half way down its line; the character is followed by
// another on the same line, or ends the text.
TPoint CharacterAt(TRichEdit& edit, int index, double fraction) {
  const TPoint left = CornerOf(edit, index);
  const int width = CornerOf(edit, index + 1).x - left.x;
  EXPECT_GT(width, 4) << index;
  return edit.ClientToScreen({left.x + static_cast<int>(fraction * width), left.y + 8});
}

// "L" for each character that is part of a link.
std::string LinkPattern(TRichEdit& edit, int length) {
  std::string pattern;
  for (int i = 0; i < length; ++i) {
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    edit.Select(i, 1);
    edit.Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    pattern += format.dwEffects & CFE_LINK ? 'L' : '-';
  }
  return pattern;
}

// Of a name listed twice, the first target counts.
TEST_F(LinkBox, ANameOpensItsTargetAndAnAddressItself) {
  const auto show = [&] {
    EXPECT_EQ(
        UI().AskYesNo(L"url=见说明，\r\n说明或帮助 http://c.test/3 hplSufix="
                      L"说明=http://a.test/1?x=y;没有=http://d.test;帮助=http://b.test/2;说明=http://e.test",
                      L""),
        2);
  };
  With(kLinkBox, show, [&](TUser& user, TForm& box) {
    DivertShell();
    auto& edit = Find<TRichEdit>(box, L"redtInfo");
    EXPECT_EQ(box.Width(), 468);
    EXPECT_EQ(edit.Text(), L"见说明，\r\n说明或帮助 http://c.test/3 ");
    EXPECT_EQ(LinkPattern(edit, 12), "-LL-----LL-L");

    user.Click(CharacterAt(edit, 5));
    for (const auto& [index, target] :
         {std::pair{2, "http://a.test/1?x=y"}, {8, "http://b.test/2"}, {15, "http://c.test/3"}}) {
      user.Click(CharacterAt(edit, index));
      EXPECT_EQ(NextOpened(user), target) << index;
    }
    EXPECT_EQ(Opened().size(), 3u);
    user.Click(Find(box, L"btnRight"));
  });
}

// A program under the name given, that leaves "<name>.ran" when it runs.
void PlantMarker(const std::filesystem::path& name) {
  ASSERT_TRUE(CopyFileW(BinaryPath("LinkMarker.exe").c_str(), name.c_str(), TRUE));
}

// Two names side by side make one run of link text, which names no file to run; nor does a "file:" address.
TEST_F(LinkBox, AClickOpensTheNameUnderItOrAWebAddressAndRunsNothing) {
  PlantMarker(L"帮助说明.exe");
  PlantMarker(L"ran.exe");
  const std::wstring text =
      L"请看帮助说明，或 file:///" + ExpandFileName(L"ran.exe") + L" 、 www.c.test 、 mailto:d@e.test ";
  const auto show = [&] {
    EXPECT_EQ(UI().AskYesNo(L"url=" + text + L"hplSufix=帮助=http://a.test/1;说明=http://b.test/2", L""), 2);
  };
  With(kLinkBox, show, [&](TUser& user, TForm& box) {
    auto& edit = Find<TRichEdit>(box, L"redtInfo");
    ASSERT_EQ(edit.Text(), text);
    user.Screenshot(box, L"link-box.png");
    DivertShell();
    // The second character of each.
    const auto at = [&](const wchar_t* part) { return static_cast<int>(text.find(part)) + 1; };
    const std::pair<int, const char*> clicks[] = {{at(L"帮助"), "http://a.test/1"},
                                                  {at(L"说明"), "http://b.test/2"},
                                                  {at(L"file:"), nullptr},
                                                  {at(L"www."), "http://www.c.test"},
                                                  {at(L"mailto:"), "mailto:d@e.test"}};
    for (const auto& [index, target] : clicks) {
      user.Click(CharacterAt(edit, index));
      if (target) {
        EXPECT_EQ(NextOpened(user), target) << index;
      }
    }
    EXPECT_EQ(Opened().size(), 4u);
    user.Click(Find(box, L"btnRight"));
  });
  EXPECT_FALSE(FileExists(L"帮助说明.exe.ran"));
  EXPECT_FALSE(FileExists(L"ran.exe.ran"));
}

// Each of these, taken for a file, names a program in the current folder or the one above it. An address
// opens through the handler of its scheme, and one whose host holds a backslash opens nothing.
TEST_F(LinkBox, AnAddressOpensThroughItsSchemesHandlerAndNeverRunsAProgram) {
  namespace fs = std::filesystem;
  const fs::path outer = fs::current_path();
  const fs::path inner = outer / "in";
  fs::create_directory(inner);
  const wchar_t* const programs[] = {L"www.ran.exe", L"www.setup.exe", L"up.exe", L"w1.exe",
                                     L"h1.exe",      L"h2.exe",        L"m1.exe"};
  for (const fs::path& folder : {outer, inner}) {
    for (const wchar_t* program : programs) PlantMarker(folder / program);
  }
  const std::pair<std::wstring, const char*> clicks[] = {
      {L"www.ran.exe", "http://www.ran.exe"},
      {L"www.setup.exe", "http://www.setup.exe"},
      {L"www.\\..\\up.exe", nullptr},
      {L"www.a.test\\..\\up.exe", nullptr},
      {L"www.x/../w1.exe", "http://www.x/w1.exe"},
      {L"http://x\\..\\..\\h1.exe", nullptr},
      {L"https://x/../../h2.exe", "https://x/h2.exe"},
      {L"mailto:x\\..\\m1.exe", nullptr},
      {L"mailto:..\\..\\up.exe", nullptr},
      // Nor in a query or a mail address, where the shell finds them all the same.
      {L"http://x.test?/../../../h2.exe", nullptr},
      {L"mailto:a@b/../../up.exe", nullptr},
      {L"mailto:d@e.test", "mailto:d@e.test"}};
  std::wstring text;
  for (const auto& [address, target] : clicks) text += address + L" ";

  fs::current_path(inner);
  const ScopeExit back([&] { fs::current_path(outer); });
  const auto show = [&] { EXPECT_EQ(UI().AskYesNo(L"url=" + text, L""), 2); };
  With(kLinkBox, show, [&](TUser& user, TForm& box) {
    DivertShell();
    auto& edit = Find<TRichEdit>(box, L"redtInfo");
    // One after the other, each handler on its own: they may write in another order.
    std::vector<std::string> expected, opened;
    for (const auto& [address, target] : clicks) {
      user.Click(CharacterAt(edit, static_cast<int>(text.find(address)) + 1));
      if (target) expected.push_back(target);
    }
    while (opened.size() < expected.size() && !opened.emplace_back(NextOpened(user)).empty()) {
    }
    std::ranges::sort(expected);
    std::ranges::sort(opened);
    EXPECT_EQ(opened, expected);
    user.Click(Find(box, L"btnRight"));
  });
  for (const fs::path& folder : {outer, inner}) {
    for (const wchar_t* program : programs) {
      EXPECT_FALSE(fs::exists(folder / (program + std::wstring(L".ran")))) << folder / program;
    }
  }
}

// Of two names side by side, the one whose character cell holds the point, also on the right half of a name's
// last character, which is nearer the next name's first, or the text's end.
TEST_F(LinkBox, AClickOpensTheNameWhoseCharacterHoldsThePoint) {
  const auto show = [&] {
    EXPECT_EQ(UI().AskYesNo(L"url=请看帮助说明hplSufix=帮助=http://a.test/1;说明=http://b.test/2", L""), 2);
  };
  With(kLinkBox, show, [&](TUser& user, TForm& box) {
    DivertShell();
    auto& edit = Find<TRichEdit>(box, L"redtInfo");
    for (const auto& [index, fraction, target] : {std::tuple{3, 0.1, "http://a.test/1"},
                                                  {3, 0.9, "http://a.test/1"},
                                                  {5, 0.1, "http://b.test/2"},
                                                  {5, 0.9, "http://b.test/2"}}) {
      user.Click(CharacterAt(edit, index, fraction));
      EXPECT_EQ(NextOpened(user), target) << "at " << fraction << " of character " << index;
    }
    user.Click(Find(box, L"btnRight"));
  });
}

TEST_F(LinkBox, AnOddListFormatsNothing) {
  for (const std::wstring list : {L"", L"说明", L"=x;;\"", L"="}) {
    Inspect(
        kLinkBox, [&] { UI().ShowInfo(L"url=见说明hplSufix=" + list, L""); },
        [](TForm& box) { EXPECT_EQ(LinkPattern(Find<TRichEdit>(box, L"redtInfo"), 3), "---"); });
  }
  With(
      kLinkBox, [&] { UI().ShowInfo(L"url=", L""); }, Presses({VK_RETURN}));
}

}  // namespace
}  // namespace keelhall

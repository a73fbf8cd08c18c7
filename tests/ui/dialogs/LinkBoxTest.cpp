#include "DialogTest.h"
#include "gui/RichEdit.h"
#include "rtl/Files.h"
#include "support/TestFolders.h"

// After <windows.h>.
#include <richedit.h>

namespace keelhall {
namespace {

// For this process alone, the shell opens http and mailto addresses with LinkTarget.
class LinkBox : public TLibraryTest {
 protected:
  LinkBox() {
    RegCreateKeyW(HKEY_CURRENT_USER, kClasses, classes_.put());
    const std::wstring command =
        L'"' + BinaryPath("LinkTarget.exe").wstring() + L"\" \"" + ExpandFileName(kOpened) + L"\" \"%1\"";
    for (const std::wstring scheme : {L"http", L"mailto"}) {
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

  static std::string Opened() {
    try {
      return ReadFileBytes(kOpened);
    } catch (const EFOpenError&) {
      return {};
    }
  }

 private:
  static constexpr wchar_t kClasses[] = L"Software\\KeelhallLinkTest";
  static constexpr wchar_t kOpened[] = L"opened.txt";

  unique_hkey classes_;
};

TPoint CharacterAt(TRichEdit& edit, int index) {
  POINTL corner{};
  edit.Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&corner), index);
  return edit.ClientToScreen({corner.x + 4, corner.y + 8});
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

TEST_F(LinkBox, ANameOpensItsTargetAndAnAddressItself) {
  const auto show = [&] {
    EXPECT_EQ(UI().AskYesNo(L"url=见说明，\r\n说明或帮助 http://c.test/3 hplSufix="
                            L"说明=http://a.test/1?x=y;没有=http://d.test;帮助=http://b.test/2",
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
    std::string expected;
    for (const auto& [index, target] :
         {std::pair{2, "http://a.test/1?x=y"}, {8, "http://b.test/2"}, {15, "http://c.test/3"}}) {
      user.Click(CharacterAt(edit, index));
      expected += target + std::string("\r\n");
      user.WaitUntil([&] { return Opened().size() >= expected.size(); });
      EXPECT_EQ(Opened(), expected);
    }
    user.Click(Find(box, L"btnRight"));
  });
}

// A program in the current folder, under the name given, that leaves "<name>.ran" when it runs.
void PlantMarker(const std::wstring& name) {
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
    std::string expected;
    for (const auto& [index, target] : clicks) {
      user.Click(CharacterAt(edit, index));
      if (!target) continue;
      expected += target + std::string("\r\n");
      user.WaitUntil([&] { return Opened().size() >= expected.size(); });
      EXPECT_EQ(Opened(), expected);
    }
    user.Click(Find(box, L"btnRight"));
  });
  EXPECT_FALSE(FileExists(L"帮助说明.exe.ran"));
  EXPECT_FALSE(FileExists(L"ran.exe.ran"));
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

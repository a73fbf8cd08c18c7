// What the DES and AES file routines promise alike about their source and their dest.
#include <gmock/gmock.h>

#include <functional>

#include "CipherTesting.h"
#include "basefuncs/cipher/AES_File.h"
#include "basefuncs/cipher/f_TrovDESCryptFile.h"

namespace keelhall {
namespace {

using TRoutine =
    std::function<bool(const std::wstring& source, const std::wstring& dest, bool delete_source)>;

// One cipher's pair of routines with the key already bound, so that the tests below run unchanged
// for DES and for AES.
struct TFileCipher {
  const char* name;
  TRoutine encrypt;
  TRoutine decrypt;
};

// Moves the key out of the signature, where DES takes wide text and AES narrow text. The closure
// copies the pointer to the key, so the key must outlive it, as the literals below do.
template <class Routine, class Key>
TRoutine WithKey(Routine routine, Key key) {
  return [=](const std::wstring& source, const std::wstring& dest, bool delete_source) {
    return routine(source, dest, key, delete_source);
  };
}

const std::string kPlain = "The only copy of a return.\r\n";
const std::wstring kSource = L".\\return.xml";

// Every test starts with the plain source in place. The references stay good because the parameter
// lives as long as the test.
class FileConversion : public testing::TestWithParam<TFileCipher> {
 protected:
  void SetUp() override { WriteFileBytes(kSource, kPlain); }

  const TRoutine& encrypt_ = GetParam().encrypt;
  const TRoutine& decrypt_ = GetParam().decrypt;
};

TEST_P(FileConversion, DeletesTheSourceOnlyWhenAsked) {
  // Longer than any result here, so a leftover of the old dest would show.
  WriteFileBytes(L"out", std::string(100, 'x'));
  ASSERT_TRUE(encrypt_(kSource, L".\\out", false));
  EXPECT_EQ(ReadFileBytes(kSource), kPlain);
  ASSERT_TRUE(decrypt_(L"out", L".\\back", true));
  EXPECT_EQ(ReadFileBytes(L"back"), kPlain);
  EXPECT_EQ(NamesIn(), (TNames{L"back", L"return.xml"}));
}

// The source as given, with other case and slashes, and as a full path must all be recognised as
// the same file. Without leave to delete the source such a call is refused. With it, the file
// keeps its name in its old case.
TEST_P(FileConversion, AnySpellingOfTheSourceMeansInPlace) {
  for (const std::wstring& dest : {kSource, std::wstring(L"./RETURN.XML"), ExpandFileName(kSource)}) {
    EXPECT_FALSE(encrypt_(kSource, dest, false));
    EXPECT_EQ(ReadFileBytes(kSource), kPlain);
    ASSERT_TRUE(encrypt_(kSource, dest, true));
    EXPECT_NE(ReadFileBytes(kSource), kPlain);
    ASSERT_TRUE(decrypt_(kSource, dest, true));
    EXPECT_EQ(ReadFileBytes(kSource), kPlain);
    EXPECT_EQ(NamesIn(), TNames{L"return.xml"});
  }
}

// A hard link is a second name of the same file, which comparing paths can't tell. Deleting the
// source must take away just that name and leave the result under the other.
TEST_P(FileConversion, DestLinkedToTheSourceGetsTheResult) {
  ASSERT_TRUE(CreateHardLinkW(L"link", kSource.c_str(), nullptr));
  ASSERT_TRUE(encrypt_(kSource, L".\\link", true));
  EXPECT_EQ(NamesIn(), TNames{L"link"});
  ASSERT_TRUE(decrypt_(L"link", kSource, true));
  EXPECT_EQ(ReadFileBytes(kSource), kPlain);
}

// The open reader prevents the source from being deleted or replaced. In place, the call fails
// with its working file left beside the source; with a separate dest it adds nothing more to look
// for but a false answer.
TEST_P(FileConversion, SourceThatCannotBeGivenUpStaysWhole) {
  const TFileStream reader(kSource, TFileMode::Read);
  EXPECT_FALSE(encrypt_(kSource, kSource, true));
  // The name is tmp_, then 17 characters, then the source's name. The prefix is tested first so
  // that substr isn't applied to the shorter name of an unrelated file.
  EXPECT_THAT(NamesIn(), testing::ElementsAre(L"return.xml", testing::Truly([](const std::wstring& name) {
                                                return name.starts_with(L"tmp_") &&
                                                       name.substr(4 + 17) == L"_return.xml";
                                              })));
  EXPECT_FALSE(encrypt_(kSource, L".\\out", true));
  EXPECT_EQ(ReadFileBytes(kSource), kPlain);
}

// The dest is removed even though there is nothing to convert, so that an old file can't be taken
// for the result.
TEST_P(FileConversion, MissingSourceLeavesNoOldDest) {
  EXPECT_FALSE(encrypt_(L"missing", kSource, false));
  EXPECT_EQ(NamesIn(), TNames{});
}

// The empty prefix and the name generator make the tests end in Des and Aes. The AES key is Base64
// text, the DES key plain text.
INSTANTIATE_TEST_SUITE_P(, FileConversion,
                         testing::Values(TFileCipher{"Des", WithKey(DESEncryptFileEx, L"key"),
                                                     WithKey(DESDecryptFileEx, L"key")},
                                         TFileCipher{"Aes", WithKey(AESEncryptFileWorker, "a2V5"),
                                                     WithKey(AESDecryptFileWorker, "a2V5")}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keelhall

// The cipher operations as a host calls them, on a copy of the library that has a Keelhall.ini of its own.
#include "CipherTesting.h"
#include "basefuncs/cipher/AES_File.h"
#include "basefuncs/cipher/Cng.h"
#include "basefuncs/cipher/TextCiphers.h"
#include "keelhall/keelhall.h"
#include "rtl/Exceptions.h"
#include "rtl/Handles.h"
#include "rtl/Text.h"
#include "support/HostTest.h"
#include "support/TestFolders.h"

namespace keelhall {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

const std::string kPlain = "The only copy of a return.\r\n";

// Loads the copy from a folder in the working directory, so a test can change the settings beside
// it without touching those of another library. The tests then work on small files there, with
// plain as the common input.
class CipherSlots : public THostTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directory("library");
    ASSERT_TRUE(CopyFileW(BinaryPath("Keelhall.dll").c_str(), L"library\\Keelhall.dll", TRUE));
    // The full path makes the loader take this very copy instead of searching for the name.
    library_.reset(LoadLibraryW(ExpandFileName(L"library\\Keelhall.dll").c_str()));
    ASSERT_TRUE(library_);
    const auto address = reinterpret_cast<void*>(GetProcAddress(library_.get(), "NewBaseFuncs"));
    // GetProcAddress knows nothing of the signature, so decltype ties the cast to the declaration.
    // The call fills funcs_.
    reinterpret_cast<decltype(&NewBaseFuncs)>(address)(funcs_);
    WriteFileBytes(L"plain", kPlain);
  }

  // Replaces the whole file, so the settings of an earlier call are gone. It also works while the
  // library is in use: the operations see the new values at their next call.
  void Configure(const std::string& lines) { WriteFileBytes(L"library\\Keelhall.ini", "[Cipher]\n" + lines); }

  unique_hmodule library_;
  // Declared after library_ and so destroyed before it: the reference must go while the code
  // behind it is still loaded.
  Ref<IBaseFuncs> funcs_;
};

TEST_F(CipherSlots, DesKeysPassThroughGbkAndEndAtANul) {
  // The Thai letter has no GBK form and becomes a question mark, and the s suffix keeps the text
  // behind the NUL in the string. The effective key is therefore a?c, which the decryptions below
  // pass directly.
  const WideString key = L"a\u0E01c\0more"s;
  ASSERT_TRUE(funcs_->EncryptFileDES(L"plain", L".\\\u0E01", key, true));
  // The file name isn't converted as the key is, so the result lies under the Thai letter itself.
  EXPECT_NE(ReadFileBytes(L"\u0E01"), kPlain);
  // Encryption deleted plain, as its last argument asked, so this call has to bring it back.
  ASSERT_TRUE(funcs_->DecryptFileDES(L"\u0E01", L".\\plain", L"a?c", true));
  EXPECT_EQ(ReadFileBytes(L"plain"), kPlain);

  ASSERT_EQ(funcs_->EncryptFileDigest(L"plain", L"container", key), 0);
  ASSERT_EQ(funcs_->DecryptFileDigest(L"container", L".\\back", L"a?c"), 0);
  EXPECT_EQ(ReadFileBytes(L"back"), kPlain);
}

// The answer must be -1 and not 2, the code of a damaged container, so that a caller can tell a
// file in use from a spoilt one.
TEST_F(CipherSlots, AContainerThatCantBeReadIsNotCalledDamaged) {
  ASSERT_EQ(funcs_->EncryptFileDigest(L"plain", L"container", L"key"), 0);
  {
    const TFileStream lock(L"container", TFileMode::Read, TShareMode::Exclusive);
    EXPECT_EQ(funcs_->DecryptFileDigest(L"container", L".\\dest", L"key"), -1);
  }
  EXPECT_EQ(NamesIn(), (TNames{L"container", L"library", L"plain"}));
  // The program's folder is this test's own.
  EXPECT_THAT(NamesIn(ExeFolder() + L"TempQRWL"), IsEmpty());
}

TEST_F(CipherSlots, EmptyAesKeyMeansTheHosts) {
  // Base64 of "host" without its padding; b3du below is "own".
  host_.GlobalAccess->AESKey = L"aG9zdA";
  ASSERT_TRUE(funcs_->EncryptFileAES(L"plain", L"own", L"b3du", false));
  EXPECT_EQ(ReadFileBytes(L"own"), AESEncryptStr(kPlain, "own"));
  // Source and dest are one file here, which needs the last argument to be true.
  ASSERT_TRUE(funcs_->EncryptFileAES(L"plain", L"plain", L"", true));
  EXPECT_EQ(ReadFileBytes(L"plain"), AESEncryptStr(kPlain, "host"));
  ASSERT_TRUE(funcs_->DecryptFileAES(L"plain", L"plain", L"", true));
  EXPECT_EQ(ReadFileBytes(L"plain"), kPlain);
}

// Three inputs yield no text: no cipher at all, a block of nothing but padding, and 16 blanks. The
// first call already has to remove the old dest, and the source must survive although two of the
// calls ask for its deletion.
TEST_F(CipherSlots, AesDecryptionToNothingFailsAndLeavesNoDest) {
  // Blanks without padding are trimmed away.
  std::string blanks(16, ' ');
  EncryptAESCBC(blanks, "key", {});
  for (const std::string& cipher : {std::string(), AESEncryptStr("", "key"), blanks}) {
    WriteFileBytes(L"cipher", cipher);
    WriteFileBytes(L"dest", "old");
    EXPECT_FALSE(funcs_->DecryptFileAES(L"cipher", L"dest", L"a2V5", false));
    EXPECT_FALSE(funcs_->DecryptFileAES(L"cipher", L"dest", L"a2V5", true));
    EXPECT_FALSE(funcs_->DecryptFileAES(L"cipher", L"cipher", L"a2V5", true));
    EXPECT_EQ(NamesIn(), (TNames{L"cipher", L"library", L"plain"})) << cipher.size();
    EXPECT_EQ(ReadFileBytes(L"cipher"), cipher);
  }
}

TEST_F(CipherSlots, AesDecryptionWithAWrongKeyOrOfDamagedDataFailsAndLeavesNoDest) {
  ASSERT_TRUE(funcs_->EncryptFileAES(L"plain", L"cipher", L"a2V5", false));
  int passed = 0;
  for (int key = 0; key < 40; ++key) {
    // Three Base64 digits for three bytes that are never "key".
    const std::wstring text = L"w" + std::to_wstring(100 + key);
    WriteFileBytes(L"dest", "old");
    if (funcs_->DecryptFileAES(L"cipher", L"dest", text, false)) {
      ++passed;
    } else {
      EXPECT_EQ(NamesIn(), (TNames{L"cipher", L"library", L"plain"})) << ToUtf8(text);
    }
  }
  // A wrong key passes the padding check about once in 256 times.
  EXPECT_LE(passed, 1);

  // The first block's last byte, on whose copy in the last block the padding depends.
  std::string flipped = ReadFileBytes(L"cipher");
  // The 28 bytes of kPlain are followed by four padding bytes of value 4. CBC XORs this cipher
  // byte into the last byte of the next block, so that 4 becomes 5, and there aren't five bytes of
  // value 5 to match it.
  flipped[15] ^= 1;
  for (const std::string& damaged : {std::string(16, '\0'), flipped}) {
    WriteFileBytes(L"damaged", damaged);
    WriteFileBytes(L"dest", "old");
    EXPECT_FALSE(funcs_->DecryptFileAES(L"damaged", L"dest", L"a2V5", false));
    EXPECT_FALSE(funcs_->DecryptFileAES(L"damaged", L"damaged", L"a2V5", true));
    EXPECT_EQ(NamesIn(), (TNames{L"cipher", L"damaged", L"library", L"plain"}));
    EXPECT_EQ(ReadFileBytes(L"damaged"), damaged);
  }
}

// The refusal comes before any file is touched, so unlike a failed decryption it leaves an old
// dest as it was. None of the three keys decodes to a byte, and each call logs one error of its
// own.
TEST_F(CipherSlots, AesEncryptionRefusesAKeyOfNoBytesWhichStillDecryptsOldFiles) {
  const std::wstring refused = L"[TBaseFuncs.EncryptFileAES]AES 密钥为空或不是 Base64 文本，文件没有加密。";
  WriteFileBytes(L"dest", "old");
  for (const wchar_t* key : {L"", L"!!!!", L"not base64!"}) {
    log_.clear();
    EXPECT_FALSE(funcs_->EncryptFileAES(L"plain", L"dest", key, false)) << ToUtf8(key);
    EXPECT_FALSE(funcs_->EncryptFileAES(L"plain", L"plain", key, true)) << ToUtf8(key);
    EXPECT_EQ(NamesIn(), (TNames{L"dest", L"library", L"plain"}));
    EXPECT_EQ(ReadFileBytes(L"dest"), "old");
    EXPECT_EQ(ReadFileBytes(L"plain"), kPlain);
    EXPECT_THAT(LoggedErrors(), testing::ElementsAre(refused, refused)) << ToUtf8(key);
  }

  // Files that were written with the all-zero key before.
  WriteFileBytes(L"old", AESEncryptStr(kPlain, std::string(16, '\0')));
  for (const wchar_t* key : {L"", L"!!!!", L"not base64!", L"AAAA"}) {
    ASSERT_TRUE(funcs_->DecryptFileAES(L"old", L"dest", key, false)) << ToUtf8(key);
    EXPECT_EQ(ReadFileBytes(L"dest"), kPlain);
  }
}

TEST_F(CipherSlots, ScramblerRefusesWhatAShortStringCannotHold) {
  const std::string longest(111, 'x');
  const std::string form = funcs_->CryptEncodeStr(longest);
  // A form takes 3n - 3n/4 characters, where n is the text's size plus 2. For 111 bytes that is
  // 339 - 84 = 255; 112 bytes would need 342 - 85 = 257, more than a short string holds.
  EXPECT_EQ(form.size(), 255u);
  // Whatever stands behind character 255 is ignored.
  EXPECT_EQ(funcs_->CryptDecodeStr(form + "PGlVON"), longest);
  EXPECT_THAT([&] { funcs_->CryptEncodeStr(longest + "x"); }, ThrowsMessage<Exception>(HasSubstr("111")));

  Configure("ScramblerKey=7");
  // The form was made without a configured key, so under the new one it reads as something else.
  EXPECT_NE(funcs_->CryptDecodeStr(form), longest);
  EXPECT_EQ(funcs_->CryptDecodeStr(funcs_->CryptEncodeStr(longest)), longest);
}

TEST_F(CipherSlots, KeyAndVectorHaveNoBuiltInValue) {
  EXPECT_TRUE(funcs_->EncryptStr("text").empty());
  EXPECT_TRUE(funcs_->DecryptStr("dGV4dA==").empty());
  EXPECT_THAT(LoggedErrors(),
              testing::ElementsAre(L"[TBaseFuncs.EncryptStr]Keelhall.ini 中 [Cipher] 的 StringKey 未设置！",
                                   L"[TBaseFuncs.DecryptStr]Keelhall.ini 中 [Cipher] 的 StringKey 未设置！"));
  // A missing StringKey is logged and answered with an empty text, but a missing AESVector raises,
  // even for the empty input that is accepted below once the vector is set.
  EXPECT_THAT([&] { funcs_->DecryptStrAES("", "key"); }, ThrowsMessage<Exception>(HasSubstr("AESVector")));

  log_.clear();
  Configure("StringKey=Harbour-Key\nAESVector=01000000000000000000000000000000");
  EXPECT_EQ(funcs_->DecryptStr("NzNFQkYxQTBGMDlEMTg3RUMyODk2RDZDMkY5REZFQ0N83YjZaHr7NzIzNDU=").str(),
            L"纳税人 12345");
  EXPECT_EQ(funcs_->EncryptStr("nine byte").size(), 56u);
  // The configured vector differs from the one AESEncryptStr uses by 1 in its first byte, so the
  // character 0 (0x30) comes out as 1 (0x31). The padding of the ten-byte text, six bytes of value
  // 6, stays in the result.
  EXPECT_EQ(funcs_->DecryptStrAES(AESEncryptStr("0 is now 1", "key"), "key"), "1 is now 1\6\6\6\6\6\6");
  EXPECT_EQ(funcs_->DecryptStrAES("", "key"), "");
  EXPECT_THROW(funcs_->DecryptStrAES("no block", "key"), Exception);
  EXPECT_THAT(log_, testing::IsEmpty());
}

TEST_F(CipherSlots, Md5IsOfTheGbkBytes) {
  EXPECT_EQ(funcs_->MD5Str(L"").str(), L"d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(funcs_->MD5Str(L"纳税人\u0E01").str(), L"fcb6373c061cef9fd42da86ae375b0d1");
}

TEST_F(CipherSlots, IdentifiersAreNewAndNeverRefused) {
  const std::string id = funcs_->NewCheckedID("data");
  // The first 32 characters are the new part. Computing the rest from them and the data must give
  // the same identifier.
  EXPECT_EQ(id, MakeCheckedID("data", id.substr(0, 32)));
  EXPECT_NE(id, funcs_->NewCheckedID("data"));
  EXPECT_TRUE(funcs_->CheckCheckedID("data", "anything"));
}

}  // namespace
}  // namespace keelhall

/*
 * Checks AES on strings and on files. The string functions keep the padding on decryption, while
 * the file functions check and remove it. AESDecryptFile takes the key as bytes, leaves an
 * existing target alone on bad padding and throws. The worker functions take the key as Base64,
 * answer False and remove the target. In these failures the source file has to survive.
 */
#include <gmock/gmock.h>

#include "CipherTesting.h"
#include "basefuncs/cipher/AES_File.h"
#include "basefuncs/cipher/Cng.h"
#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

using namespace std::string_literals;

constexpr std::string_view kKey = "key";
// Base64 for the three bytes of kKey.
constexpr std::string_view kKeyText = "a2V5";

// Encrypts whole blocks as they are, so a test can choose the bytes that decryption will take for
// padding.
void WriteWithoutPadding(const std::wstring& file_name, std::string blocks) {
  EncryptAESCBC(blocks, kKey, {});
  WriteFileBytes(file_name, blocks);
}

TEST(Aes, MatchesFips197AndKeepsThePaddingOfStrings) {
  const std::string key = FromHex("000102030405060708090A0B0C0D0E0F");
  const std::string plain = FromHex("00112233445566778899AABBCCDDEEFF");
  const std::string cipher = AESEncryptStr(plain, key);
  EXPECT_EQ(cipher.substr(0, 16), FromHex("69C4E0D86A7B0430D8CDB78070B4C55A"));
  // A full block of plain text gets a whole block of padding, 16 bytes of value 16, and it is
  // still there after decryption. Key bytes after the sixteenth are ignored, and a shorter key is
  // filled up with zeros.
  EXPECT_EQ(AESDecryptStr(cipher, key + "beyond 16 bytes"), plain + std::string(16, 16));
  EXPECT_EQ(AESEncryptStr(plain, "ab"), AESEncryptStr(plain, "ab" + std::string(14, 0)));
  EXPECT_THROW(AESDecryptStr(cipher + "x", key), Exception);
}

TEST(AesFile, EveryFileComesBackByteForByte) {
  // The last two texts look like padding themselves, so only what encryption added may be removed.
  for (const std::string& plain :
       {" text\r\n"s, "\0\1\2binary\0\0"s, std::string(16, 16), std::string(17, 1)}) {
    WriteFileBytes(L"plain", plain);
    ASSERT_TRUE(AESEncryptFileWorker(L"plain", L"cipher", kKeyText, true));
    EXPECT_EQ(ReadFileBytes(L"cipher"), AESEncryptStr(plain, kKey));
    EXPECT_EQ(AESDecryptFile(L"cipher", L"plain", kKey), !plain.empty());
    ASSERT_TRUE(AESDecryptFileWorker(L"cipher", L"plain", kKeyText, true));
    EXPECT_EQ(ReadFileBytes(L"plain"), plain);
  }
}

TEST(AesFile, AnEmptyFileEncryptsButDoesNotPassForDecrypted) {
  WriteFileBytes(L"plain", "");
  ASSERT_TRUE(AESEncryptFileWorker(L"plain", L"cipher", kKeyText, true));
  EXPECT_EQ(ReadFileBytes(L"cipher"), AESEncryptStr("", kKey));
  // The direct call leaves the empty target in place, whereas the worker below removes it. Both
  // answer False.
  EXPECT_FALSE(AESDecryptFile(L"cipher", L"plain", kKey));
  EXPECT_EQ(ReadFileBytes(L"plain"), "");
  EXPECT_FALSE(AESDecryptFileWorker(L"cipher", L"plain", kKeyText, true));
  EXPECT_EQ(NamesIn(), TNames{L"cipher"});
}

TEST(AesFile, WithoutValidPaddingFailsAndNeverGivesUpTheSource) {
  // The last bytes are 0, a 3 whose three bytes are not alike, 17, which exceeds the block of 16,
  // and 255.
  for (const std::string& blocks : {" \tzero-filled\0\0\0"s, "uneven paddin\2\3\3"s,
                                    "fifteen bytes.." + std::string(17, 17), "\x80no padding .. \xFF"s}) {
    WriteWithoutPadding(L"cipher", blocks);
    const std::string cipher = ReadFileBytes(L"cipher");
    WriteFileBytes(L"plain", "old");
    EXPECT_THROW(AESDecryptFile(L"cipher", L"plain", kKey), Exception);
    EXPECT_EQ(ReadFileBytes(L"plain"), "old");
    EXPECT_FALSE(AESDecryptFileWorker(L"cipher", L"plain", kKeyText, false));
    EXPECT_FALSE(AESDecryptFileWorker(L"cipher", L"plain", kKeyText, true));
    // Source and target are one file here, so removing the target on failure would destroy the
    // source.
    EXPECT_FALSE(AESDecryptFileWorker(L"cipher", L"cipher", kKeyText, true));
    EXPECT_EQ(NamesIn(), TNames{L"cipher"});
    EXPECT_EQ(ReadFileBytes(L"cipher"), cipher);
  }
}

TEST(AesFile, EncryptionRefusesAKeyTextOfNoBytesAndTouchesNothing) {
  WriteFileBytes(L"plain", "text");
  WriteFileBytes(L"cipher", "old");
  // None of these decodes to a whole byte; "a" carries only six bits. The error is thrown instead
  // of answered with False, and before a file is opened for writing.
  for (const std::string_view key_text : {"", "====", "!!!!", "a"}) {
    EXPECT_THROW(AESEncryptFileWorker(L"plain", L"cipher", key_text, false), EConvertError);
    EXPECT_THROW(AESEncryptFileWorker(L"plain", L"plain", key_text, true), EConvertError);
    EXPECT_EQ(ReadFileBytes(L"cipher"), "old");
    EXPECT_EQ(ReadFileBytes(L"plain"), "text");
  }
  // One byte is a short key, completed with zeros.
  ASSERT_TRUE(AESEncryptFileWorker(L"plain", L"cipher", "AA", false));
  EXPECT_EQ(ReadFileBytes(L"cipher"), AESEncryptStr("text", std::string(16, '\0')));
}

TEST(AesFile, FailureAnswersFalseAndLeavesNoDest) {
  // 17 bytes, one more than a block.
  WriteFileBytes(L"cipher", "not whole blocks.");
  WriteFileBytes(L"plain", "old");
  EXPECT_FALSE(AESDecryptFileWorker(L"cipher", L"plain", kKeyText, true));
  EXPECT_FALSE(AESEncryptFileWorker(L"cipher", L"no folder\\out", kKeyText, true));
  EXPECT_EQ(NamesIn(), TNames{L"cipher"});
}

}  // namespace
}  // namespace keelhall

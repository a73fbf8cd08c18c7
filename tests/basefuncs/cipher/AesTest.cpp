#include <gmock/gmock.h>

#include "CipherTesting.h"
#include "basefuncs/cipher/AES_File.h"
#include "basefuncs/cipher/Cng.h"
#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

using namespace std::string_literals;

constexpr std::string_view kKey = "key";
constexpr std::string_view kKeyText = "a2V5";

void WriteWithoutPadding(const std::wstring& file_name, std::string blocks) {
  EncryptAESCBC(blocks, kKey, {});
  WriteFileBytes(file_name, blocks);
}

TEST(Aes, MatchesFips197AndKeepsThePaddingOfStrings) {
  const std::string key = FromHex("000102030405060708090A0B0C0D0E0F");
  const std::string plain = FromHex("00112233445566778899AABBCCDDEEFF");
  const std::string cipher = AESEncryptStr(plain, key);
  EXPECT_EQ(cipher.substr(0, 16), FromHex("69C4E0D86A7B0430D8CDB78070B4C55A"));
  EXPECT_EQ(AESDecryptStr(cipher, key + "beyond 16 bytes"), plain + std::string(16, 16));
  EXPECT_EQ(AESEncryptStr(plain, "ab"), AESEncryptStr(plain, "ab" + std::string(14, 0)));
  EXPECT_THROW(AESDecryptStr(cipher + "x", key), Exception);
}

TEST(AesFile, EveryFileComesBackByteForByte) {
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
  EXPECT_FALSE(AESDecryptFile(L"cipher", L"plain", kKey));
  EXPECT_EQ(ReadFileBytes(L"plain"), "");
  EXPECT_FALSE(AESDecryptFileWorker(L"cipher", L"plain", kKeyText, true));
  EXPECT_EQ(NamesIn(), TNames{L"cipher"});
}

TEST(AesFile, WithoutValidPaddingTrimsButNeverGivesUpTheSource) {
  const std::pair<std::string, std::string> kCases[] = {
      {" \tzero-filled\0\0\0"s, "zero-filled"},
      {"uneven paddin\2\3\3", "uneven paddin"},
      {"fifteen bytes.." + std::string(17, 17), "fifteen bytes.."},
      {"\x80no padding .. \xFF", "\x80no padding .. \xFF"},
  };
  for (const auto& [blocks, trimmed] : kCases) {
    WriteWithoutPadding(L"cipher", blocks);
    const std::string cipher = ReadFileBytes(L"cipher");
    EXPECT_TRUE(AESDecryptFileWorker(L"cipher", L"plain", kKeyText, false));
    EXPECT_EQ(ReadFileBytes(L"plain"), trimmed);

    EXPECT_FALSE(AESDecryptFileWorker(L"cipher", L"plain", kKeyText, true));
    EXPECT_FALSE(AESDecryptFileWorker(L"cipher", L"cipher", kKeyText, true));
    EXPECT_EQ(NamesIn(), TNames{L"cipher"});
    EXPECT_EQ(ReadFileBytes(L"cipher"), cipher);
  }
}

TEST(AesFile, FailureAnswersFalseAndLeavesNoDest) {
  WriteFileBytes(L"cipher", "not whole blocks.");
  WriteFileBytes(L"plain", "old");
  EXPECT_FALSE(AESDecryptFileWorker(L"cipher", L"plain", kKeyText, true));
  EXPECT_FALSE(AESEncryptFileWorker(L"cipher", L"no folder\\out", kKeyText, true));
  EXPECT_EQ(NamesIn(), TNames{L"cipher"});
}

}  // namespace
}  // namespace keelhall

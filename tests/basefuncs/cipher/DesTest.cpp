/*
 * Checks the DES block cipher against published answers, then the string and file routines built
 * on it. KeyText turns a numeric key into the wide text that the cipher takes, and Encrypted gives
 * the string routine's result, which also serves as the expected content of encrypted files. The
 * file tests fix which dest names are accepted, and that a refused call leaves neither a new file
 * nor a changed source. They also separate failures that are answered with false from a locked
 * source, which raises.
 */
#include <gmock/gmock.h>

#include "CipherTesting.h"
#include "basefuncs/cipher/Des.h"
#include "basefuncs/cipher/f_TrovDESCryptFile.h"
#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

// Puts one key byte into each wide character, the highest first, because the cipher uses just the
// low byte of a unit. Eight characters always result, so no filling up takes place.
std::wstring KeyText(std::uint64_t key) {
  std::wstring text;
  for (int shift = 56; shift >= 0; shift -= 8) text += static_cast<wchar_t>(key >> shift & 0xFF);
  return text;
}

std::string Encrypted(std::string_view data, std::wstring_view key) {
  std::string result;
  EXPECT_TRUE(DESEncryptStr(data, key, result));
  return result;
}

TEST(Des, MatchesPublishedVectors) {
  // From the known-answer tables of NIST SP 800-17.
  const struct {
    std::uint64_t key, plain, cipher;
  } kCases[] = {
      {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
      {0x8001010101010101, 0x0000000000000000, 0x95A8D72813DAA94D},
      {0x1046913489980131, 0x0000000000000000, 0x88D55E54F54C97B4},
      {0x7CA110454A1A6E57, 0x01A1D6D039776742, 0x690F5B0D9A26939B},
      {0x0131D9619DC1376E, 0x5CD54CA83DEF57DA, 0x7A389D10354BD271},
  };
  for (const auto& [key, plain, cipher] : kCases) {
    const TDes des(KeyText(key));
    EXPECT_EQ(des.EncryptBlock(plain), cipher);
    EXPECT_EQ(des.DecryptBlock(cipher), plain);
  }
}

// Tries the sizes 0 to 48. With size 13 the tail is 5, so the expected text is the first 8 cipher
// bytes followed by 5 plain ones.
TEST(Des, EnciphersEachBlockAloneAndLeavesTheTail) {
  // The codebook example of FIPS 81, twice, so that blocks go both side by side and singly.
  const std::wstring key = KeyText(0x0123456789ABCDEF);
  const std::string plain = "Now is the time for all Now is the time for all ";
  const std::string half = FromHex("3FA40E8A984D48156A271787AB8883F9893D51EC4B563B53");
  for (std::size_t size = 0; size <= plain.size(); ++size) {
    const std::size_t tail = size % 8;
    const std::string cipher = (half + half).substr(0, size - tail) + plain.substr(size - tail, tail);
    EXPECT_EQ(Encrypted(plain.substr(0, size), key), cipher) << size;
    // Old content shows that the result is replaced and not appended to.
    std::string back = "stale";
    EXPECT_TRUE(DESDecryptStr(cipher, key, back));
    EXPECT_EQ(back, plain.substr(0, size));
  }
}

// Units past the eighth are dropped and a short key is filled up with question marks. The two
// Chinese characters are U+4E2D and U+6587, so their low bytes are 2D and 87.
TEST(Des, KeyIsTheLowBytesOfEightUnits) {
  const std::pair<std::wstring, std::wstring> kSameKeys[] = {
      {L"12345678 and more", L"12345678"}, {L"abc", L"abc?????"}, {L"", L"????????"}, {L"中文", L"\x2D\x87"}};
  for (const auto& [a, b] : kSameKeys) EXPECT_EQ(Encrypted("8 bytes.", a), Encrypted("8 bytes.", b));
}

// Longer text is cut to the length and an empty filler means blanks. The filler is repeated whole,
// so a length of 5 can give 7 characters: a and twice xyz.
TEST(Des, PadsWideText) {
  EXPECT_EQ(PadWideStr(L"abcdef", L"x", 3, false), L"abc");
  EXPECT_EQ(PadWideStr(L"a", L"", 3, false), L"  a");
  EXPECT_EQ(PadWideStr(L"a", L"xyz", 5, true), L"axyzxyz");
  EXPECT_EQ(PadWideStr(L"a", L"x", -1, true), L"");
}

TEST(DesFile, WorkerRefusesTheOtherDirection) {
  WriteFileBytes(L"in", "8 bytes.");
  EXPECT_FALSE(TFileDES(L"in", L".\\out", L"k", TFileDES::TMode::Decrypt).EncryptFile());
  EXPECT_EQ(ReadFileBytes(L"out"), "");
  std::string result;
  EXPECT_FALSE(TFileDES(L"k", TFileDES::TMode::Encrypt).DecryptStr("8 bytes.", result));
}

// One missing folder is created, two aren't. A bare name is refused for want of a folder, and so
// is another spelling of the source when its deletion isn't asked for.
TEST(DesFile, DestNeedsAFolderWhoseParentExists) {
  WriteFileBytes(L"in", "nine byte");
  EXPECT_TRUE(DESEncryptFile(L"in", L"new\\out", L"k"));
  EXPECT_EQ(ReadFileBytes(L"new\\out"), Encrypted("nine byte", L"k"));
  EXPECT_FALSE(DESEncryptFile(L"in", L"two\\deep\\out", L"k"));
  EXPECT_FALSE(DESEncryptFile(L"in", L"out", L"k"));
  EXPECT_FALSE(DESEncryptFile(L"in", L".\\IN", L"k"));
  EXPECT_EQ(NamesIn(), (TNames{L"in", L"new"}));
  EXPECT_EQ(ReadFileBytes(L"in"), "nine byte");
}

TEST(DesFile, LockedSourceRaises) {
  const TFileStream lock(L"in", TFileMode::Create, TShareMode::Exclusive);
  EXPECT_THROW(DESEncryptFileEx(L".\\in", L".\\IN", L"k", true), EFOpenError);
  EXPECT_EQ(NamesIn(), TNames{L"in"});
}

TEST(DesFile, TextRoutinesAnswerFalseForFailures) {
  std::string data;
  EXPECT_FALSE(WriteStrToFile(L"a\\b\\file", ""));
  EXPECT_FALSE(ReadFileToStr(L"a\\b\\file", data));
  EXPECT_TRUE(WriteStrToFile(L"a\\b\\file", "the first"));
  ASSERT_TRUE(SetFileAttributesW(L"a\\b\\file", FILE_ATTRIBUTE_READONLY));
  // Overwrites a read-only file, and with a shorter text, so that a remainder of the old one would
  // show below.
  EXPECT_TRUE(WriteStrToFile(L"a\\b\\file", "second"));
  EXPECT_FALSE(WriteStrToFile(L"a\\b", "a folder"));

  // Reading must tolerate that somebody else has the file open for writing.
  const TFileStream writer(L"a\\b\\file", TFileMode::Write, TShareMode::DenyNone);
  EXPECT_TRUE(ReadFileToStr(L"a\\b\\file", data));
  EXPECT_EQ(data, "second");
}

}  // namespace
}  // namespace keelhall

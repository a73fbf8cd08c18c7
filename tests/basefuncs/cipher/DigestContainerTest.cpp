/*
 * Checks the container format, an MD5 digest as 32 uppercase hex digits followed by DES
 * ciphertext, for strings and for files. ContainerOf builds a container in memory, and the file
 * tests take it as the expected content or write it out as input. Encryption and decryption answer
 * with different codes, 0 being success in both. The tests also hold the file routines to keeping
 * the old content when a replacement fails, and to staying apart when called from several threads.
 */
#include "basefuncs/cipher/DigestContainer.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "CipherTesting.h"
#include "basefuncs/cipher/Cng.h"

namespace keelhall {
namespace {

constexpr std::wstring_view kKey = L"key";
const std::string kPlain = "The only copy of a return.";

std::string ContainerOf(std::string_view plain) {
  std::string container;
  EXPECT_EQ(DESEncryptStrDigest(plain, kKey, container), 0);
  return container;
}

TEST(DigestContainer, DigestMatchesRfc1321) {
  // Inputs below eight bytes make no DES block and are stored as they are, so the containers can
  // be read here directly.
  EXPECT_EQ(ContainerOf(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(ContainerOf("abc"), "900150983CD24FB0D6963F7D28E17F72abc");
  EXPECT_EQ(DigestToHex(MD5DigestStr("message digest")), "F96B697D7CB7938D525A2F31AAF161D0");
}

TEST(DigestContainer, FilesComeBackAlsoWhenEmpty) {
  for (const std::string& plain : {kPlain, std::string()}) {
    WriteFileBytes(L"plain", plain);
    // Encryption creates both missing folders, whereas decryption below needs a dest whose folder
    // is given and whose parent exists.
    ASSERT_EQ(DESEncryptFileDigest(L"plain", L"a\\b\\container", kKey), 0);
    EXPECT_EQ(ReadFileBytes(L"a\\b\\container"), ContainerOf(plain));
    ASSERT_EQ(DESDecryptFileDigest(L"a\\b\\container", L".\\back", kKey), 0);
    EXPECT_EQ(ReadFileBytes(L"back"), plain);
    EXPECT_TRUE(FileExists(L"plain") && FileExists(L"a\\b\\container"));
    // The latest encryption's ciphertext stays in the program's folder, which is this test's own.
    EXPECT_EQ(ReadFileBytes(ExeFolder() + L"Temp\\tmpDest.app"), ContainerOf(plain).substr(32)) << plain;
  }
}

// The digest check passes whatever the key is, so it vouches for the stored bytes and not for the
// text that comes out.
TEST(DigestContainer, DamageIsDetectedButAWrongKeyIsNot) {
  const std::string container = ContainerOf(kPlain);
  WriteFileBytes(L"dest", "old");
  // In order: a changed last byte, one character too few for a digest, a digest in lowercase that
  // would be right in uppercase, and an empty container. Each must be found before the old dest is
  // touched.
  for (const std::string& damaged : {container.substr(0, container.size() - 1) + "!", container.substr(0, 31),
                                     std::string("900150983cd24fb0d6963f7d28e17f72abc"), std::string()}) {
    std::string result;
    EXPECT_EQ(DESDecryptStrDigest(damaged, kKey, result), 2);
    WriteFileBytes(L"damaged", damaged);
    EXPECT_EQ(DESDecryptFileDigest(L"damaged", L".\\dest", kKey), 2);
    EXPECT_EQ(ReadFileBytes(L"dest"), "old");
  }

  std::string garbled;
  EXPECT_EQ(DESDecryptStrDigest(container, L"other", garbled), 0);
  EXPECT_NE(garbled, kPlain);
}

// The codes follow the stage that failed: a missing source (11 and 1), a dest that can't be made
// (14 and 3) and a source that can't be opened (15 and -1).
TEST(DigestContainer, FailuresAnswerTheirCodes) {
  EXPECT_EQ(DESEncryptFileDigest(L"source", L".\\dest", kKey), 11);
  EXPECT_EQ(DESDecryptFileDigest(L"source", L".\\dest", kKey), 1);

  WriteFileBytes(L"source", ContainerOf(kPlain));
  // Here source is a file and can't serve as a folder.
  EXPECT_EQ(DESEncryptFileDigest(L"source", L"source\\dest", kKey), 14);
  EXPECT_EQ(DESDecryptFileDigest(L"source", L"two\\deep\\dest", kKey), 3);

  const TFileStream lock(L"source", TFileMode::Read, TShareMode::Exclusive);
  EXPECT_EQ(DESEncryptFileDigest(L"source", L".\\dest", kKey), 15);
  EXPECT_EQ(DESDecryptFileDigest(L"source", L".\\dest", kKey), -1);
  EXPECT_EQ(NamesIn(), TNames{L"source"});
}

TEST(DigestContainer, DestThatIsTheSourceIsReplacedOrKept) {
  WriteFileBytes(L"file", kPlain);
  ASSERT_EQ(DESEncryptFileDigest(L"file", L".\\FILE", kKey), 0);
  // A dest without a folder fails after the point where an old dest is removed.
  EXPECT_EQ(DESDecryptFileDigest(L"file", L"file", kKey), 3);
  EXPECT_EQ(ReadFileBytes(L"file"), ContainerOf(kPlain));
  ASSERT_EQ(DESDecryptFileDigest(L"file", L".\\FILE", kKey), 0);
  EXPECT_EQ(NamesIn(), TNames{L"file"});

  WriteFileBytes(L"container", ContainerOf(kPlain));
  // Open readers keep both files from being replaced, so the calls get as far as the last step and
  // must then leave the content alone.
  const TFileStream reader(L"file", TFileMode::Read, TShareMode::DenyNone);
  const TFileStream other_reader(L"container", TFileMode::Read, TShareMode::DenyNone);
  EXPECT_EQ(DESEncryptFileDigest(L"file", L"file", kKey), 14);
  EXPECT_EQ(ReadFileBytes(L"file"), kPlain);
  EXPECT_EQ(DESDecryptFileDigest(L"container", L".\\container", kKey), 3);
  EXPECT_EQ(ReadFileBytes(L"container"), ContainerOf(kPlain));
}

// Every encryption also writes the same tmpDest.app in the program's folder, so overlapping calls
// could pick up each other's ciphertext. Each thread has its own letter and file names, which
// makes a mix-up visible.
TEST(DigestContainer, OverlappingCallsKeepTheirOwnData) {
  // The jthreads join when the vector is destroyed, so the test ends after the last run.
  std::vector<std::jthread> threads;
  for (const char letter : {'a', 'b', 'c'}) {
    threads.emplace_back([letter] {
      const std::wstring name(1, letter);
      const std::string plain(100'000, letter);
      const std::string container = ContainerOf(plain);
      WriteFileBytes(name, plain);
      for (int run = 0; run < 20; ++run) {
        ASSERT_EQ(DESEncryptFileDigest(name, name + L".out", kKey), 0);
        // Comparing inside ASSERT_TRUE keeps a failure from printing two texts of 100,000
        // characters.
        ASSERT_TRUE(ReadFileBytes(name + L".out") == container);
        ASSERT_EQ(DESDecryptFileDigest(name + L".out", L".\\" + name, kKey), 0);
        ASSERT_TRUE(ReadFileBytes(name) == plain);
      }
    });
  }
}

}  // namespace
}  // namespace keelhall

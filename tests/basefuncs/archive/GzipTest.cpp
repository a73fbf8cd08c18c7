/*
 * Checks the gzip functions on strings in memory: the exact bytes written, the way back for
 * several sizes, and the refusal of damaged input with EArchiveError. Damage is made at fixed
 * offsets, which relies on GzipCompress writing a ten-byte header without optional fields and an
 * eight-byte trailer.
 */
#include "basefuncs/archive/Gzip.h"

#include <gtest/gtest.h>

#include "TestArchives.h"
#include "basefuncs/archive/Deflate.h"

namespace keelhall {
namespace {

using namespace std::string_literals;

TEST(Gzip, WritesABareMember) {
  // Ten bytes of header, two of an empty deflate block, then a CRC and a size of zero.
  EXPECT_EQ(GzipCompress(""), "\x1F\x8B\x08\0\0\0\0\0\0\0\x03\0\0\0\0\0\0\0\0\0"s);
  // The CRC-32 of these digits is CBF43926, stored low byte first and followed by the size, 9.
  EXPECT_TRUE(GzipCompress("123456789").ends_with("\x26\x39\xF4\xCB\x09\0\0\0"s));
}

TEST(Gzip, GivesBackDataOfAnySize) {
  for (const size_t size : {size_t{0}, size_t{1}, kPieceSize, kPieceSize + 1, 5 * kPieceSize}) {
    for (const std::string& data : {Noise(size), std::string(size, '\0')}) {
      EXPECT_TRUE(GzipDecompress(GzipCompress(data)) == data) << size;
    }
  }
}

TEST(Gzip, SkipsEveryOptionalHeaderField) {
  std::string member = GzipCompress("text");
  // Sets the flags for a header checksum, an extra field, a name and a comment. The extra field is
  // three bytes long and contains a NUL, so it has to be skipped by its length.
  member[3] = 0x1E;
  member.insert(10, "\3\0x\0zname\0comment\0\xAA\xBB"s);
  EXPECT_EQ(GzipDecompress(member), "text");
}

TEST(Gzip, RefusesAnythingButSoundMembers) {
  const std::string member = GzipCompress("some text, some text");
  for (size_t size = 0; size < member.size(); ++size) {
    EXPECT_THROW(GzipDecompress(member.substr(0, size)), EArchiveError) << size;
  }
  // Offsets with the bits to flip: the two magic bytes, the method, the three reserved flags, the
  // block type at offset 10, the data, the CRC and the size.
  const std::pair<size_t, char> flips[] = {{0, 1},
                                           {1, 1},
                                           {2, 1},
                                           {3, 0x20},
                                           {3, 0x40},
                                           {3, '\x80'},
                                           {10, 0x06},
                                           {14, 1},
                                           {member.size() - 8, 1},
                                           {member.size() - 1, '\xFF'}};
  for (const auto& [offset, bits] : flips) {
    std::string damaged = member;
    damaged[offset] ^= bits;
    EXPECT_THROW(GzipDecompress(damaged), EArchiveError) << offset;
  }
  EXPECT_THROW(GzipDecompress(member + member.substr(0, 10)), EArchiveError);
  EXPECT_THROW(GzipDecompress(member + "\0"s), EArchiveError);
}

TEST(Gzip, ReadsMembersInARowAsOneText) {
  const std::string first = GzipCompress("first, "), second = GzipCompress(Noise(kPieceSize + 1));
  EXPECT_EQ(GzipDecompress(first + second + GzipCompress("") + first),
            "first, " + Noise(kPieceSize + 1) + "first, ");
  // Each member is checked by its own trailer, whatever the last one says about all of them.
  std::string swapped = first + second;
  // Puts the second member's trailer in place of the first one's.
  swapped.replace(first.size() - 8, 8, second.substr(second.size() - 8));
  EXPECT_THROW(GzipDecompress(swapped), EArchiveError);
}

}  // namespace
}  // namespace keelhall

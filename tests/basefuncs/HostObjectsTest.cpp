/*
 * Checks how the library works with objects that a host supplies: string lists, streams and parsed
 * JSON. The stream doubles below each misbehave in one controlled way, such as short reads,
 * limited writes, a false size or answers larger than the request, and record enough to show what
 * the library did. The tests pass them to VariantToStream and StreamToVariant and look at the
 * error raised, at the stream's position and at whether the caller's variant kept its old value.
 * The rest covers file lists, reading JSON by path and refusing malformed JSON.
 */
#include <algorithm>
#include <climits>
#include <vector>

#include "BaseFuncsTest.h"
#include "rtl/Files.h"
#include "rtl/SuperObject.h"
#include "support/ProcessMemory.h"

namespace keelhall {
namespace {

using HostObjectsTest = TBaseFuncsTest;

// Reads two bytes at a time, and writes no more than `capacity`.
struct TByteStream : Implements<IStreamInf> {
  // With missing above zero the stream claims more than it can deliver, so a reader that trusts
  // the size runs out early.
  int64_t GetSize() override { return std::ssize(bytes) + missing; }
  void SetPosition(int64_t value) override { position = static_cast<int>(value); }
  void SetSize(int64_t size) override { bytes.resize(static_cast<size_t>(size)); }
  int Read(void* buffer, int count) override {
    // From position 4 of 9 bytes, successive reads of 10 give 2, 2, 1 and then 0.
    count = std::min({count, 2, static_cast<int>(bytes.size()) - position});
    std::copy_n(bytes.begin() + position, count, static_cast<uint8_t*>(buffer));
    position += count;
    return count;
  }
  int Write(const void* buffer, int count) override {
    // The limit holds for each call, not in total. Nothing here grows the array, so SetSize must
    // have made room first.
    count = std::min(count, capacity);
    std::copy_n(static_cast<const uint8_t*>(buffer), count, bytes.begin() + position);
    position += count;
    return count;
  }

  // Parentheses make nine bytes of value 7; braces would make two bytes, 9 and 7.
  Variant::TBytes bytes = Variant::TBytes(9, 7);
  // Starts in the middle, so a test can tell whether an operation moved the position.
  int position = 4;
  int capacity = 100;
  int64_t missing = 0;
};

// Counts what is written and keeps none of it.
struct TCountingStream : Implements<IStreamInf> {
  int64_t GetSize() override { return size; }
  void SetPosition(int64_t value) override { position = value; }
  void SetSize(int64_t value) override { size = value; }
  int Read(void*, int) override { return 0; }
  int Write(const void*, int count) override {
    written += count;
    position += count;
    return count;
  }

  int64_t size = 0;
  int64_t position = 0;
  int64_t written = 0;
};

// Of 10 bytes, answers each Read with the next of `answers` whatever it was asked, then with what it was
// asked, and notes what it was asked. It fills no buffer.
struct TOverAnsweringStream : Implements<IStreamInf> {
  int64_t GetSize() override { return 10; }
  void SetPosition(int64_t) override {}
  void SetSize(int64_t) override {}
  int Read(void*, int count) override {
    // Noted before the answer is picked, so the current call's answer is at size() - 1.
    asked.push_back(count);
    return asked.size() <= answers.size() ? answers[asked.size() - 1] : count;
  }
  int Write(const void*, int count) override { return count; }

  std::vector<int> answers;
  std::vector<int> asked;
};

// The package's own list and stream, which a host passes where it has none of its own.
TEST_F(HostObjectsTest, ThePackagesListAndStreamHoldWhatTheLibraryGives) {
  ForceDirectories(L"d");
  WriteFileBytes(L"d\\税.txt", "");
  const auto files = MakeRef<THostStrings>();
  funcs_->FindFiles(ExpandFileName(L"d"), files, L"*.txt");
  ASSERT_EQ(files->Items().size(), 1u);
  // The list holds GBK bytes with the full path, so only the end is compared.
  EXPECT_TRUE(files->Items()[0].ends_with(ToGbk(L"d\\税.txt"))) << FromGbk(files->Items()[0]);

  const auto stream = MakeRef<THostStream>();
  // Longer than the three bytes written next, so a tail left from the old content would show.
  stream->Write("old bytes", 9);
  funcs_->VariantToStream(Variant::FromBytes({1, 0, 255}), stream);
  // The length is given because the data contains a zero byte, which would end a plain literal.
  EXPECT_EQ(stream->Bytes(), std::string("\1\0\xFF", 3));
  Variant data;
  funcs_->StreamToVariant(stream, data);
  EXPECT_EQ(data.Bytes(), (Variant::TBytes{1, 0, 255}));
}

TEST_F(HostObjectsTest, ByteArraysReplaceAStreamAndComeBackWhole) {
  Variant::TBytes large(300001);
  // 251 is prime, so the pattern doesn't repeat in step with blocks of a power of two, and a block
  // lost or swapped would show.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i % 251);
  for (const Variant::TBytes& bytes : {Variant::TBytes{1, 0, 255, 4, 5}, Variant::TBytes{}, large}) {
    const auto stream = MakeRef<TByteStream>();
    stream->capacity = INT_MAX;
    funcs_->VariantToStream(Variant::FromBytes(bytes), stream);
    EXPECT_EQ(stream->bytes, bytes);
    EXPECT_EQ(stream->position, 0);

    // Left at the end, so reading succeeds only if StreamToVariant goes back to the start itself.
    stream->position = static_cast<int>(bytes.size());
    Variant data;
    funcs_->StreamToVariant(stream, data);
    EXPECT_EQ(data.Bytes(), bytes);
  }
}

TEST_F(HostObjectsTest, AStreamThatFallsShortRaises) {
  const auto stream = MakeRef<TByteStream>();
  EXPECT_THROW(funcs_->VariantToStream(L"text", stream), EVariantError);
  // Still nine bytes: the type of the variant is refused before the stream is resized.
  EXPECT_THAT(stream->bytes, SizeIs(9));
  // Writing the rest again would succeed one byte at a time, so this expects a short write to be
  // an error in itself.
  stream->capacity = 1;
  EXPECT_THROW(funcs_->VariantToStream(Variant::FromBytes({1, 2}), stream), EWriteError);
  stream->missing = 1;
  Variant data;
  EXPECT_THROW(funcs_->StreamToVariant(stream, data), EReadError);
  EXPECT_THROW(funcs_->StreamToVariant(nullptr, data), EInvalidPointer);
}

TEST_F(HostObjectsTest, AStreamThatAnswersMoreThanItWasAskedRaisesAtOnce) {
  const struct {
    std::vector<int> answers;
    std::vector<int> asked;
  } cases[] = {
      {{20}, {10}},
      {{11}, {10}},
      {{5, 6}, {10, 5}},
      {{5, INT_MAX}, {10, 5}},
  };
  for (const auto& c : cases) {
    const auto stream = MakeRef<TOverAnsweringStream>();
    stream->answers = c.answers;
    Variant data = L"kept";
    EXPECT_THROW(funcs_->StreamToVariant(stream, data), EReadError) << testing::PrintToString(c.answers);
    // No request follows the bad answer.
    EXPECT_EQ(stream->asked, c.asked) << testing::PrintToString(c.answers);
    EXPECT_EQ(data, Variant(L"kept"));
  }
}

TEST_F(HostObjectsTest, AStreamTooLargeForAByteArrayRaisesBeforeAnyRead) {
  constexpr int64_t kGiB = int64_t{1} << 30;
  // Cut to 32 bits, these sizes would look harmless or negative: 4 GiB + 9 becomes 9, 4 GiB
  // becomes 0, and 2 GiB becomes the least int.
  for (const int64_t size : {4 * kGiB + 9, 4 * kGiB, 2 * kGiB, 6 * kGiB + 9, INT64_MAX}) {
    const auto stream = MakeRef<TByteStream>();
    stream->missing = size - std::ssize(stream->bytes);
    Variant data = L"kept";
    EXPECT_EQ(FailureOf<EReadError>([&] { funcs_->StreamToVariant(stream, data); }),
              L"Stream too large to read into memory")
        << size;
    EXPECT_EQ(stream->position, 4) << size;
    EXPECT_EQ(data, Variant(L"kept")) << size;
  }
}

TEST_F(HostObjectsTest, AStreamThatClaimsMoreThanItHoldsTakesNoRoomForTheClaim) {
  const size_t before = PeakWorkingSet();
  // Both sizes are within the limit, so the failure comes from the reads that run dry and not from
  // the size check.
  for (const int64_t claimed : {int64_t{1} << 30, int64_t{INT_MAX}}) {
    const auto stream = MakeRef<TByteStream>();
    stream->missing = claimed - std::ssize(stream->bytes);
    Variant data = L"kept";
    EXPECT_EQ(FailureOf<EReadError>([&] { funcs_->StreamToVariant(stream, data); }), L"Stream read error")
        << claimed;
    EXPECT_EQ(data, Variant(L"kept")) << claimed;
  }
  // The peak never falls, so even a large buffer that was freed again would show here.
  EXPECT_LT(PeakWorkingSet() - before, 16 * kMiB);
}

TEST_F(HostObjectsTest, AByteArrayLargerThanOneWriteGoesIntoTheStreamWhole) {
  if constexpr (sizeof(void*) == 4) GTEST_SKIP() << "a 32-bit process has no room for such an array";
  // 2147483657 bytes, ten more than the int count of a single Write can express, so at least two
  // writes are needed.
  constexpr int64_t kSize = (int64_t{2} << 30) + 9;
  const auto stream = MakeRef<TCountingStream>();
  funcs_->VariantToStream(Variant::FromBytes(Variant::TBytes(kSize)), stream);
  EXPECT_EQ(stream->size, kSize);
  EXPECT_EQ(stream->written, kSize);
  EXPECT_EQ(stream->position, 0);
}

TEST_F(HostObjectsTest, JsonMembersAreReadByPath) {
  const auto json = ParseSuperObject(
      LR"( {"名": " \"\u7a0E\"\n한", "none": null, "word": "null",
                                           "rows" : [ {"tax": -12.50}, [true, {}] ] } )");
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"名", L" \"税\"\n한"},     {L"none", L""},           {L"word", L""},
      {L"rows[0].tax", L"-12.50"}, {L"rows[1][0]", L"true"}, {L"rows[1]", L"[true, {}]"},
      {L"rows[2]", L""},           {L"名.x", L""},           {L"rows.", L""},
  };
  for (const auto& [path, text] : cases) EXPECT_EQ(funcs_->GetJsonStr(json, path), text) << ToUtf8(path);
  EXPECT_EQ(funcs_->GetJsonStr(nullptr, L"名"), L"");
}

TEST_F(HostObjectsTest, MalformedJsonIsRefused) {
  for (const wchar_t* json :
       {L"", L"{", L"[1,]", L"[1 2]", L"{a:1}", L"\"a", L"\"\\u12\"", L"\"\\x1234\"", L"1 1", L"-"}) {
    EXPECT_THROW(ParseSuperObject(json), EConvertError) << ToUtf8(json);
  }
  // Nesting this deep has to end in an ordinary exception; a parser that recursed for each bracket
  // without a limit could exhaust the stack.
  EXPECT_THROW(ParseSuperObject(std::wstring(100000, L'[')), EConvertError);
}

}  // namespace
}  // namespace keelhall

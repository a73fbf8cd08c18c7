#include <gtest/gtest.h>

#include <random>
#include <set>

#include "sharedata/OrderList.h"
#include "sharedata/f_ShareDataDef.h"

namespace keelhall {
namespace {

using namespace std::literals;

TEST(OrderList, AgreesWithASetThroughRandomChanges) {
  std::set<int64_t> model;
  TOrderList<int64_t> list;
  std::vector<int64_t> deleted, expected_deleted;
  list.OnDelete = [&](int64_t data) { deleted.push_back(data); };
  std::mt19937 random(7);
  for (int step = 0; step < 2000; ++step) {
    const int64_t key = (static_cast<int64_t>(random() % 16) - 8) * 0x1'0000'0001;
    if (random() % 2) {
      ASSERT_EQ(list.Add(key, key + 1), model.insert(key).second);
    } else {
      if (model.contains(key)) expected_deleted.push_back(key + 1);
      ASSERT_EQ(list.Delete(key), model.erase(key) == 1);
    }

    TOrderList<int64_t>::TNode* node = nullptr;
    const auto up_to_key = std::distance(model.begin(), model.upper_bound(key));
    ASSERT_EQ(list.Find(key, node), model.contains(key));
    ASSERT_EQ(node, up_to_key > 0 ? &list[up_to_key - 1] : nullptr);
    ASSERT_EQ(list.Count(), std::ssize(model));
    for (int i = 0; int64_t expected : model) {
      ASSERT_EQ(list[i].Key, expected);
      ASSERT_EQ(list[i].Prev, i > 0 ? &list[i - 1] : nullptr);
      ASSERT_EQ(list[i].Next, i + 1 < list.Count() ? &list[i + 1] : nullptr);
      ++i;
    }
  }
  for (int64_t key : model) expected_deleted.push_back(key + 1);
  list.Clear();
  EXPECT_EQ(deleted, expected_deleted);
}

TEST(OrderList, SortsTextsAsUnsignedBytes) {
  std::string order;
  {
    TStrOrderList<std::string> list;
    list.OnDelete = [&](const std::string& data) { order += data + ' '; };
    for (const char* key : {"\xD6\xD0", "key", "a", "Key", "B", "k"}) EXPECT_TRUE(list.Add(key, key));
  }
  EXPECT_EQ(order, "B Key a k key \xD6\xD0 ");
}

TEST(RecString, ReadsNoFurtherThanTheStreamGoes) {
  struct TCase {
    std::string_view bytes;
    bool read;
    std::string_view text;
    int position;
  };
  const TCase cases[] = {
      {"\2\0\0\0abc"sv, true, "ab", 6},        {"\0\0\0\0"sv, true, "", 4},
      {"\1\0\0"sv, false, "old", 0},           {"\4\0\0\0abc"sv, false, "", 4},
      {"\xFF\xFF\xFF\xFFxyz"sv, false, "", 4},
  };
  for (const TCase& test : cases) {
    const PKeyValue pair = NewPKeyValue();
    SetRecString(pair->Key, "old");
    TMemoryStream stream{std::string(test.bytes)};
    EXPECT_EQ(ReadRecString(stream, pair->Key), test.read);
    EXPECT_EQ(GetRecString(pair->Key), test.text);
    EXPECT_EQ(stream.Position(), test.position);
  }
}

TEST(AllocRec, OffsetsCountFromOneStringToTheNext) {
  struct TRecord {
    int64_t id;
    TRecString first;
    int64_t gap;
    TRecString second;
  };
  const int32_t offsets[] = {offsetof(TRecord, first), offsetof(TRecord, second) - offsetof(TRecord, first)};
  const std::unique_ptr<TRecord, TAllocRecDeleter> record(new TRecord{7, {}, 7, {}});
  TMemoryStream in("\1\0\0\0a\2\0\0\0bc"s);
  TMemoryStream out;
  EXPECT_FALSE(ReadRecFromStream(in, record.get()));
  EXPECT_FALSE(WriteRecToStream(out, record.get()));

  EXPECT_TRUE(AppendAllocRec(record.get(), sizeof(TRecord), offsets));
  EXPECT_FALSE(AppendAllocRec(record.get(), sizeof(TRecord), offsets));
  EXPECT_EQ(record->gap, 0);
  EXPECT_TRUE(ReadRecFromStream(in, record.get()));
  EXPECT_STREQ(record->second.Data, "bc");
  EXPECT_TRUE(WriteRecToStream(out, record.get()));
  EXPECT_EQ(out.Bytes(), in.Bytes());

  TRecord copy = *record;
  ClearRecStrings(&copy, offsets, false);
  EXPECT_EQ(copy.first.Data, nullptr);
  EXPECT_STREQ(record->first.Data, "a");
}

TEST(AllocRec, AFreedRecordLeavesTheRegistry) {
  PKeyValue pair = NewPKeyValue();
  const void* address = pair.get();
  ASSERT_NE(FindAllocRec(address), nullptr);
  pair.reset();
  EXPECT_FALSE(RemoveAllocRec(address));
}

}  // namespace
}  // namespace keelhall

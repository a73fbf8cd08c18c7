// The block's bytes and its mutex, against a second process.
#include <random>
#include <thread>

#include "StoreFixture.h"
#include "support/sharereader/ShareReader.h"

namespace keelhall {
namespace {

using namespace std::literals;

constexpr size_t kDataArea = TShareMem::GetSize() - 100;

std::string Header(uint32_t length, std::string signature = "NVA_OPERATION_AREA_DATA\0"s) {
  return signature.append(reinterpret_cast<const char*>(&length), 4).append(72, '\0');
}

class Block : public TStoreTest {
 protected:
  // Keeps the block alive between the other process's visits.
  Block() { peer_.Open(); }

  void PutFromOtherProcess(const std::string& bytes) {
    WriteFileBytes(L"put.bin", bytes);
    TShareReader({L"put", name_, L"put.bin"}).Wait();
  }

  TShareMem peer_{ToGbk(name_)};
};

TEST_F(Block, ASaveWritesExactlyTheseBytes) {
  store_->SetValue(L"税", L"中文");
  store_->GetMainView()->SetState(rsReady);
  store_->GetModuleView()->SetState(rsStoping);
  ASSERT_TRUE(store_->SaveToShareMem(true));

  const std::string stream =
      "\x02\0\0\0\xCB\xB0\x04\0\0\0\xD6\xD0\xCE\xC4"
      "\x05\0\0\0seqNo\x01\0\0\0001"
      "\x09\0\0\0view.main\x04\0\0\0None"
      "\x13\0\0\0view.current.module\x04\0\0\0None"
      "\x12\0\0\0view.current.popup\x04\0\0\0None"
      "\x12\0\0\0view.current.state\x07\0\0\0stoping"
      "\x09\0\0\0app.state\x05\0\0\0ready"
      "\x0C\0\0\0NVA_DATA_END\x0C\0\0\0NVA_DATA_END"s;
  EXPECT_EQ(DumpBlock(name_), Header(stream.size()) + stream);
}

TEST_F(Block, ASaveFillsTheBlockToItsLastByteAndNoFurther) {
  store_->SetValue(L"big", L"");
  ASSERT_TRUE(store_->SaveToShareMem(true));
  const size_t room = TShareMem::GetSize() - DumpBlock(name_).size();

  store_->SetValue(L"big", std::wstring(room, L'x'));
  ASSERT_TRUE(store_->SaveToShareMem(true));
  store_->SetValue(L"big", std::wstring(room + 1, L'y'));
  EXPECT_FALSE(store_->SaveToShareMem(true));
  ASSERT_TRUE(store_->LoadFromShareMem());
  EXPECT_TRUE(store_->GetValue(L"big") == std::wstring(room, L'x'));

  store_->SetValue(L"big", L"");
  ASSERT_TRUE(store_->SaveToShareMem(true));
  EXPECT_EQ(peer_.GetMemory()[kDataArea / 2], 'x');
}

TEST_F(Block, ALoadTakesOnlyAValidHeader) {
  store_->SetValue(L"kept", L"1");
  EXPECT_FALSE(store_->LoadFromShareMem());

  const std::string stream = TPublishedState{{{"new", "\xD6\xD0"}}}.Bytes().substr(100);
  for (const std::string& header : {Header(stream.size(), "NVA_OPERATION_AREA_DATA!"),
                                    Header(stream.size(), "NVA_OPERATION_AREA_DAT\0\0"s), Header(-1),
                                    Header(0x8000'0000), Header(0x7FFF'FFFF), Header(kDataArea + 1)}) {
    PutFromOtherProcess(header + stream);
    EXPECT_FALSE(store_->LoadFromShareMem());
    EXPECT_EQ(store_->GetValue(L"kept"), L"1");
  }

  PutFromOtherProcess(Header(stream.size(), "nva_operation_area_data\0"s) + stream);
  store_->SetSuspended(true);
  EXPECT_TRUE(store_->LoadFromShareMem());
  EXPECT_EQ(store_->GetValue(L"new"), L"中");
  EXPECT_EQ(store_->GetCount(), 1);
}

TEST_F(Block, HostileBytesNeverLeadOutOfTheBlock) {
  // Each claims one byte more than there is, or gigabytes, at the block's very end.
  for (const uint32_t length : {uint32_t{5}, uint32_t{0x7FFF'FFFF}, uint32_t{0xFFFF'FFFC}}) {
    const uint32_t key_length = kDataArea - 12;
    std::string bytes =
        Header(kDataArea).append(reinterpret_cast<const char*>(&key_length), 4).append(key_length, 'k');
    PutFromOtherProcess(bytes.append(reinterpret_cast<const char*>(&length), 4).append("last"));
    EXPECT_FALSE(store_->LoadFromShareMem());
    EXPECT_EQ(store_->GetCount(), 0);
  }

  const std::string valid = TPublishedState{{{"a", "1"}, {"b", ""}, {"c", "333"}}}.Bytes();
  std::mt19937 random(3);
  for (int round = 0; round < 2000; ++round) {
    valid.copy(peer_.GetMemory().data(), valid.size());
    for (int i = 0; i < 2; ++i)
      peer_.GetMemory()[round % 4 ? 100 + random() % (valid.size() - 100) : 24 + random() % 2] =
          static_cast<char>(random());
    ASSERT_NO_THROW(store_->LoadFromShareMem());
  }
}

TEST_F(Block, ASmallerBlockOfTheSameNameSetsTheLimit) {
  peer_.Close();
  const unique_kernel_handle small(
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, name_.c_str()));
  EXPECT_TRUE(store_->SaveToShareMem(true));
  store_->SetValue(L"big", std::wstring(100'000, L'x'));
  EXPECT_FALSE(store_->SaveToShareMem(true));

  ASSERT_TRUE(peer_.Open());
  Header(kDataArea).copy(peer_.GetMemory().data(), 100);
  EXPECT_FALSE(store_->LoadFromShareMem());
}

TEST_F(Block, ANameThatIsTakenFailsSavesAndLoads) {
  peer_.Close();
  const unique_kernel_handle squatter(CreateEventW(nullptr, TRUE, FALSE, name_.c_str()));
  EXPECT_FALSE(store_->SaveToShareMem(true));
  EXPECT_FALSE(store_->LoadFromShareMem());
}

TEST_F(Block, NeitherSideSeesHalfASave) {
  TShareReader racer({L"race", name_});
  for (int round = 0; racer.Running(); ++round) {
    const std::wstring value(200'000 + round % 97 * 100, L'a' + round % 26);
    store_->SetValue(L"a", value);
    store_->SetValue(L"b", value);
    ASSERT_TRUE(store_->SaveToShareMem(true));
    ASSERT_TRUE(store_->LoadFromShareMem());
    ASSERT_TRUE(store_->GetValue(L"a") == store_->GetValue(L"b"));
  }
  racer.Wait();
}

TEST_F(Block, AHolderOfTheMutexBlocksSavesOnlyWhileItLives) {
  TShareReader holder({L"hold", name_});
  const unique_kernel_handle holding(OpenEventW(SYNCHRONIZE, FALSE, (L"EVT_" + name_).c_str()));
  ASSERT_EQ(WaitForSingleObject(holding.get(), 60'000), WAIT_OBJECT_0);
  EXPECT_FALSE(store_->SaveToShareMem(true));
  EXPECT_EQ(peer_.GetMemory()[0], '\0');
  EXPECT_THAT(Logged(), testing::ElementsAre(L"立即保存", L"InnerSaveToShareMem in"));

  holder.Kill();
  EXPECT_TRUE(store_->SaveToShareMem(true));
  EXPECT_EQ(ReadPublished(name_).Value("seqNo"), L"1");
}

// The two sides start together on one event. Not on std::barrier: this toolchain's library waits on an atomic
// through a condition variable that it notifies without holding its mutex, and now and then a wake-up is lost
// and the waiter sleeps for good.
TEST_F(Block, TwoCreatorsKeepEachOthersBytes) {
  const auto new_event = [] { return unique_kernel_handle(CreateEventW(nullptr, TRUE, FALSE, nullptr)); };
  for (int round = 0; round < 50; ++round) {
    const std::string name = Format("%s.%d", name_, round);
    TShareMem sides[] = {TShareMem(name), TShareMem(name)};
    const unique_kernel_handle ready[] = {new_event(), new_event()}, start = new_event();
    const auto create_and_write = [&](int side) {
      if (SignalObjectAndWait(ready[side].get(), start.get(), 60'000, FALSE) != WAIT_OBJECT_0) return;
      if (sides[side].Open()) sides[side].GetMemory()[kDataArea + side] = 'w';
    };
    {
      const std::jthread one(create_and_write, 0), other(create_and_write, 1);
      const HANDLE both[] = {ready[0].get(), ready[1].get()};
      ASSERT_EQ(WaitForMultipleObjects(2, both, TRUE, 60'000), WAIT_OBJECT_0);
      SetEvent(start.get());
    }
    ASSERT_EQ(std::string_view(&sides[0].GetMemory()[kDataArea], 2), "ww");
    ASSERT_NE(sides[0].Created(), sides[1].Created());
  }
}

}  // namespace
}  // namespace keelhall

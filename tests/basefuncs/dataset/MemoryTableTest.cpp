#include "TableFixture.h"
#include "gui/Application.h"

namespace keelhall {
namespace {

class MemoryTableTest : public TableFixture {
 protected:
  MemoryTableTest() {
    table_.FieldDefs().Add(L"N", ftInteger);
    table_.FieldDefs().Add(L"Name", ftString, 10, /*required=*/true);
    table_.FieldDefs().Add(L"Auto", ftAutoInc);
    table_.FieldDefs().Add(L"Auto2", ftAutoInc);
    table_.Open();
    table_.AppendRecord({1, L"ABCD"});
    table_.AppendRecord({2, L"增值税"});
    table_.AppendRecord({3});
    table_.First();
  }

  int N() { return Field(L"N").AsInteger(); }

  void Filter(std::function<bool()> accepts) {
    table_.SetOnFilterRecord([accepts](TDataSet&, bool& accept) { accept = accepts(); });
    table_.SetFiltered(true);
  }
};

TEST_F(MemoryTableTest, IdsRestartWhenEmptyAndNumbersOnlyWhenClosed) {
  const TBookmark first = table_.GetBookmark();
  EXPECT_EQ(first, -2147483647);
  table_.Last();
  const TBookmark last = table_.GetBookmark();
  EXPECT_EQ(table_.CompareBookmarks(first, last), -1);
  EXPECT_EQ(table_.CompareBookmarks(first, {}), 1);
  EXPECT_EQ(table_.CompareBookmarks({}, {}), 0);
  table_.Delete();
  table_.AppendRecord({});
  EXPECT_EQ(Column(L"Auto"), L"1,2,4");
  EXPECT_EQ(Column(L"Auto2"), L"1,2,4");

  table_.EmptyTable();
  EXPECT_TRUE(table_.Active() && table_.IsEmpty());
  EXPECT_FALSE(table_.BookmarkValid(first));
  table_.AppendRecord({});
  EXPECT_EQ(table_.GetBookmark(), first);
  EXPECT_EQ(Column(L"Auto"), L"5");

  table_.Close();
  table_.EmptyTable();
  table_.Open();
  table_.InsertRecord({});
  table_.InsertRecord({});
  EXPECT_EQ(Column(L"Auto"), L"2,1");
}

TEST_F(MemoryTableTest, LocatesByTextOptionsAndSeveralKeys) {
  const struct {
    const wchar_t* fields;
    Variant key;
    TLocateOptions options;
    int found;  // 0 for none
  } cases[] = {
      {L"Name", L"ABCD", {}, 1},
      {L"Name", L"abcd", {}, 0},
      {L"Name", L"abcd", {loCaseInsensitive}, 1},
      {L"Name", L"AB", {}, 0},
      {L"Name", L"ABCDE", {loPartialKey}, 0},
      {L"Name", L"ab", {loPartialKey, loCaseInsensitive}, 1},
      {L"Name", L"增", {loPartialKey}, 2},
      {L"Name", Variant::Null(), {}, 3},
      {L"n; name", Variant::FromArray({1, L"ABCD"}), {}, 1},
      {L"N;Name", Variant::FromArray({3, L"ABCD"}), {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    table_.SetRecNo(2);
    EXPECT_EQ(table_.Locate(c.fields, c.key, c.options), c.found != 0);
    EXPECT_EQ(N(), c.found ? c.found : 2);
  }
  EXPECT_THAT([&] { table_.Locate(L"N;Name", 1); }, Refuses("2 fields"));
  EXPECT_THAT([&] { table_.Locate(L"Nope", 1); }, Refuses("'Nope'"));
  EXPECT_FALSE(table_.ControlsDisabled());
}

TEST_F(MemoryTableTest, EditsAndDeletesHitTheRecordShownEvenIfTheFilterNowRejectsIt) {
  int wanted = 1;
  Filter([&] { return N() == wanted; });
  table_.Next();  // runs over the hidden records and stays on the first
  wanted = 2;
  table_.Edit();
  Field(L"Name").SetAsString(L"edited");
  table_.Next();
  wanted = 3;
  table_.Delete();
  table_.SetFiltered(false);
  EXPECT_EQ(Column(L"Name"), L"edited,");
}

TEST_F(MemoryTableTest, AFilterThatMisbehavesIsReportedAndHarmsNothing) {
  std::vector<std::string> reports;
  TApplicationEvents events;
  events.OnException = [&](TObject*, const std::exception& error) { reports.push_back(error.what()); };
  Filter([&] {
    if (N() == 2) Field(L"N").SetAsInteger(9);
    if (N() == 3) table_.Delete();
    return true;
  });
  EXPECT_EQ(Column(L"N"), L"1,2,3");
  EXPECT_THAT(reports,
              testing::ElementsAre("Dataset not in edit or insert mode", testing::HasSubstr("filtering")));
}

TEST_F(MemoryTableTest, HiddenRecordsStillCount) {
  Filter([] { return false; });
  EXPECT_TRUE(table_.IsEmpty() && !table_.IsSequenced());
  EXPECT_EQ(table_.GetRecordCount(), 3);
  EXPECT_EQ(table_.GetRecNo(), 1);
  EXPECT_THAT([&] { table_.Resync(true); }, Refuses("No data found"));
  EXPECT_THAT([&] { table_.Delete(); }, Refuses("empty dataset"));
}

TEST_F(MemoryTableTest, GivesTheStoredFormOfTheCurrentRecord) {
  std::string record(table_.GetRecordSize(), '?');
  ASSERT_TRUE(table_.GetCurrentRecord(record));
  EXPECT_EQ(record.substr(0, 11), std::string("\1\1\0\0\0\1ABCD\0", 11));
  table_.Insert();
  EXPECT_FALSE(table_.GetCurrentRecord(record));
}

TEST_F(MemoryTableTest, EventsRunInOrderAndCanVeto) {
  std::string log;
  const auto note = [&](const char* name) { return [&log, name](TDataSet&) { log += name; }; };
  table_.OnBeforeInsert = note("<insert ");
  table_.OnAfterInsert = note("insert> ");
  table_.OnBeforeScroll = note("<scroll ");
  table_.OnAfterScroll = note("scroll> ");
  table_.OnAfterCancel = note("cancel> ");
  table_.OnNewRecord = [&](TDataSet&) { Field(L"N").SetAsInteger(42); };
  table_.Insert();
  EXPECT_EQ(N(), 42);
  table_.CheckBrowseMode();
  EXPECT_EQ(log, "<insert <scroll insert> scroll> <scroll cancel> scroll> ");

  table_.OnBeforePost = table_.OnBeforeDelete = [](TDataSet&) { throw EDatabaseError(L"veto"); };
  EXPECT_THAT([&] { table_.Delete(); }, Refuses("veto"));
  EXPECT_THAT([&] { table_.AppendRecord({4}); }, Refuses("veto"));
  table_.Edit();
  Field(L"N").SetAsInteger(9);
  EXPECT_THAT([&] { table_.Prior(); }, Refuses("veto"));
  EXPECT_EQ(N(), 9);
  table_.Cancel();
  EXPECT_EQ(Column(L"N"), L"1,2,3");
}

TEST_F(MemoryTableTest, AHandlerMayRemoveItself) {
  int calls = 0;
  const auto once = [&calls](auto& event) {
    auto state = std::make_shared<int>();
    event = [&, state, watch = std::weak_ptr(state)](auto&&...) {
      const auto [still_there, count] = std::pair(watch, &calls);
      event = nullptr;
      *count += !still_there.expired();
    };
  };
  TField& field = Field(L"N");
  once(table_.OnAfterEdit), once(table_.OnDataEvent);
  once(field.OnGetText), once(field.OnSetText), once(field.OnValidate), once(field.OnChange);
  table_.Edit();
  field.SetText(field.Text());
  field.SetAsInteger(9);
  EXPECT_EQ(calls, 6);
}

TEST_F(MemoryTableTest, IsNotEmptiedUnderAnEditThatAHandlerBegan) {
  table_.OnAfterPost = [](TDataSet& table) { table.Edit(); };
  table_.Edit();
  Field(L"N").SetAsInteger(9);
  EXPECT_THAT([&] { table_.EmptyTable(); }, Refuses("not in browse mode"));
  table_.OnAfterPost = nullptr;
  table_.Post();
  EXPECT_EQ(Column(L"N"), L"9,2,3");
}

TEST_F(MemoryTableTest, DisabledControlsHearOfChangesOnceAfterwards) {
  std::vector<TDataEvent> events;
  table_.OnDataEvent = [&](TDataEvent event, TField*) { events.push_back(event); };
  table_.Next();
  table_.DisableControls();
  table_.Next();
  table_.Delete();
  table_.EnableControls();
  EXPECT_EQ(events, (std::vector{deDataSetScroll, deDataSetChange}));
}

TEST_F(MemoryTableTest, CalculatedFieldsFollowTheRecord) {
  table_.Close();
  TField& net = table_.Fields().Add({L"Net", ftInteger});
  TField& tax = table_.Fields().Add({L"Tax", ftInteger});
  tax.SetFieldKind(fkCalculated);
  table_.OnCalcFields = [&](TDataSet&) {
    if (net.AsInteger() >= 100) tax.SetAsInteger(net.AsInteger() / 10);
  };
  table_.Open();
  EXPECT_EQ(table_.FieldDefs().Count(), 1);
  table_.AppendRecord({200});
  table_.AppendRecord({50});
  EXPECT_EQ(Column(L"Tax"), L"20,");
  table_.Edit();
  net.SetAsInteger(300);
  EXPECT_EQ(tax.AsInteger(), 30);

  table_.OnCalcFields = [&](TDataSet&) { net.SetAsInteger(0); };
  EXPECT_THAT([&] { table_.First(); }, Refuses("Dataset not in edit or insert mode"));
  table_.OnCalcFields = nullptr;
  EXPECT_EQ(Column(L"Net"), L"200,300");
}

TEST_F(MemoryTableTest, CapacityCannotDropRecords) {
  table_.SetCapacity(1000);
  EXPECT_EQ(table_.Capacity(), 1000);
  table_.SetCapacity(3);
  EXPECT_EQ(table_.Capacity(), 3);
  EXPECT_THROW(table_.SetCapacity(2), EListError);
  EXPECT_EQ(Column(L"N"), L"1,2,3");
}

}  // namespace
}  // namespace keelhall

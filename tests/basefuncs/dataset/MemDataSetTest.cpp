// The dataset as a host has it, from the built library.
#include "TableFixture.h"
#include "keelhall/f_MemDataSetIntf.h"
#include "support/DebugOutputCapture.h"
#include "support/LibraryTest.h"

namespace keelhall {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class MemDataSetTest : public TLibraryTest {
 protected:
  MemDataSetTest() {
    data_->AddFieldDef(L"税种", ftString, 8, true);
    data_->AddFieldDef(L"Amount", ftCurrency, 0, false);
    data_->AddFieldDef(L"Filed", ftDateTime, 0, false);
    data_->AddFieldDef(L"Count", ftInteger, 0, false);
  }

  Ref<IMemDataSet> data_ = funcs_->CreateMemDataSet();
};

TEST_F(MemDataSetTest, WhatIsWrittenByIndexIsReadByNameAndTheOtherWayRound) {
  ASSERT_TRUE(data_->Open());
  data_->Append();
  data_->SetAsString(0, L"增值税");
  data_->SetAsFloat(1, 12.5);
  data_->SetAsDateTime(2, 45000.5);
  data_->SetAsInteger(3, 7);
  ASSERT_TRUE(data_->Post());
  data_->Append();
  data_->SetAsStringByName(L"税种", L"个人所得税");
  data_->SetAsFloatByName(L"AMOUNT", -0.01);
  data_->SetAsDateTimeByName(L"filed", 2.25);
  data_->SetAsIntegerByName(L"Count", 8);
  data_->Prior();

  EXPECT_EQ(data_->RecordCount(), 2);
  EXPECT_EQ(data_->RecNo(), 1);
  EXPECT_EQ(data_->GetAsStringByName(L"税种"), L"增值税");
  EXPECT_EQ(data_->GetAsFloatByName(L"Amount"), 12.5);
  EXPECT_EQ(data_->GetAsDateTimeByName(L"Filed"), 45000.5);
  EXPECT_EQ(data_->GetAsIntegerByName(L"Count"), 7);
  data_->Prior();
  EXPECT_TRUE(data_->Bof() && !data_->Eof());

  data_->Next();
  data_->Edit();
  data_->SetAsInteger(3, data_->GetAsInteger(3) + 1);
  data_->Next();
  EXPECT_TRUE(data_->Eof() && !data_->Bof());
  EXPECT_EQ(data_->GetAsString(0), L"个人所得");
  EXPECT_EQ(data_->GetAsFloat(1), -0.01);
  EXPECT_EQ(data_->GetAsDateTime(2), 2.25);
  EXPECT_EQ(data_->GetAsInteger(3), 9);
}

TEST_F(MemDataSetTest, EachWayOfClosingDropsTheRecordsAndKeepsTheDefinitions) {
  for (const auto close : {&IMemDataSet::Close, &IMemDataSet::EmptyTable, &IMemDataSet::ClearFields}) {
    ASSERT_TRUE(data_->Open());
    EXPECT_TRUE(data_->Active() && data_->FieldExists(L"amount"));
    EXPECT_EQ(data_->RecordCount(), 0);
    data_->Append();
    EXPECT_TRUE(data_->Post());
    (*data_.*close)();
    EXPECT_FALSE(data_->Active() || data_->FieldExists(L"Amount"));
    EXPECT_EQ(data_->FieldDefCount(), 4);
  }
}

// Closing destroys the fields, and the field whose change is being announced is still in use.
TEST_F(MemDataSetTest, NoWayOfClosingRunsWhileAFieldsChangeIsAnnounced) {
  data_->AddFieldDef(L"Receipt", ftMemo, 0, false);
  TDataSet& table = *data_->GetDataSet();
  TFieldDefs& address = table.FieldDefs().Add(L"Address", ftADT).ChildDefs();
  address.Add(L"City", ftString, 8);
  address.Add(L"Zip", ftInteger);
  table.EnableControls();

  void (IMemDataSet::*close)() = nullptr;
  std::vector<std::string> refusals;
  const auto try_to_close = [&] {
    try {
      (*data_.*close)();
    } catch (const EDatabaseError& error) {
      refusals.push_back(error.what());
    }
  };
  const auto close_on_change = [&](const wchar_t* name) {
    table.FieldByName(name).OnChange = [&](TField&) { try_to_close(); };
  };
  const struct {
    const char* path;
    std::function<void()> listen, change;
  } paths[] = {
      {"a control hears of it",
       [&] {
         table.OnDataEvent = [&](TDataEvent event, TField*) {
           if (event == deFieldChange) try_to_close();
         };
       },
       [&] { data_->SetAsInteger(3, 1); }},
      {"the field's OnChange", [&] { close_on_change(L"Count"); },
       [&] { data_->SetAsIntegerByName(L"Count", 1); }},
      {"a member's OnChange as the composite is cleared", [&] { close_on_change(L"Address.City"); },
       [&] { table.FieldByName(L"Address").Clear(); }},
      {"a member's OnChange as the composite is set", [&] { close_on_change(L"Address.City"); },
       [&] {
         table.FieldByName(L"Address").SetValue(Variant::FromArray({L"北京", 100000}));
       }},
      {"a large field's OnChange as its stream is released", [&] { close_on_change(L"Receipt"); },
       [&] { table.CreateBlobStream(table.FieldByName(L"Receipt"), bmWrite)->WriteBytes("paid"); }},
  };
  const struct {
    const char* name;
    void (IMemDataSet::*close)();
  } ways[] = {{"Close", &IMemDataSet::Close},
              {"EmptyTable", &IMemDataSet::EmptyTable},
              {"ClearFields", &IMemDataSet::ClearFields}};

  for (const auto& path : paths)
    for (const auto& way : ways) {
      SCOPED_TRACE(testing::Message() << way.name << " from " << path.path);
      close = way.close;
      refusals.clear();
      ASSERT_TRUE(data_->Open());
      data_->Append();
      path.listen();
      path.change();
      EXPECT_THAT(refusals, ElementsAre(testing::HasSubstr("field change")));
      EXPECT_TRUE(data_->Active() && data_->Post());
      EXPECT_EQ(data_->RecordCount(), 1);
      table.OnDataEvent = nullptr;
      data_->Close();
    }
}

TEST_F(MemDataSetTest, NamesAndWideTextsPassThroughGbk) {
  data_->Open();
  data_->AddFieldDef(L"Noteก", ftWideString, 5, false);
  EXPECT_FALSE(data_->FieldExists(L"Noteก"));
  data_->Close();
  data_->Open();
  EXPECT_EQ(data_->GetFieldName(4), L"Note?");
  data_->Append();
  data_->SetAsStringByName(L"Noteก", L"税ก");
  EXPECT_EQ(data_->GetAsString(4), L"税?");
}

TEST_F(MemDataSetTest, MisuseIsNamed) {
  EXPECT_THAT([&] { data_->SetAsInteger(0, 1); }, Refuses("index 0"));
  EXPECT_THAT([&] { data_->Append(); }, Refuses("closed dataset"));
  EXPECT_THAT([&] { data_->AddFieldDef(L"COUNT", ftWord, 0, false); },
              Refuses("Duplicate field name 'COUNT'"));
  EXPECT_THAT([&] { data_->AddFieldDef(L"X", ftString, -1, false); }, Refuses("size -1"));
  data_->Open();
  EXPECT_THAT([&] { data_->GetAsString(-1); }, Refuses("index -1"));
  EXPECT_THAT([&] { data_->GetAsFloatByName(L"Nope"); }, Refuses("'Nope'"));
  EXPECT_THAT([&] { data_->SetAsInteger(3, 1); }, Refuses("Dataset not in edit or insert mode"));
  const TDebugOutputCapture output;
  EXPECT_FALSE(data_->Post());
  EXPECT_THAT(output.Lines(),
              ElementsAre(StartsWith("[TMemDataSet.Post]Dataset not in edit or insert mode")));
}

TEST_F(MemDataSetTest, ARecordHoldsUpTo65535Bytes) {
  data_->AddFieldDef(L"Rest", ftString, 65535 - 33 - 2, false);
  ASSERT_TRUE(data_->Open());
  EXPECT_EQ(data_->GetDataSet()->GetRecordSize(), 65535);
  data_->Close();
  data_->AddFieldDef(L"Over", ftBytes, 1, false);
  const TDebugOutputCapture output;
  EXPECT_FALSE(data_->Open());
  EXPECT_FALSE(data_->Active() || data_->FieldExists(L"Rest"));
  EXPECT_THAT(output.Lines(), ElementsAre(StartsWith("[TMemDataSet.Open]Field 'Over' does not fit")));
}

TEST_F(MemDataSetTest, TextEventsShapeTheFieldsTextButNotItsValue) {
  data_->Open();
  data_->SetOnGetText(3, [](TField& field, std::wstring& text, bool display) {
    text = field.AsString() + (display ? L" 份" : L"");
  });
  data_->SetOnSetText(3,
                      [](TField& field, const std::wstring& text) { field.SetAsLargeInt(std::ssize(text)); });
  data_->SetOnGetTextByName(L"Amount", data_->GetOnGetText(3));
  data_->SetOnSetTextByName(L"Amount", data_->GetOnSetText(3));
  EXPECT_TRUE(data_->GetOnGetTextByName(L"Amount") && data_->GetOnSetTextByName(L"Amount"));
  EXPECT_FALSE(data_->GetOnGetTextByName(L"Filed") || data_->GetOnSetTextByName(L"Filed"));

  data_->Append();
  TField& amount = data_->GetDataSet()->FieldByName(L"Amount");
  amount.SetText(L"abc");
  EXPECT_EQ(amount.DisplayText(), L"3 份");
  EXPECT_EQ(amount.Text(), L"3");
  EXPECT_EQ(data_->GetAsString(1), L"3");
}

TEST_F(MemDataSetTest, TheTableItselfFiltersLocatesInsertsDeletesAndStreams) {
  data_->AddFieldDef(L"Receipt", ftBlob, 0, false);
  TDataSet& table = *data_->GetDataSet();
  EXPECT_TRUE(table.ControlsDisabled());
  table.Open();
  table.AppendRecord({L"A", 1.5});
  table.AppendRecord({L"C", 0.0});
  table.Insert();
  data_->SetAsString(0, L"B");
  data_->SetAsFloat(1, 2.5);
  table.CreateBlobStream(table.FieldByName(L"Receipt"), bmWrite)->WriteBytes("paid");
  table.Post();
  const TBookmark inserted = table.GetBookmark();

  table.SetOnFilterRecord([&](TDataSet&, bool& accept) { accept = data_->GetAsFloat(1) > 0; });
  table.SetFiltered(true);
  EXPECT_FALSE(table.Locate(L"税种", L"C"));
  ASSERT_TRUE(table.Locate(L"Amount", 1.5));
  table.Delete();
  table.SetFiltered(false);
  table.Last();
  table.GotoBookmark(inserted);
  EXPECT_EQ(data_->RecNo(), 1);
  EXPECT_EQ(table.CreateBlobStream(table.Fields()[4], bmRead)->ReadToEnd(), "paid");
  table.EmptyTable();
  EXPECT_TRUE(data_->Active() && data_->RecordCount() == 0);
  EXPECT_EQ(funcs_->CreateMemDataSet()->FieldDefCount(), 0);
}

TEST_F(MemDataSetTest, AHostReachesTheObjectsBehindTheInterface) {
  EXPECT_EQ(data_->GetInfoText(), L"");
  EXPECT_EQ(dynamic_cast<IMemDataSet*>(data_->GetSelf()), data_.get());

  TDataSet& table = *data_->GetDataSet();
  const auto property = [&](const wchar_t* name) { return table.ClassInfo().FindProperty(name); };
  property(L"TableName")->Set(table, std::wstring(L"申报"));
  property(L"Capacity")->Set(table, int64_t{100});
  EXPECT_EQ(std::any_cast<std::wstring>(property(L"TableName")->Get(table)), L"申报");
  EXPECT_EQ(std::any_cast<int64_t>(property(L"Capacity")->Get(table)), 100);
  EXPECT_EQ(std::any_cast<int64_t>(property(L"DisableControlsCount")->Get(table)), 1);
  EXPECT_FALSE(property(L"DisableControlsCount")->setter);
}

}  // namespace
}  // namespace keelhall

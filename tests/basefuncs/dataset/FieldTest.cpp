/*
 * Checks the fields of an in-memory table: how each type stores, converts, validates and streams
 * its value. Most tests take one field from OnlyField, already open for editing, write through one
 * accessor and read through another. The others define several fields themselves, open the table
 * and move between records, because values must not disturb their neighbours. Throughout, a
 * refused change has to name the reason and leave the old value in place. The streams add an order
 * of their own: a written value reaches the field's events when the stream is destroyed.
 */
#include <cmath>

#include "TableFixture.h"
#include "rtl/DateTime.h"

namespace keelhall {
namespace {

using FieldTest = TableFixture;

TEST_F(FieldTest, EveryTypeKeepsItsValueBesideAllOthers) {
  // More characters than 16 bits can count, to be kept both in a memo and inside an array.
  const std::wstring long_text(70000, L'税');
  const struct {
    TFieldType type;
    int size;
    // One flag byte comes on top of the data. A string of 6 takes 6 + 1 for its end + 1 = 8, a
    // wide string of 3 takes 2 * 4 + 1 = 9. Memos and blobs add nothing, as their data lies
    // outside the record.
    int bytes;  // with the flag
    Variant value;
  } cases[] = {
      {ftString, 6, 8, L"增值税"},
      {ftFixedChar, 2, 4, L"ab"},
      {ftSmallint, 0, 3, -32768},
      {ftWord, 0, 3, 65535},
      {ftBoolean, 0, 3, true},
      {ftInteger, 0, 5, INT32_MIN},
      {ftDate, 0, 5, Variant::FromDateTime(EncodeDate(1850, 2, 28))},
      {ftTime, 0, 5, Variant::FromDateTime(0.75)},
      {ftAutoInc, 0, 5, 1},
      {ftFloat, 0, 9, 0.1},
      {ftCurrency, 0, 9, -1234.56},
      {ftDateTime, 0, 9, Variant::FromDateTime(45000.25)},
      {ftLargeint, 0, 9, INT64_MAX},
      {ftBCD, 4, 35, Currency::FromUnits(-INT64_MAX)},
      {ftBytes, 3, 4, Variant::FromBytes({0, 255, 0})},
      {ftVarBytes, 5, 8, Variant::FromBytes({1, 0})},
      {ftWideString, 3, 9, L"Ā😀"},
      {ftGuid, 0, 40, L"{F7FDD8FC-78AE-41C4-9D7A-2F72C2FF6833}"},
      {ftVariant, 0, 17, Currency::FromUnits(15)},
      {ftVariant, 0, 17,
       Variant::FromArray({long_text, Variant::Null(), true, 2, 2.5, Variant::FromBytes({7})})},
      {ftMemo, 0, 0, long_text},
      {ftFmtMemo, 0, 0, L"b"},
      {ftOraClob, 0, 0, L"c"},
      {ftBlob, 0, 0, Variant::FromBytes({0, 1})},
      {ftGraphic, 0, 0, Variant::FromBytes({2})},
      {ftParadoxOle, 0, 0, Variant::FromBytes({3})},
      {ftDBaseOle, 0, 0, Variant::FromBytes({4})},
      {ftTypedBinary, 0, 0, Variant::FromBytes({5})},
      {ftOraBlob, 0, 0, Variant::FromBytes({6})},
  };
  int bytes = 0;
  for (const auto& c : cases) {
    table_.FieldDefs().Add(L"F" + std::to_wstring(&c - cases), c.type, c.size);
    bytes += c.bytes;
  }
  table_.Open();
  EXPECT_EQ(table_.GetRecordSize(), bytes);

  table_.Append();
  for (const auto& field : table_.Fields()) field->SetValue(cases[field->Index()].value);
  // Appending again posts the first record. The second is posted with no value set, so all its
  // fields are null but the automatic number.
  table_.Append();
  table_.Post();
  for (const auto& field : table_.Fields())
    EXPECT_EQ(field->IsNull(), field->DataType() != ftAutoInc) << field->Index();

  table_.First();
  table_.Edit();
  for (const auto& field : table_.Fields()) {
    SCOPED_TRACE(field->Index());
    EXPECT_TRUE(field->Value() == cases[field->Index()].value);
    // Values of different types can compare as equal, so the type is checked too.
    EXPECT_EQ(field->Value().Type(), cases[field->Index()].value.Type());
    // Clearing goes field by field while the later ones are still to be checked, so a write past a
    // field's own bytes would be noticed.
    field->Clear();
    EXPECT_TRUE(field->IsNull());
    EXPECT_EQ(field->AsString(), L"");
  }
}

// Strings are limited in GBK bytes and never cut inside a character: in 4 bytes, a and one Chinese
// character take 3, and the next one would need 5. An emoji becomes two question marks in GBK, and
// in wide text it is dropped whole when just one of its two units fits.
TEST_F(FieldTest, TakesTextInTheFormOfItsType) {
  const struct {
    TFieldType type;
    int size;
    std::wstring text, expected;
  } cases[] = {
      {ftString, 4, L"a增值税", L"a增"},
      {ftString, 601, std::wstring(400, L'税'), std::wstring(300, L'税')},
      {ftString, 3, L"a😀", L"a??"},
      {ftWideString, 2, L"a😀", L"a"},
      {ftBytes, 4, L"a增值", L"a增"},
      {ftVarBytes, 4, L"a增值", L"a增"},
      {ftInteger, 0, L"$1F", L"31"},
      {ftFloat, 0, L"1.50", L"1.5"},
      {ftBCD, 2, L"-2.675", L"-2.68"},
      {ftBCD, 4, L"900000000000000.0001", L"900000000000000.0001"},
      {ftBoolean, 0, L"t", L"True"},
      {ftBoolean, 0, L"FALSE", L"False"},
      {ftDate, 0, DateToStr(45000), DateToStr(45000)},
      {ftTime, 0, TimeToStr(0.5), TimeToStr(0.5)},
      {ftDateTime, 0, DateTimeToStr(45000.5), DateTimeToStr(45000.5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    TField& field = OnlyField(c.type, c.size);
    field.SetAsString(c.text);
    EXPECT_EQ(field.AsString(), c.expected);
    EXPECT_EQ(field.AsWideString().str(), c.expected);
    // Empty text clears a field of any of these types.
    field.SetAsString(L"");
    EXPECT_TRUE(field.IsNull());
  }
}

// Integers round halves to the even neighbour, 2.5 to 2 and -3.5 to -4. A string of 5 shortens the
// fraction of 12.345 to fit. The double nearest to 1.005 lies slightly below it, yet BCD gives
// 1.01 because the decimal value is rounded. Dates and times each keep their own part of 45000.75.
TEST_F(FieldTest, ConvertsNumbers) {
  const struct {
    TFieldType type;
    int size;
    double value, expected;
  } cases[] = {{ftInteger, 0, 2.5, 2},        {ftInteger, 0, -3.5, -4},     {ftString, 5, 12.345, 12.34},
               {ftBCD, 2, 1.005, 1.01},       {ftDate, 0, 45000.75, 45000}, {ftTime, 0, 45000.75, 0.75},
               {ftDateTime, 0, -1.25, -1.25}, {ftVariant, 0, 0.1, 0.1}};
  for (const auto& c : cases) {
    TField& field = OnlyField(c.type, c.size);
    field.SetAsFloat(c.value);
    EXPECT_EQ(field.AsFloat(), c.expected) << &c - cases;
  }
}

// The limits are crossed narrowly where possible: 32768 for a Smallint, 2 to the power of 31 for
// AsInteger, five digits for a string of 4. Both reading and writing can fail, and the message
// must contain the field's name.
TEST_F(FieldTest, AFailedConversionNamesTheFieldAndChangesNothing) {
  const struct {
    TFieldType type;
    Variant value;
    void (*misuse)(TField&);
  } cases[] = {
      {ftInteger, 7, [](TField& f) { f.SetAsString(L"7x"); }},
      {ftInteger, 7, [](TField& f) { f.SetValue(L"x"); }},
      {ftInteger, 7, [](TField& f) { f.SetAsFloat(3e9); }},
      {ftInteger, 7, [](TField& f) { f.SetAsFloat(NAN); }},
      {ftInteger, 7, [](TField& f) { f.SetAsDateTime(1); }},
      {ftSmallint, 7, [](TField& f) { f.SetAsInteger(32768); }},
      {ftWord, 7, [](TField& f) { f.SetAsInteger(-1); }},
      {ftLargeint, 1LL << 31, [](TField& f) { f.AsInteger(); }},
      {ftFloat, 1e30, [](TField& f) { f.AsInteger(); }},
      {ftBCD, 7, [](TField& f) { f.SetAsFloat(1e16); }},
      {ftBoolean, true, [](TField& f) { f.SetAsString(L"maybe"); }},
      {ftDate, 45000.0, [](TField& f) { f.SetAsString(L"2023-02-30"); }},
      {ftDateTime, 45000.0, [](TField& f) { f.SetAsFloat(1e20); }},
      {ftString, L"abc", [](TField& f) { f.AsFloat(); }},
      {ftString, L"abc", [](TField& f) { f.SetAsInteger(12345); }},
      {ftString, L"abc", [](TField& f) { f.SetAsFloat(1.5e20); }},
      {ftVariant, L"abc", [](TField& f) { f.AsInteger(); }},
      {ftMemo, L"abc", [](TField& f) { f.SetAsInteger(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    TField& field = OnlyField(c.type, 4);
    field.SetValue(c.value);
    EXPECT_THAT([&] { c.misuse(field); }, Refuses("'F'"));
    EXPECT_TRUE(field.Value() == c.value);
  }
}

// A field made from a definition quietly drops what it is given and takes no room in the record.
// The same type among the lasting fields keeps the table from opening, with the display label in
// the message.
TEST_F(FieldTest, AnUnsupportedTypeHoldsNothingAndCannotBeALastingField) {
  TField& field = OnlyField(ftTimeStamp);
  field.SetAsString(L"lost");
  table_.Post();
  EXPECT_TRUE(field.IsNull());
  EXPECT_EQ(table_.GetRecordSize(), 0);

  table_.Close();
  table_.Fields().Add({L"Stamp", ftTimeStamp}).DisplayLabel = L"When";
  EXPECT_THAT([&] { table_.Open(); }, Refuses("Field 'When' is of an unknown type"));
}

TEST_F(FieldTest, ACompositeStoresItsMembers) {
  TFieldDef address(L"Address", ftADT);
  address.ChildDefs().Add(L"City", ftString, 8);
  address.ChildDefs().Add(L"Zip", ftInteger);
  table_.Fields().Add(address);
  table_.Open();
  EXPECT_EQ(table_.FieldDefs()[0].ChildDefs()[1].Name(), L"Zip");
  // The composite's own flag, then City with 8 + 1 + 1 and Zip with 4 + 1.
  EXPECT_EQ(table_.GetRecordSize(), 1 + 10 + 5);

  table_.AppendRecord({Variant::FromArray({L"北京", 100000})});
  // A member is found by its path, without regard to case.
  EXPECT_EQ(Field(L"address.zip").AsInteger(), 100000);
  EXPECT_EQ(Field(L"Address").AsString(), L"(北京, 100000)");
}

TEST_F(FieldTest, ReadOnlyAndValidationGuardTheValue) {
  TField& field = OnlyField(ftInteger);
  std::vector<int> changes;
  field.OnChange = [&](TField& sender) { changes.push_back(sender.AsInteger()); };
  // The handler already reads the new value from the field, while the old one is kept until it
  // returns. An exception brings the old value back, and closing the table from here is refused
  // because the field is still in use.
  field.OnValidate = [&](TField& sender) {
    if (sender.AsInteger() < 0) throw EDatabaseError(L"negative");
    if (sender.AsInteger() == 0) table_.Close();
  };
  field.SetAsInteger(1);
  EXPECT_THAT([&] { field.SetAsInteger(-1); }, Refuses("negative"));
  EXPECT_THAT([&] { field.SetAsInteger(0); }, Refuses("validating"));
  field.ReadOnly = true;
  EXPECT_THAT([&] { field.SetAsInteger(2); }, Refuses("Field 'F' cannot be modified"));
  EXPECT_EQ(field.AsInteger(), 1);
  // OnChange follows accepted values alone: -1, 0 and 2 never reached it.
  EXPECT_EQ(changes, std::vector{1});
}

TEST_F(FieldTest, StreamsReadWriteAndSeek) {
  TField& field = OnlyField(ftBlob);
  field.SetAsBytes("old text");
  int changes = 0;
  field.OnChange = [&](TField&) { ++changes; };
  // The stream is a temporary and ends with this statement, which stores the text and counts as
  // the first change. Opening with bmWrite drops the old text.
  table_.CreateBlobStream(field, bmWrite)->WriteBytes("abcdef");
  {
    const auto stream = table_.CreateBlobStream(field, bmReadWrite);
    // From position 4, XYZ overwrites ef and extends the text to abcdXYZ. The next seek skips one
    // byte past the end, which is filled with NUL before the exclamation mark.
    stream->Seek(-2, TSeekOrigin::End);
    stream->WriteBytes("XYZ");
    stream->Seek(1, TSeekOrigin::Current);
    stream->WriteBytes("!");
    stream->SetPosition(3);
    EXPECT_EQ(stream->ReadToEnd(), std::string("dXYZ\0!", 6));
    // The second stream is still open, so its writes aren't reported yet.
    EXPECT_EQ(changes, 1);
  }
  EXPECT_EQ(changes, 2);
  table_.Post();

  table_.Edit();
  // Opening for writing and closing without a write empties the field.
  table_.CreateBlobStream(field, bmWrite);
  EXPECT_TRUE(field.IsNull() && field.Modified);
  table_.Cancel();
  EXPECT_EQ(table_.CreateBlobStream(field, bmRead)->ReadToEnd(), std::string("abcdXYZ\0!", 9));
  EXPECT_THAT([&] { table_.CreateBlobStream(field, bmWrite); },
              Refuses("Dataset not in edit or insert mode"));
  table_.Edit();
  field.ReadOnly = true;
  EXPECT_THAT([&] { table_.CreateBlobStream(field, bmReadWrite); }, Refuses("cannot be modified"));
}

// Append posts the record while the writer is still open, so its text has to be stored by then.
// Afterwards the writer must fail rather than write into the new record.
TEST_F(FieldTest, AStreamLeftOpenLosesNothingAndReachesNoOtherRecord) {
  TField& field = OnlyField(ftMemo);
  const auto writer = table_.CreateBlobStream(field, bmWrite);
  writer->WriteBytes("first");
  const auto reader = table_.CreateBlobStream(field, bmRead);
  table_.Append();
  EXPECT_THAT([&] { writer->WriteBytes("stray"); }, Refuses("Dataset not in edit or insert mode"));
  table_.Post();
  EXPECT_EQ(Column(L"F"), L"first,");
  table_.Close();
  // The reader still delivers the text after the table is closed, so it doesn't depend on the
  // record any more.
  EXPECT_EQ(reader->ReadToEnd(), "first");
}

}  // namespace
}  // namespace keelhall

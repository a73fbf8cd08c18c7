#include <gmock/gmock.h>

#include <cstdlib>
#include <new>

#include "frame/f_BusinessIntf.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

using testing::ThrowsMessage;

KEELHALL_ENUM(TriState, All = -1, No, Yes)
KEELHALL_ENUM(TTax, txIncome, txSales, txStamp)

class TReturn final : public TBusinessObject {
  KEELHALL_CLASS()

 public:
  TReturn() { const Ref<IBusinessObject> passing(this); }
  ~TReturn() override {
    if (OnDestroy) OnDestroy();
  }

  int Version() const { return 7; }

  int Count = 0;
  uint8_t Month = 0;
  int64_t Serial = 0;
  std::wstring Name;
  std::string Code;
  bool Paid = false;
  TriState Audited = No;
  TTax Tax = txIncome;
  TSet<TTax> Taxes;
  double Rate = 0;
  Currency Amount;
  TDateTime Day = 0, Hour = 0, Filed = 0;
  TReturn* Child = nullptr;
  Ref<IInterface> Link;
  std::function<void()> OnDestroy;
};

const TClassInfo& TReturn::Class() {
  static const TClassInfo info = Describe<TReturn, TBusinessObject>(
      L"TReturn", {
                      Property(L"Count", &TReturn::Count),
                      Property(L"Month", &TReturn::Month),
                      Property(L"Serial", &TReturn::Serial),
                      Property(L"Name", &TReturn::Name),
                      Property(L"Code", &TReturn::Code),
                      Property(L"Paid", &TReturn::Paid),
                      Property(L"Audited", &TReturn::Audited),
                      Property(L"Tax", &TReturn::Tax),
                      Property(L"Taxes", &TReturn::Taxes),
                      Property(L"Rate", &TReturn::Rate),
                      Property(L"Amount", &TReturn::Amount),
                      Property(L"Day", &TReturn::Day).OfType("TDate"),
                      Property(L"Hour", &TReturn::Hour).OfType("ttime"),
                      Property(L"Filed", &TReturn::Filed).OfType("TDateTime"),
                      Property(L"Version", &TReturn::Version),
                      Property(L"Child", &TReturn::Child),
                      Property(L"Link", &TReturn::Link),
                  });
  return info;
}

KEELHALL_ENUM(TOtherTax, TXSTAMP, TXSALES, txDuty)

// Shares some names with TReturn under other types, and has the kinds that TReturn lacks.
class TDraft final : public TBusinessObject {
  KEELHALL_CLASS()

 public:
  std::wstring Count;
  TOtherTax Tax = TXSTAMP;
  TSet<TOtherTax> Taxes;
  char Letter = 'A';
  Variant Extra;
  TNotifyEvent OnChange;
  POINT Place{};
  std::array<int, 2> Pair{};
  std::vector<int> Lines;
};

const TClassInfo& TDraft::Class() {
  static const TClassInfo info =
      Describe<TDraft, TBusinessObject>(L"TDraft", {
                                                       Property(L"COUNT", &TDraft::Count),
                                                       Property(L"Tax", &TDraft::Tax),
                                                       Property(L"Taxes", &TDraft::Taxes),
                                                       Property(L"Letter", &TDraft::Letter),
                                                       Property(L"Extra", &TDraft::Extra),
                                                       Property(L"OnChange", &TDraft::OnChange),
                                                       Property(L"Place", &TDraft::Place),
                                                       Property(L"Pair", &TDraft::Pair),
                                                       Property(L"Lines", &TDraft::Lines),
                                                   });
  return info;
}

// The block that TFreeWatch waits for; a list has no destructor of its own that a test could hook.
const void* watched_block = nullptr;
bool watched_block_freed = false;

class TFreeWatch {
 public:
  explicit TFreeWatch(const void* block) {
    watched_block = block;
    watched_block_freed = false;
  }
  TFreeWatch(const TFreeWatch&) = delete;
  TFreeWatch& operator=(const TFreeWatch&) = delete;
  ~TFreeWatch() { watched_block = nullptr; }

  bool Freed() const { return watched_block_freed; }
};

std::vector<int> KindsOf(IBusinessObject& object) {
  std::vector<int> kinds;
  for (int i = 0; i < object.GetPropCount(); ++i) kinds.push_back(object.GetPropKind(i));
  return kinds;
}

TEST(BusinessObject, LivesAsLongAsItsReferences) {
  bool destroyed = false;
  Ref<TReturn> object = MakeRef<TReturn>();
  object->OnDestroy = [&] { destroyed = true; };
  Ref<IBusinessObject> other = object.As<IBusinessObject>();
  EXPECT_EQ(other->GetRefCount(), 2);
  EXPECT_EQ(other->GetInstance(), object.get());
  EXPECT_FALSE(other.As<IBaseFuncs>());
  object = nullptr;
  EXPECT_FALSE(destroyed);
  other = nullptr;
  EXPECT_TRUE(destroyed);
}

TEST(BusinessObject, ListsItsPropertiesWithTheirKindCodes) {
  const auto object = MakeRef<TReturn>();
  EXPECT_THAT(KindsOf(*object), testing::ElementsAre(0, 0, 16, 1, 1, 8, 8, 8, 9, 2, 3, 4, 5, 6, 0, 10, 15));
  EXPECT_THAT(KindsOf(*MakeRef<TDraft>()), testing::ElementsAre(1, 8, 9, 1, 13, 11, 14, 12, 17));
  EXPECT_EQ(object->GetPropName(2).str(), L"Serial");
  EXPECT_EQ(object->IndexOfProperty(L"SERIAL"), 2);
  EXPECT_EQ(object->GetPropKindByName(L"amount"), 3);
  EXPECT_THROW(object->GetPropName(-1), EListError);
  EXPECT_THROW(object->SetPropText(object->GetPropCount(), L"1"), EListError);
}

TEST(BusinessObject, SetsFromTextAndReadsBack) {
  const struct {
    std::wstring name, text, read_back;
  } cases[] = {
      {L"Count", L"-12", L"-12"},
      {L"Count", L"2.5", L"2"},
      {L"Count", L"3.5", L"4"},
      {L"Month", L"255.4", L"255"},
      {L"Serial", L"9007199254740993", L"9007199254740993"},
      {L"Name", L" 张三 ", L" 张三 "},
      {L"Code", L"税号", L"税号"},
      {L"Paid", L"true", L"1"},
      {L"Paid", L"False", L"0"},
      {L"Paid", L"1.0", L"1"},
      {L"Audited", L"all", L"All"},
      {L"Audited", L"1", L"Yes"},
      {L"Tax", L"2", L"txStamp"},
      {L"Tax", L"TXSALES", L"txSales"},
      {L"Taxes", L"txSales", L""},
      {L"Rate", L" ￥1,234.5 ", L"1234.50"},
      {L"Rate", L"", L"0.00"},
      {L"Rate", L"2.675", L"2.68"},
      {L"Amount", L"-922,337,203,685,477.58", L"-922337203685477.58"},
      {L"Day", L"2024年3月5日", L"2024-03-05"},
      {L"Hour", L"9:05:07", L"09:05:07"},
      {L"Filed", L"2024.03.15 10:20:30", L"2024-03-15 10:20:30"},
      {L"Version", L"not even a number", L"7"},
      {L"Missing", L"1", L""},
  };
  const auto object = MakeRef<TReturn>();
  for (const auto& c : cases) {
    object->SetPropTextByName(c.name, c.text);
    EXPECT_EQ(object->GetPropTextByName(c.name).str(), c.read_back) << c.name << " " << c.text;
  }
  object->SetPropText(0, L"5");
  EXPECT_EQ(object->GetPropText(0).str(), L"5");
}

TEST(BusinessObject, ATextThatDoesNotFitNamesThePropertyAndChangesNothing) {
  const struct {
    std::string name, text, label;  // no label: out of range
  } cases[] = {
      {"Count", "2147483648", ""},
      {"Month", "-1", ""},
      {"Month", "255.5", ""},
      {"Serial", "1e19", ""},
      {"Paid", "2", ""},
      {"Audited", "-2", ""},
      {"Tax", "3", ""},
      {"Tax", "txNone", ""},
      {"Tax", "0x1", ""},
      {"Count", "", "整型"},
      {"Serial", "1x", "整型"},
      {"Count", "$FF", "整型"},
      {"Month", "0X10", "整型"},
      {"Serial", "-0x1", "整型"},
      {"Paid", "yes", "布尔"},
      {"Paid", "$1", "布尔"},
      {"Audited", "maybe", "三态"},
      {"Audited", "$1", "三态"},
      {"Amount", "$5", "金额"},
      {"Day", "x", "日期"},
      {"Hour", "25:00", "时间"},
      {"Filed", "", "日期/时间"},
  };
  const auto object = MakeRef<TReturn>();
  for (const auto& c : cases) {
    const std::wstring name = FromUtf8(c.name);
    const std::wstring before = object->GetPropTextByName(name).str();
    const auto set = [&] { object->SetPropTextByName(name, FromUtf8(c.text)); };
    const std::string start = "给[TReturn." + c.name + "]属性赋值异常，[" + c.text + "]";
    if (c.label.empty()) {
      EXPECT_THAT(set, ThrowsMessage<ERangeError>(start + "数据过大或者过小。"));
    } else {
      EXPECT_THAT(set, ThrowsMessage<EConvertError>(start + "不是正确的" + c.label + "数据格式。"));
    }
    EXPECT_EQ(object->GetPropTextByName(name).str(), before);
  }
}

TEST(BusinessObject, ReadsTheKindsThatAreNotPlainValues) {
  const auto object = MakeRef<TReturn>();
  object->Taxes = {txIncome, txStamp};
  object->Child = object.get();
  EXPECT_EQ(object->GetPropTextByName(L"Taxes").str(), L"txIncome,txStamp");
  EXPECT_EQ(object->GetPropTextByName(L"Child").str(),
            std::to_wstring(reinterpret_cast<uintptr_t>(object.get())));

  const auto draft = MakeRef<TDraft>();
  draft->Extra = 12;
  draft->SetPropTextByName(L"Letter", L"66");
  EXPECT_EQ(draft->Letter, 'B');
  EXPECT_EQ(draft->GetPropTextByName(L"Letter").str(), L"");
  EXPECT_EQ(draft->GetPropTextByName(L"Extra").str(), L"12");
  EXPECT_EQ(draft->GetPropTextByName(L"OnChange").str(), L"TNotifyEvent");
  EXPECT_EQ(draft->GetPropText(draft->IndexOfProperty(L"Place")).str(), L"");
  EXPECT_THROW(draft->GetPropTextByName(L"Place"), EPropertyConvertError);
}

TEST(BusinessObject, DottedNamesDescendThroughObjectsAndInterfaces) {
  const auto top = MakeRef<TReturn>(), middle = MakeRef<TReturn>(), leaf = MakeRef<TReturn>();
  top->Child = middle.get();
  middle->Link = leaf;

  top->SetPropTextByName(L"child.LINK.Rate", L"1.5");
  EXPECT_EQ(leaf->Rate, 1.5);
  EXPECT_EQ(top->GetPropTextByName(L"Child.Link.Rate").str(), L"1.50");
  EXPECT_EQ(top->GetPropKindByName(L"Child.Link.Rate"), pdkFloat);
  EXPECT_TRUE(top->HasProperty(L"Child.Link.Rate"));

  for (const wchar_t* absent :
       {L"", L"Link.Rate", L"Child.Child.Rate", L"Count.Rate", L"No.Rate", L"Child."}) {
    top->SetPropTextByName(absent, L"not a number");
    EXPECT_EQ(top->GetPropTextByName(absent).str(), L"") << absent;
    EXPECT_EQ(top->GetPropKindByName(absent), pdkUnknown) << absent;
    EXPECT_FALSE(top->HasProperty(absent)) << absent;
  }
}

TEST(BusinessObject, CopiesValuesExactlyAndLeavesObjectsAlone) {
  const auto source = MakeRef<TReturn>(), copy = MakeRef<TReturn>();
  source->Serial = INT64_MIN;
  source->Code = ToGbk(L"税号");
  source->Paid = true;
  source->Rate = 0.1234567;
  source->Amount = Currency::FromUnits(INT64_MAX);
  source->Child = source.get();
  copy->CopyFrom(source);
  EXPECT_EQ(copy->Serial, INT64_MIN);
  EXPECT_EQ(copy->Code, source->Code);
  EXPECT_TRUE(copy->Paid);
  EXPECT_EQ(copy->Rate, 0.1234567);
  EXPECT_EQ(copy->Amount.Units(), INT64_MAX);
  EXPECT_EQ(copy->Child, nullptr);
}

TEST(BusinessObject, CopiesBetweenClassesByNameUntilAValueDoesNotConvert) {
  const auto draft = MakeRef<TDraft>();
  const auto object = MakeRef<TReturn>();
  draft->Count = L"42";
  draft->Taxes = {TXSTAMP, TXSALES};
  object->Name = L"kept";
  object->CopyFrom(draft);
  EXPECT_EQ(object->Count, 42);
  EXPECT_EQ(object->Tax, txStamp);
  EXPECT_EQ(object->Taxes, (TSet{txSales, txStamp}));
  EXPECT_EQ(object->Name, L"kept");

  draft->Count = L"43";
  draft->Tax = txDuty;
  draft->Taxes = {};
  EXPECT_THROW(object->CopyFrom(draft), EPropertyConvertError);
  EXPECT_EQ(object->Count, 43);
  EXPECT_FALSE(object->Taxes.Empty());
}

TEST(BusinessObject, ClearsToTheEmptyValueOfEachKind) {
  const auto object = MakeRef<TReturn>();
  for (const wchar_t* name : {L"Count", L"Name", L"Paid", L"Tax", L"Amount"})
    object->SetPropTextByName(name, L"1");
  object->Taxes = {txSales};
  object->ClearProps();
  EXPECT_EQ(object->Count, 0);
  EXPECT_EQ(object->Name, L"");
  EXPECT_FALSE(object->Paid);
  EXPECT_EQ(object->Audited, All);
  EXPECT_EQ(object->Tax, txSales);
  EXPECT_TRUE(object->Taxes.Empty());
  EXPECT_EQ(object->Amount.Units(), 0);
  EXPECT_EQ(object->Filed, EncodeDate(100, 1, 1));

  EXPECT_THROW(MakeRef<TDraft>()->ClearProps(), EConvertError) << "a character cannot be empty";
}

TEST(BusinessObject, AGivenListServesTheIndexedOperationsOnly) {
  const TPropInfo* const props[] = {TReturn::Class().FindProperty(L"Name")};
  const auto object = TBusinessObject::CreateWithPropList<TReturn>(props);
  EXPECT_EQ(object->GetPropCount(), 1);
  EXPECT_EQ(object->IndexOfProperty(L"Name"), 0);
  EXPECT_EQ(object->GetPropKindByName(L"Count"), pdkUnknown);
  EXPECT_TRUE(object->HasProperty(L"Count"));
  EXPECT_EQ(TBusinessObject::CreateWithPropList<TReturn>(std::nullopt)->GetPropCount(), 17);
}

TEST(LocalVar, TheListOutlivesAllButTheLastReference) {
  Ref<ILocalVar> guard;
  auto list = std::make_unique<TStringList>();
  const TStringList* address = list.get();
  TStringList& list_var = NewLocalVar(std::move(list), guard);
  EXPECT_EQ(&list_var, address);
  ILocalVar* last = guard.get();
  last->_AddRef();

  const TFreeWatch watch(address);
  guard = nullptr;
  ASSERT_FALSE(watch.Freed());
  list_var.Add(L"still there");
  EXPECT_EQ(last->_Release(), 0);
  EXPECT_TRUE(watch.Freed());
}

}  // namespace
}  // namespace keelhall

// Every delete of this program passes here, so that TFreeWatch sees its block go.
void operator delete(void* block) noexcept {
  if (block && block == keelhall::watched_block) keelhall::watched_block_freed = true;
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

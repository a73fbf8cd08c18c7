#include "rtl/Variant.h"

#include <gtest/gtest.h>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

TEST(Variant, Converts) {
  EXPECT_EQ(Variant(2.5).ToInteger(), 2);
  EXPECT_EQ(Variant(true).ToInteger(), -1);
  EXPECT_EQ(Variant(L"9223372036854775807").ToInt64(), INT64_MAX);
  EXPECT_EQ(Variant(L"900000000000000.0001").ToCurrency().Units(), 9000000000000000001);
  EXPECT_EQ(Variant(Currency::FromUnits(26750)).ToFloat(), 2.675);
  EXPECT_EQ(Variant(L"2024-03-15").ToDateTime(), EncodeDate(2024, 3, 15));
  EXPECT_TRUE(Variant(L"true").ToBoolean());
  EXPECT_EQ(Variant(0.1 + 0.2).ToText(), L"0.3");
  EXPECT_EQ(Variant::FromBytes({0xD6, 0xD0}).ToText(), L"中");
  EXPECT_EQ(Variant::Null().ToText(), L"");
  EXPECT_EQ(Variant().ToFloat(), 0);
}

TEST(Variant, RefusesWhatDoesNotFit) {
  for (const Variant& value : {Variant::Null(), Variant(L"abc"), Variant(L""), Variant(1LL << 31),
                               Variant(1e30), Variant::FromArray({1})}) {
    EXPECT_THROW(value.ToInteger(), EVariantError);
  }
  EXPECT_THROW(Variant(1e30).ToCurrency(), EVariantError);
  EXPECT_THROW(Variant(L"bytes").Bytes(), EVariantError);
}

TEST(Variant, ComparesAcrossTypes) {
  const std::tuple<Variant, Variant, bool> cases[] = {
      {1, 1.0, true},
      {1, L"1.0", true},
      {1, 1.4, false},
      {1, L"abc", false},
      {L"1", L"1.0", false},
      {L"a", L"A", false},
      {INT64_MAX, 0x1p63, false},
      {Currency::FromUnits(1000), 0.1, true},
      {Variant::FromDateTime(45366), L"2024-03-15", true},
      {true, 1, true},
      {Variant::Null(), Variant::Null(), true},
      {Variant::Null(), L"", false},
      {Variant(), 0, false},
      {Variant::FromArray({1, L"a"}), Variant::FromArray({1.0, L"a"}), true},
  };
  for (const auto& entry : cases) {
    const auto& [a, b, equal] = entry;
    EXPECT_EQ(a == b, equal) << "case " << &entry - cases;
    EXPECT_EQ(b == a, equal) << "case " << &entry - cases;
  }
}

}  // namespace
}  // namespace keelhall

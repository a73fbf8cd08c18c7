/*
 * Covers ownership and notification between components, the property tables that describe a class,
 * and reference-counted interfaces. TProbe serves the first two groups: it records removals, can
 * run a function as it is destroyed, and publishes properties of several kinds. The interface test
 * uses TBoth, whose destructor counts into a variable of the test. Much of the checking concerns
 * order and count: who goes first, and that each party hears of it once.
 */
#include "rtl/Component.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

// Starts below zero, so member values cannot be mistaken for positions in the list of names.
KEELHALL_ENUM(TMood, mdLow = -1, mdEven, mdHigh)

class TProbe : public TComponent {
  KEELHALL_CLASS()

 public:
  std::function<void()> OnDestroy;
  // Addresses for comparison only. The components behind them may be gone by the time a test
  // looks.
  std::vector<const TComponent*> Removed;
  TMood Mood = mdEven;
  Currency Amount;
  TProbe* Partner = nullptr;

 protected:
  void BeforeDestruction() override {
    if (OnDestroy) OnDestroy();
  }
  void ComponentRemoved(TComponent& component) override { Removed.push_back(&component); }
};

// Tag belongs to the ancestor and is declared again only for a default of its own. Style has no
// member behind it; it is listed as obsolete so that the name is still recognised.
const TClassInfo& TProbe::Class() {
  static const TClassInfo info =
      Describe<TProbe, TComponent>(L"TProbe", {
                                                  Property(L"Mood", &TProbe::Mood),
                                                  Property(L"Tag", &TProbe::Tag).Default(7),
                                                  Property(L"Amount", &TProbe::Amount),
                                                  Property(L"Partner", &TProbe::Partner),
                                                  Obsolete(L"Style"),
                                              });
  return info;
}

TEST(Component, FreesWhatItOwnsLastFirst) {
  std::string order;
  Owned<TProbe> owner = Make<TProbe>();
  owner->OnDestroy = [&] { order += 'o'; };
  // The name is captured by value, since the loop variable is gone when the function runs.
  for (char name : {'a', 'b'}) owner->Add<TProbe>().OnDestroy = [&order, name] { order += name; };
  const Weak<TComponent> child = owner->Components().front();
  owner.reset();
  // The owner's own function runs first, while its children still exist; then the children go, the
  // last one added first.
  EXPECT_EQ(order, "oba");
  EXPECT_EQ(child.get(), nullptr);
}

TEST(Component, TellsItsOwnerAndLivingListenersOnce) {
  const Owned<TProbe> owner = Make<TProbe>();
  TProbe& child = owner->Add<TProbe>();
  TProbe listener;
  // The listener is registered twice and the owner is told anyway, yet each may record the child
  // only once.
  for (TProbe* interested : {&listener, &listener, owner.get()}) child.FreeNotification(*interested);
  // This listener dies at the end of the statement. The child must forget it, or Free() would
  // notify a dead object.
  child.FreeNotification(*Make<TProbe>());
  const std::vector<const TComponent*> expected = {&child};
  child.Free();
  EXPECT_EQ(owner->Removed, expected);
  EXPECT_EQ(listener.Removed, expected);
  EXPECT_TRUE(owner->Components().empty());
}

TEST(Component, MayFreeItsOwnerAndItselfWhileItGoes) {
  const Owned<TProbe> owner = Make<TProbe>();
  TProbe& child = owner->Add<TProbe>();
  int calls = 0;
  // Freeing the child again from its own destruction must do nothing, and freeing the owner must
  // not destroy the child a second time. The count of one checks both.
  child.OnDestroy = [&] {
    ++calls;
    child.Free();
    owner->Free();
  };
  child.Free();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(owner);
}

TEST(Component, NamesAreUniqueWithinAnOwner) {
  TComponent owner;
  TComponent& first = owner.AddOfClass(TProbe::Class());
  first.SetName(L"Button");
  // Names differ only in case, so the second is refused. That component stays in the owner without
  // a name, and a search for the empty name must still not find it.
  EXPECT_THROW(owner.Add<TProbe>().SetName(L"BUTTON"), EComponentError);
  EXPECT_EQ(owner.FindComponent(L"button"), &first);
  EXPECT_EQ(owner.FindComponent(L""), nullptr);
}

TEST(Properties, ListAncestorsFirstAndKeepARedeclaredPlace) {
  std::wstring names;
  for (const TPropInfo* property : TProbe::Class().Properties()) names.append(property->name) += L' ';
  // Tag keeps the place it has in the ancestor, before Mood, although TProbe lists it after.
  // Obsolete names do not appear.
  EXPECT_EQ(names, L"Name Tag Mood Amount Partner ");
  EXPECT_EQ(TProbe::Class().FindProperty(L"tag")->declared_default, 7);
  EXPECT_EQ(TComponent::Class().FindProperty(L"tag")->declared_default, 0);
  EXPECT_NE(TProbe::Class().FindObsoleteProperty(L"style"), nullptr);
}

TEST(Properties, CarryValuesInTheFormOfTheirKind) {
  TProbe probe;
  const TPropInfo& mood = *probe.ClassInfo().FindProperty(L"Mood");
  mood.Set(probe, mood.type.MemberValue(L"MDLOW").value());
  EXPECT_EQ(probe.Mood, mdLow);
  EXPECT_EQ(mood.type.MemberName(mood.type.max), L"mdHigh");
  // A text is refused even when it spells a valid member; the caller has to turn it into a value
  // with MemberValue first.
  EXPECT_THROW(mood.Set(probe, std::wstring(L"mdLow")), EPropertyConvertError);

  probe.ClassInfo().FindProperty(L"Amount")->Set(probe, 1234.56L);
  // Currency counts ten-thousandths, so 1234.56 becomes 12345600.
  EXPECT_EQ(probe.Amount.Units(), 12345600);

  TComponent stranger;
  // A plain TComponent is not a TProbe, so the setter must check the real class before it stores
  // the pointer.
  EXPECT_THROW(probe.ClassInfo().FindProperty(L"Partner")->Set(probe, static_cast<TPersistent*>(&stranger)),
               EPropertyConvertError);
}

// The three identifiers differ in a single digit, ISecond in the last and IMissing in the first,
// so a comparison of only a part would confuse them.
struct IFirst : IInterface {
  static constexpr GUID kIID = Guid("{01234567-89AB-CDEF-0123-456789ABCDEF}");
};
struct ISecond : IInterface {
  static constexpr GUID kIID = Guid("{01234567-89AB-CDEF-0123-456789ABCDE0}");
};
struct IMissing : IInterface {
  static constexpr GUID kIID = Guid("{11234567-89AB-CDEF-0123-456789ABCDEF}");
};

class TBoth : public Implements<ISecond, Implements<IFirst>> {
 public:
  // Takes and drops a reference to the object while it is still being constructed. The count
  // returns to where it was, and that must not destroy the object.
  explicit TBoth(int& destroyed) : destroyed_(destroyed) { const Ref<ISecond> passing(this); }
  ~TBoth() override { ++destroyed_; }

 private:
  int& destroyed_;
};

TEST(Interface, AnObjectHasOneIdentityAndDiesWithItsLastReference) {
  int destroyed = 0;
  Ref<IFirst> first = MakeRef<TBoth>(destroyed);
  Ref<ISecond> second = first.As<ISecond>();
  // Asking for IInterface through either interface must give the same pointer, which is how two
  // references are known to mean one object.
  EXPECT_EQ(first.As<IInterface>(), second.As<IInterface>());
  EXPECT_FALSE(first.As<IMissing>());
  first = nullptr;
  EXPECT_EQ(destroyed, 0);
  second = nullptr;
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(GuidToString(IFirst::kIID), L"{01234567-89AB-CDEF-0123-456789ABCDEF}");
}

}  // namespace
}  // namespace keelhall

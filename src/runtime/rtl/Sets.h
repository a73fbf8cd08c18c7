// Enumerations that know their members' names, and sets of them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace keelhall {

// What KEELHALL_ENUM records. The members are the declaration's own text: "a, b, c" or "a = -1, b, c".
struct TEnumDeclaration {
  std::string_view name;
  std::string_view members;
};

// Declares, at namespace scope, an enumeration that can be the type of a published property. Only the first
// member may be given a value.
#define KEELHALL_ENUM(Name, ...)                                                \
  enum Name : int { __VA_ARGS__ };                                              \
  [[maybe_unused]] constexpr ::keelhall::TEnumDeclaration DeclarationOf(Name) { \
    return {#Name, #__VA_ARGS__};                                               \
  }

// A set of the members 0 to 31 of an enumeration: `TSides sides = {sdLeft, sdTop};`.
template <class Enum>
class TSet {
 public:
  using Member = Enum;

  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<Enum> members) {
    for (Enum member : members) Include(member);
  }
  static constexpr TSet FromBits(uint32_t bits) {
    TSet set;
    set.bits_ = bits;
    return set;
  }

  constexpr uint32_t Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool Has(Enum member) const { return bits_ & Bit(member); }
  constexpr void Include(Enum member) { bits_ |= Bit(member); }
  constexpr void Exclude(Enum member) { bits_ &= ~Bit(member); }
  constexpr void Set(Enum member, bool on) { on ? Include(member) : Exclude(member); }

  constexpr bool operator==(const TSet&) const = default;
  constexpr TSet operator|(TSet other) const { return FromBits(bits_ | other.bits_); }
  constexpr TSet operator&(TSet other) const { return FromBits(bits_ & other.bits_); }
  constexpr TSet operator-(TSet other) const { return FromBits(bits_ & ~other.bits_); }

 private:
  static constexpr uint32_t Bit(Enum member) { return uint32_t{1} << static_cast<int>(member); }

  uint32_t bits_ = 0;
};

}  // namespace keelhall

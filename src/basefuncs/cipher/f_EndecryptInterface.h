// The text scrambler: a salted, printable, reversible disguise for short texts. It is no cipher.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keelhall {

// A text unscrambles only with the constants that scrambled it, so the defaults must never change.
struct TCryptConstants {
  std::uint16_t base_key = 27437;
  std::uint16_t multiplier = 40493;
  std::uint16_t addend = 15131;
};

class TCrypt {
 public:
  explicit TCrypt(const TCryptConstants& constants = {}) : constants_(constants) {}

  // Printable ASCII without blanks or quotes; the salt is drawn anew on each call.
  std::string Encrypt(std::string_view text) const;

  // Never fails: what is no scrambled form gives the empty text or garbled bytes.
  std::string Decrypt(std::string_view text) const;

 private:
  TCryptConstants constants_;
};

}  // namespace keelhall

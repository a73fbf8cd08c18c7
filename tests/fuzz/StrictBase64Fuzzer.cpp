// Any bytes survive encoding without their padding, and whatever a text gives encodes to that text's start.
#include "Fuzz.h"
#include "basefuncs/cipher/f_Base64.h"
#include "basefuncs/cipher/uTBase64.h"

void keelhall::FuzzOne(std::string_view input) {
  const std::string encoded = Base64EncodeStr(input);
  Require(Base64DecodePadded(encoded.substr(0, encoded.find('='))) == input);

  std::string bytes;
  TBase64().Decode(input, bytes);
  const std::string whole_digits = Base64EncodeStr(bytes).substr(0, bytes.size() * 8 / 6);
  Require(TBase64::FilterInput(input).starts_with(whole_digits));
  Base64DecodePadded(input);
}

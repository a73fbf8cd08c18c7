// Any bytes survive encoding, and a text is refused or gives as many bytes as its length and padding say.
#include "Fuzz.h"
#include "basefuncs/cipher/f_Base64.h"

void keelhall::FuzzOne(std::string_view input) {
  Require(Base64DecodeStr(Base64EncodeStr(input)) == input);

  const std::string bytes = Base64DecodeStr(input);
  if (bytes.empty()) return;
  const std::size_t padding = input[input.size() - 2] == '=' ? 2 : input.back() == '=';
  Require(input.size() % 4 == 0 && bytes.size() == input.size() / 4 * 3 - padding);
}

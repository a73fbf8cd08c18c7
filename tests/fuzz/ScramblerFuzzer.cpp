// Any bytes survive scrambling, and any bytes taken for a scrambled form give no more than they can hold.
#include "Fuzz.h"
#include "basefuncs/cipher/f_EndecryptInterface.h"

void keelhall::FuzzOne(std::string_view input) {
  // The largest constants overflow whatever is computed in too narrow a type.
  const TCrypt crypt(input.size() % 2 ? TCryptConstants{} : TCryptConstants{65535, 65535, 65535});
  Require(crypt.Decrypt(crypt.Encrypt(input)) == input);
  Require(crypt.Decrypt(input).size() <= input.size());
}

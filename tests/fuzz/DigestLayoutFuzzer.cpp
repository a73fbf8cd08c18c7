// Any bytes survive in a container, and only the container of its own ciphertext is accepted.
#include "Fuzz.h"
#include "basefuncs/cipher/DigestLayout.h"

namespace keelhall {
namespace {

// Stands in for MD5, which is the system's, and is weak enough for the fuzzer to forge.
TMD5Digest FoldedBytes(std::string_view data) {
  TMD5Digest digest{};
  for (std::size_t i = 0; i < data.size(); ++i) digest[i % digest.size()] ^= data[i];
  return digest;
}

std::string ContainerOf(std::string_view ciphertext) {
  return DigestToHex(FoldedBytes(ciphertext)).append(ciphertext);
}

}  // namespace

void FuzzOne(std::string_view input) {
  Require(CheckedCiphertext(ContainerOf(input), FoldedBytes) == input);
  if (const auto ciphertext = CheckedCiphertext(input, FoldedBytes))
    Require(ContainerOf(*ciphertext) == input);
}

}  // namespace keelhall

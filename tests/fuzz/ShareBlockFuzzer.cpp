// A load stays inside a block of any bytes, and the pairs that it finds are written back as they were.
#include <vector>

#include "Fuzz.h"
#include "sharedata/f_ShareBlock.h"
#include "sharedata/f_ShareDataDef.h"

namespace keelhall {
namespace {

void CopyPairs(const std::string& bytes) {
  TMemoryStream in(bytes);
  TMemoryStream out;
  for (const PKeyValue pair = NewPKeyValue(); ReadRecFromStream(in, pair.get());)
    Require(WriteRecToStream(out, pair.get()));
  Require(bytes.starts_with(out.Bytes()));
}

}  // namespace

void FuzzOne(std::string_view input) {
  constexpr size_t kHeaderSize = 100;
  constexpr size_t kSignatureSize = 24;
  std::vector<char> block(kHeaderSize + input.size());
  Require(WriteShareBlock(block, input) && ReadShareBlock(block) == input);
  CopyPairs(std::string(input));

  // The same bytes from the length on.
  input.copy(block.data() + kSignatureSize, input.size());
  if (const auto stream = ReadShareBlock(block)) CopyPairs(*stream);
}

}  // namespace keelhall

// The repair never fails, and what it writes is an archive of exactly the entries that it accepted.
#include <algorithm>

#include "Fuzz.h"
#include "basefuncs/archive/ZipReader.h"
#include "basefuncs/archive/ZipSalvage.h"

void keelhall::FuzzOne(std::string_view input) {
  std::vector<std::string> names;
  std::string output;
  SalvageZip(
      input,
      [&](std::string_view name, bool accepted) {
        if (accepted) names.emplace_back(name);
      },
      [&](std::string_view piece) { output += piece; });
  Require(output.empty() == names.empty());
  if (names.empty()) return;

  const TZipReader archive{TByteSource(output)};
  Require(archive.Entries().size() == names.size());
  for (size_t i = 0; i < names.size(); ++i) Require(archive.Entries()[i].name == names[i]);
}

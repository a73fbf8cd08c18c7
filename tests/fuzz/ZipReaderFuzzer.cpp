// Any bytes taken for an archive are read or refused, and an update keeps what could be read.
#include <optional>

#include "Fuzz.h"
#include "basefuncs/archive/ZipReader.h"
#include "basefuncs/archive/ZipWriter.h"

namespace keelhall {
namespace {

constexpr std::string_view kSeedPassword = "secret";

std::optional<TDataCheck> Content(const TZipReader& archive, const TFileInfo& entry) {
  try {
    TDataCheck check;
    archive.Extract(entry, kSeedPassword, [&](std::string_view piece) { check.Add(piece); });
    return check;
  } catch (const EArchiveError&) {
    return std::nullopt;
  }
}

}  // namespace

void FuzzOne(std::string_view input) {
  std::vector<std::optional<TDataCheck>> contents;
  std::string copy;
  try {
    const TZipReader archive{TByteSource(input)};
    for (const TFileInfo& entry : archive.Entries()) contents.push_back(Content(archive, entry));

    TZipWriter writer([&](uint64_t, std::string_view bytes) { copy += bytes; });
    writer.CopyFrame(archive);
    for (const TFileInfo& entry : archive.Entries()) writer.Copy(archive, entry);
    writer.Finish();
    // A comment that holds an end record of its own makes any archive ambiguous.
    if (archive.Comment().find(kZipEndSignature) != std::string::npos) return;
  } catch (const EArchiveError&) {
    return;
  }

  const TZipReader updated{TByteSource(copy)};
  for (size_t i = 0; i < contents.size(); ++i) {
    if (contents[i]) Require(Content(updated, updated.Entries().at(i)) == contents[i]);
  }
}

}  // namespace keelhall

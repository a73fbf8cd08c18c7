/*
 * Builds and reads zip archives in strings with the same TZipWriter and TZipReader that the tests
 * examine, so a round trip shows that the two agree.
 */
#include "TestArchives.h"

#include <random>

#include "basefuncs/archive/ZipWriter.h"

namespace keelhall {

std::string MakeZip(const TContents& contents, std::string_view password, uint16_t flags) {
  std::string zip;
  // The writer names an offset for its bytes, so it can overwrite earlier ones. At the end of the
  // string replace appends, and beyond it throws.
  TZipWriter writer(
      [&](uint64_t offset, std::string_view bytes) { zip.replace(offset, bytes.size(), bytes); });
  for (const auto& [name, content] : contents) {
    TFileInfo entry;
    entry.name = name;
    entry.header.flags = flags;
    writer.Add(entry, TByteSource(content), password);
  }
  // Finish returns the final length, and anything behind it is cut off.
  zip.resize(writer.Finish());
  return zip;
}

TContents ReadZip(std::string_view zip, std::string_view password) {
  const TZipReader reader{TByteSource(zip)};
  TContents contents;
  for (const TFileInfo& entry : reader.Entries()) {
    std::string& content = contents.emplace_back(entry.name, "").second;
    reader.Extract(entry, password, [&](std::string_view piece) { content += piece; });
  }
  return contents;
}

std::string CutDirectory(const std::string& zip) { return zip.substr(0, zip.find(kZipCentralSignature)); }

std::string Noise(size_t size) {
  // The fixed seed gives equal bytes for equal sizes, so tests may call this again instead of
  // keeping a copy.
  std::mt19937 random(1);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

}  // namespace keelhall

#include "basefuncs/archive/ZipSalvage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "basefuncs/archive/ZipFormat.h"

namespace keelhall {
namespace {

constexpr size_t kMaxNameLength = 80;

// Horspool's search for the signature of a record that has more input behind it. Positions name the last
// byte of a candidate.
class TSignatureSearch {
 public:
  constexpr TSignatureSearch(std::string_view signature, size_t record_size)
      : signature_(signature), record_size_(record_size) {
    skips_.fill(4);
    for (size_t i = 0; i < 4; ++i) skips_[static_cast<uint8_t>(signature[i])] = static_cast<uint8_t>(3 - i);
  }

  // Answers where the record starts, or npos.
  size_t Find(std::string_view input, size_t position) const {
    while (position < input.size()) {
      if (const uint8_t skip = skips_[static_cast<uint8_t>(input[position])]) {
        position += skip;
        continue;
      }
      const size_t start = position - 3;
      if (input.substr(start, 4) == signature_ && input.size() - start > record_size_) return start;
      ++position;
    }
    return input.npos;
  }

 private:
  std::string_view signature_;
  size_t record_size_;
  std::array<uint8_t, 256> skips_{};
};

constexpr TSignatureSearch kLocalSearch(kZipLocalSignature, kZipLocalSize);
constexpr TSignatureSearch kDescriptorSearch(kZipDescriptorSignature, kZipDescriptorSize);

size_t HeaderSize(const TZipHeader& header) {
  return kZipLocalSize + header.name_length + header.extra_length;
}

class TScanner {
 public:
  explicit TScanner(std::string_view input) : input_(input) {}

  std::vector<TFileInfo> Scan(const TSalvageReport& report) {
    std::vector<TFileInfo> entries;
    for (size_t start = kLocalSearch.Find(input_, 3); start != input_.npos;) {
      TFileInfo entry;
      const std::optional<size_t> end = Examine(start, entry);
      report(entry.name, end.has_value());
      if (end) entries.push_back(std::move(entry));
      start = kLocalSearch.Find(input_, end.value_or(start + 4));
    }
    return entries;
  }

 private:
  // Fills the entry as far as it is plausible, and answers where it ends if it is so throughout.
  std::optional<size_t> Examine(size_t start, TFileInfo& entry) {
    TRecordReader reader(input_.substr(start + kZipLocalSignature.size()));
    TZipHeader& header = entry.header = TZipHeader::Read(reader);
    entry.header_offset = ToZipSize(start);

    if (header.name_length == 0 || header.name_length > std::min(kMaxNameLength, reader.Rest().size()))
      return {};
    const std::string_view name = reader.Take(header.name_length);
    if (std::any_of(name.begin(), name.end(), [](uint8_t c) { return c < ' '; })) return {};
    entry.name = name;

    if (header.extra_length > reader.Rest().size()) return {};
    const size_t data_start = start + HeaderSize(header);
    uint64_t end = uint64_t{data_start} + header.compressed_size;
    if (header.flags & kZipHasDescriptor) {
      const size_t found = FindDescriptor(data_start);
      if (found == input_.npos) return {};
      TRecordReader descriptor(input_.substr(found + kZipDescriptorSignature.size()));
      header.crc = descriptor.U32();
      header.compressed_size = descriptor.U32();
      header.size = descriptor.U32();
      if (found != uint64_t{data_start} + header.compressed_size) return {};
      end = found + kZipDescriptorSize;
    }
    if (end > input_.size() || header.compressed_size > header.size) return {};
    return static_cast<size_t>(end);
  }

  // The descriptors are found once, or a file full of headers would be searched to its end for each of them.
  size_t FindDescriptor(size_t position) {
    if (!descriptors_) {
      descriptors_.emplace();
      for (size_t at = 0; (at = kDescriptorSearch.Find(input_, at + 4)) != input_.npos;) {
        descriptors_->push_back(at);
      }
    }
    const auto found = std::lower_bound(descriptors_->begin(), descriptors_->end(), position - 3);
    return found == descriptors_->end() ? input_.npos : *found;
  }

  std::string_view input_;
  std::optional<std::vector<size_t>> descriptors_;
};

}  // namespace

void SalvageZip(std::string_view input, const TSalvageReport& report, const TByteSink& output) {
  std::vector<TFileInfo> entries = TScanner(input).Scan(report);
  if (entries.empty()) return;

  uint64_t position = 0;
  for (TFileInfo& entry : entries) {
    // The descriptor stays with its entry: programs expect what the flag announces, and the flag also decides
    // how a password is checked.
    const size_t descriptor = entry.header.flags & kZipHasDescriptor ? kZipDescriptorSize : 0;
    const std::string_view bytes = input.substr(
        entry.header_offset, HeaderSize(entry.header) + entry.header.compressed_size + descriptor);
    output(bytes);
    entry.header_offset = ToZipSize(position);
    position += bytes.size();
  }
  output(ZipDirectory(entries, position, {}));
}

}  // namespace keelhall

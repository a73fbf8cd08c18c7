#include "basefuncs/dataset/RecordLayout.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "rtl/Format.h"

namespace keelhall {
namespace {

constexpr int kMaxRecordSize = std::numeric_limits<std::uint16_t>::max();

bool IsEmptyText(TFieldType type, std::string_view bytes) {
  if (type == ftWideString) return bytes[0] == 0 && bytes[1] == 0;
  return (type == ftString || type == ftFixedChar || type == ftGuid) && bytes[0] == 0;
}

// Most values have 4 or 8 bytes, which one move copies in less time than the call of memcpy takes.
void CopyValue(const char* from, size_t count, char* to) {
  if (count == 4) {
    std::memcpy(to, from, 4);
  } else if (count == 8) {
    std::memcpy(to, from, 8);
  } else {
    std::copy_n(from, count, to);
  }
}

}  // namespace

TRecordLayout::TRecordLayout(const TFields& fields) {
  for (const auto& field : fields) {
    TPlace& place = places_.emplace_back();
    if (field->IsBlob() || field->DataType() == ftVariant) place.text = text_count_++;
    if (field->IsBlob()) {
      place.area = TArea::Text;
    } else if (field->IsSupported()) {
      const bool calculated = field->FieldKind() == fkCalculated;
      std::uint16_t& used = calculated ? calculated_size_ : data_size_;
      if (used + 1 + field->DataSize() > kMaxRecordSize) {
        throw EDatabaseError(WideFormat(L"Field '%s' does not fit: a record holds at most %d bytes",
                                        field->DisplayName(), kMaxRecordSize));
      }
      place.area = calculated ? TArea::Calculated : TArea::Data;
      place.offset = used;
      place.size = static_cast<std::uint16_t>(field->DataSize());
      used += 1 + place.size;
    }
  }
}

TRecordBuffer TRecordLayout::NewBuffer() const {
  return {.data = std::string(data_size_, '\0'),
          .calculated = std::string(calculated_size_, '\0'),
          .texts = std::vector<std::string>(text_count_)};
}

TFieldData TRecordLayout::Read(const TRecordBuffer& buffer, const TField& field) const {
  const TPlace& place = places_[field.Index()];
  if (place.area == TArea::None) return std::nullopt;
  if (place.area == TArea::Text || field.DataType() == ftVariant) {
    if (const std::string& text = buffer.texts[place.text]; !text.empty()) return text;
    if (place.area == TArea::Text) return std::nullopt;
  }
  const char* flag = (place.area == TArea::Data ? buffer.data : buffer.calculated).data() + place.offset;
  const std::string_view bytes(flag + 1, place.size);
  if (*flag == 0 || IsEmptyText(field.DataType(), bytes)) return std::nullopt;
  return bytes;
}

void TRecordLayout::Write(TRecordBuffer& buffer, const TField& field, const TFieldData& data) const {
  const TPlace& place = places_[field.Index()];
  const std::string_view bytes = data.value_or("");
  if (place.area == TArea::None) return;
  if (place.area == TArea::Text) {
    buffer.texts[place.text] = bytes;
    return;
  }
  if (field.DataType() == ftVariant) buffer.texts[place.text] = bytes.size() > place.size ? bytes : "";
  char* flag = (place.area == TArea::Data ? buffer.data : buffer.calculated).data() + place.offset;
  *flag = data.has_value();
  const size_t count = std::min<size_t>(bytes.size(), place.size);
  CopyValue(bytes.data(), count, flag + 1);
  std::fill_n(flag + 1 + count, place.size - count, '\0');
}

}  // namespace keelhall

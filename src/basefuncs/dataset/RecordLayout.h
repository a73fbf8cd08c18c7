// Where the value of each field lies in a record buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "db/DataSet.h"

namespace keelhall {

// A stored or calculated field is a flag byte (0 for null) and then its bytes; a large field is a text beside
// the data. A variant has both, and moves to the text when it outgrows its bytes.
class TRecordLayout {
 public:
  TRecordLayout() = default;
  // Raises EDatabaseError when the fields do not fit into a record.
  explicit TRecordLayout(const TFields& fields);

  int DataSize() const { return data_size_; }
  TRecordBuffer NewBuffer() const;
  // For a large field.
  size_t TextIndex(const TField& field) const { return places_[field.Index()].text; }

  TFieldData Read(const TRecordBuffer& buffer, const TField& field) const;
  void Write(TRecordBuffer& buffer, const TField& field, const TFieldData& data) const;

 private:
  enum class TArea { None, Data, Calculated, Text };

  struct TPlace {
    TArea area = TArea::None;
    std::uint16_t offset = 0;
    std::uint16_t size = 0;
    size_t text = 0;
  };

  std::vector<TPlace> places_;
  std::uint16_t data_size_ = 0;
  std::uint16_t calculated_size_ = 0;
  size_t text_count_ = 0;
};

}  // namespace keelhall

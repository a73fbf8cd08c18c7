// The makers of the field classes, family by family. Hosts add fields through TFields.
#pragma once

#include <cstring>
#include <memory>

#include "db/Field.h"

namespace keelhall::detail {

// Each answers null for a type of another family, but for the last, which takes whatever is left.
std::unique_ptr<TField> MakeTextField(const TFieldSetup& setup);
std::unique_ptr<TField> MakeNumberField(const TFieldSetup& setup);
std::unique_ptr<TField> MakeDateField(const TFieldSetup& setup);
std::unique_ptr<TField> MakeBinaryField(const TFieldSetup& setup);
std::unique_ptr<TField> MakeVariantField(const TFieldSetup& setup);

template <class T>
std::string_view BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Values in a record are not aligned.
template <class T>
T ValueAt(std::string_view bytes) {
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

// A field whose bytes are those of a T.
template <class T>
class TScalarField : public TField {
 public:
  explicit TScalarField(const TFieldSetup& setup) : TField(setup) {}

  std::int64_t DataSize() const override { return sizeof(T); }

 protected:
  // Zero for null.
  T Load() const {
    const TFieldData data = GetData();
    return data ? ValueAt<T>(*data) : T{};
  }
  void Store(const T& value) { SetData(BytesOf(value)); }
};

}  // namespace keelhall::detail

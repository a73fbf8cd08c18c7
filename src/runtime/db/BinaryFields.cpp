// Fields of bytes: a fixed number, a counted number, or any number. As text they are GBK.
#include <limits>

#include "db/FieldClasses.h"
#include "rtl/Text.h"

namespace keelhall::detail {
namespace {

class TBinaryField : public TField {
 public:
  explicit TBinaryField(const TFieldSetup& setup) : TField(setup) {
    exact_conversions_ = kAsString | kSetAsString;
  }

  std::wstring AsStringImpl() const override { return FromGbk(AsBytes()); }
  std::string AsBytes() const override { return std::string(GetData().value_or("")); }

  void SetAsStringImpl(std::wstring_view value) override { SetAsBytes(GbkPrefix(ToGbk(value), Limit())); }
  void SetAsBytes(std::string_view value) override {
    value.empty() ? Clear() : Store(value.substr(0, Limit()));
  }

 protected:
  virtual void Store(std::string_view bytes) { SetData(bytes); }

  Variant ToVariant() const override {
    const std::string bytes = AsBytes();
    return Variant::FromBytes({bytes.begin(), bytes.end()});
  }
  void FromVariant(const Variant& value) override {
    if (value.Type() != TVarType::Bytes) return SetAsStringImpl(value.ToText());
    SetAsBytes(std::string(value.Bytes().begin(), value.Bytes().end()));
  }

 private:
  size_t Limit() const { return IsBlob() ? std::numeric_limits<size_t>::max() : static_cast<size_t>(Size()); }
};

class TBytesField : public TBinaryField {
 public:
  using TBinaryField::TBinaryField;

  std::int64_t DataSize() const override { return Size(); }
  // Without the zeros that fill a shorter value up.
  std::wstring AsStringImpl() const override {
    const std::wstring text = TBinaryField::AsStringImpl();
    return text.substr(0, text.find_last_not_of(L'\0') + 1);
  }
};

class TVarBytesField : public TBinaryField {
 public:
  using TBinaryField::TBinaryField;

  std::int64_t DataSize() const override { return std::int64_t{Size()} + 2; }
  std::string AsBytes() const override {
    const TFieldData data = GetData();
    return data ? std::string(data->substr(2, ValueAt<std::uint16_t>(*data))) : "";
  }

 protected:
  void Store(std::string_view bytes) override {
    SetData(std::string(BytesOf(static_cast<std::uint16_t>(bytes.size()))).append(bytes));
  }
};

class TBlobField : public TBinaryField {
 public:
  using TBinaryField::TBinaryField;

  bool IsBlob() const override { return true; }
};

class TMemoField : public TBlobField {
 public:
  using TBlobField::TBlobField;

 protected:
  Variant ToVariant() const override { return AsStringImpl(); }
};

}  // namespace

std::unique_ptr<TField> MakeBinaryField(const TFieldSetup& setup) {
  switch (setup.definition.DataType()) {
    case ftBytes:
      return std::make_unique<TBytesField>(setup);
    case ftVarBytes:
      return std::make_unique<TVarBytesField>(setup);
    case ftMemo:
    case ftFmtMemo:
    case ftOraClob:
      return std::make_unique<TMemoField>(setup);
    case ftBlob:
    case ftGraphic:
    case ftParadoxOle:
    case ftDBaseOle:
    case ftTypedBinary:
    case ftOraBlob:
      return std::make_unique<TBlobField>(setup);
    default:
      return nullptr;
  }
}

}  // namespace keelhall::detail

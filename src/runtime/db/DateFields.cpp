// Fields of dates, times of day, and both. They keep whole milliseconds.
#include "db/FieldClasses.h"
#include "rtl/DateTime.h"
#include "rtl/Numbers.h"

namespace keelhall::detail {
namespace {

// What sets the three types apart: the part of a moment that they keep, and its text.
struct TDateForm {
  using TStored = std::int32_t;
  static constexpr auto kName = L"date";
  static constexpr auto Parse = TryStrToDate;
  static constexpr auto Print = DateToStr;
  static TStored Pack(TTimeStamp stamp) { return stamp.Days; }
  static TTimeStamp Unpack(TStored days) { return {days, 0}; }
};

struct TTimeForm {
  using TStored = std::int32_t;
  static constexpr auto kName = L"time";
  static constexpr auto Parse = TryStrToTime;
  static constexpr auto Print = TimeToStr;
  static TStored Pack(TTimeStamp stamp) { return stamp.MSecs; }
  static TTimeStamp Unpack(TStored milliseconds) { return {0, milliseconds}; }
};

struct TDateTimeForm {
  using TStored = TTimeStamp;
  static constexpr auto kName = L"date and time";
  static constexpr auto Parse = TryStrToDateTime;
  static constexpr auto Print = DateTimeToStr;
  static TStored Pack(TTimeStamp stamp) { return stamp; }
  static TTimeStamp Unpack(TStored stamp) { return stamp; }
};

template <class Form>
class TDateField : public TScalarField<typename Form::TStored> {
 public:
  using TScalarField<typename Form::TStored>::TScalarField;

  std::wstring AsStringImpl() const override {
    return this->IsNull() ? L"" : Form::Print(AsDateTimeImpl(), FormatSettings());
  }
  double AsFloatImpl() const override { return AsDateTimeImpl(); }
  TDateTime AsDateTimeImpl() const override { return TimeStampToDateTime(Form::Unpack(this->Load())); }

  void SetAsStringImpl(std::wstring_view value) override {
    if (value.empty()) return this->Clear();
    SetAsDateTimeImpl(this->Converted(Form::Parse(value, FormatSettings()), value, Form::kName));
  }
  void SetAsFloatImpl(double value) override { SetAsDateTimeImpl(value); }
  void SetAsDateTimeImpl(TDateTime value) override { this->Store(Form::Pack(ToTimeStamp(value))); }

 protected:
  Variant ToVariant() const override { return Variant::FromDateTime(AsDateTimeImpl()); }
  void FromVariant(const Variant& value) override { SetAsDateTimeImpl(value.ToDateTime()); }

 private:
  TTimeStamp ToTimeStamp(TDateTime value) const {
    try {
      return DateTimeToTimeStamp(value);
    } catch (const EConvertError&) {
      this->ThrowInvalidValue(FloatToStr(value), Form::kName);
    }
  }
};

}  // namespace

std::unique_ptr<TField> MakeDateField(const TFieldSetup& setup) {
  switch (setup.definition.DataType()) {
    case ftDate:
      return std::make_unique<TDateField<TDateForm>>(setup);
    case ftTime:
      return std::make_unique<TDateField<TTimeForm>>(setup);
    case ftDateTime:
      return std::make_unique<TDateField<TDateTimeForm>>(setup);
    default:
      return nullptr;
  }
}

}  // namespace keelhall::detail

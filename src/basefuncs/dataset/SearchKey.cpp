#include "basefuncs/dataset/SearchKey.h"

#include <algorithm>

#include "rtl/FloatEnvironment.h"
#include "rtl/Format.h"
#include "rtl/Text.h"
#include "rtl/Win32.h"

namespace keelhall {

TSearchKey::TSearchKey(const std::vector<TField*>& fields, const Variant& values, TLocateOptions options)
    : options_(options) {
  const TDefaultFloatEnvironment environment;  // A value may become text.
  const bool several = fields.size() > 1;
  if (several && (!values.IsArray() || values.Items().size() != fields.size()))
    throw EDatabaseError(WideFormat(L"A key of %d fields needs an array of as many values", fields.size()));
  for (size_t i = 0; i < fields.size(); ++i) {
    const Variant& value = several ? values.Items()[i] : values;
    parts_.push_back(
        {fields[i], value, fields[i]->DataType() == ftString ? ThroughGbk(value.ToText()) : L""});
  }
}

bool TSearchKey::Matches() const {
  const TDefaultFloatEnvironment environment;  // Values of other types are compared as numbers or dates.
  return std::ranges::all_of(parts_, [this](const TPart& part) { return PartMatches(part); });
}

bool TSearchKey::PartMatches(const TPart& part) const {
  if (part.field->DataType() != ftString) return part.field->Value() == part.value;
  std::wstring text = part.field->AsString();
  if (options_.Has(loPartialKey)) text.resize(std::min(text.size(), part.text.size()));
  const DWORD flags = options_.Has(loCaseInsensitive) ? NORM_IGNORECASE : 0;
  return CompareStringW(LOCALE_SYSTEM_DEFAULT, flags, text.c_str(), -1, part.text.c_str(), -1) == CSTR_EQUAL;
}

}  // namespace keelhall

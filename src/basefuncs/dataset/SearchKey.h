// What Locate looks for: a value for each of some fields.
#pragma once

#include <vector>

#include "db/DataSet.h"

namespace keelhall {

class TSearchKey {
 public:
  // Raises EDatabaseError unless there are as many values as fields.
  TSearchKey(const std::vector<TField*>& fields, const Variant& values, TLocateOptions options);

  // Whether the current record has these values.
  bool Matches() const;

 private:
  struct TPart {
    const TField* field;
    Variant value;
    std::wstring text;  // of the value, for an ftString field
  };

  bool PartMatches(const TPart& part) const;

  std::vector<TPart> parts_;
  TLocateOptions options_;
};

}  // namespace keelhall

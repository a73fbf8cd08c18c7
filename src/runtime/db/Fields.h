// The fields of a dataset, in order. The members of an ftADT field follow it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "db/Field.h"

namespace keelhall {

class TFields {
 public:
  explicit TFields(TDataSet& dataset) : dataset_(dataset) {}

  // Both only while the dataset is closed.
  TField& Add(const TFieldDef& definition);
  void Clear();

  int Count() const { return static_cast<int>(items_.size()); }
  // Case does not matter in names. Find answers null where the other two raise EDatabaseError.
  TField& operator[](int index) const;
  TField& ByName(std::wstring_view name) const;
  TField* Find(std::wstring_view name) const;
  // The fields of a list of names separated by semicolons.
  std::vector<TField*> ByNames(std::wstring_view names) const;

  // Whether an OnValidate handler is running.
  bool Validating() const;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  TField& AddTree(const TFieldDef& definition, TField* parent);

  TDataSet& dataset_;
  std::vector<std::unique_ptr<TField>> items_;
};

}  // namespace keelhall

// The field types, and the definitions from which a dataset makes its fields when it opens.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace keelhall {

// Hosts pass these by number, so the order is fixed.
enum TFieldType : int {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftWord,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftBytes,
  ftVarBytes,
  ftAutoInc,
  ftBlob,
  ftMemo,
  ftGraphic,
  ftFmtMemo,
  ftParadoxOle,
  ftDBaseOle,
  ftTypedBinary,
  ftCursor,
  ftFixedChar,
  ftWideString,
  ftLargeint,
  ftADT,
  ftArray,
  ftReference,
  ftDataSet,
  ftOraBlob,
  ftOraClob,
  ftVariant,
  ftInterface,
  ftIDispatch,
  ftGuid,
  ftTimeStamp,
  ftFMTBcd
};

class TFieldDefs;

class TFieldDef {
 public:
  // Size counts bytes for 8-bit text and the byte types, UTF-16 units for ftWideString and decimals for
  // ftBCD; 0 stands for the type's usual size (20, 16 and 4). Other types ignore it.
  TFieldDef(std::wstring name, TFieldType data_type, int size = 0, bool required = false);

  const std::wstring& Name() const { return name_; }
  TFieldType DataType() const { return data_type_; }
  int Size() const { return size_; }

  // The members of an ftADT field. Their fields are named "Parent.Child".
  TFieldDefs& ChildDefs() { return *child_defs_; }
  const TFieldDefs& ChildDefs() const { return *child_defs_; }

  bool Required;

 private:
  std::wstring name_;
  TFieldType data_type_;
  int size_;
  std::unique_ptr<TFieldDefs> child_defs_;
};

class TFieldDefs {
 public:
  // Raises EDatabaseError for an empty or repeated name and for an impossible size.
  TFieldDef& Add(std::wstring name, TFieldType data_type, int size = 0, bool required = false);
  void Clear() { items_.clear(); }

  int Count() const { return static_cast<int>(items_.size()); }
  TFieldDef& operator[](int index);
  // -1 when there is none. Case does not matter.
  int IndexOf(std::wstring_view name) const;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::deque<TFieldDef> items_;
};

}  // namespace keelhall

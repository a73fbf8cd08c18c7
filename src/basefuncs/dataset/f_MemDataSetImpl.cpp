#include "basefuncs/dataset/f_MemDataSetImpl.h"

#include <algorithm>

#include "basefuncs/dataset/MemBlobStream.h"
#include "db/FieldClasses.h"
#include "gui/Application.h"
#include "rtl/Format.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

void Define(TFieldDefs& definitions, const TField& field) {
  if (field.FieldKind() == fkCalculated) return;
  if (!field.IsSupported())
    throw EDatabaseError(WideFormat(L"Field '%s' is of an unknown type", field.DisplayName()));
  const size_t prefix = field.ParentField() ? field.ParentField()->FieldName().size() + 1 : 0;
  TFieldDef& definition =
      definitions.Add(field.FieldName().substr(prefix), field.DataType(), field.Size(), field.Required);
  for (const TField* child : field.ChildFields()) Define(definition.ChildDefs(), *child);
}

}  // namespace

const TClassInfo& TMemoryTable::Class() {
  static const TClassInfo info = Describe<TMemoryTable, TDataSet>(
      L"TMemoryTable", {
                           Property(L"TableName", &TMemoryTable::TableName),
                           Property(L"Capacity", &TMemoryTable::Capacity, &TMemoryTable::SetCapacity),
                           Property(L"DisableControlsCount", &TMemoryTable::DisableControlsCount),
                       });
  return info;
}

TMemoryTable::TMemoryTable(bool disable_at_create) {
  if (!disable_at_create) return;
  DisableControls();
  ++disable_controls_count_;
}

void TMemoryTable::OpenCursor() {
  if (Fields().Count() > 0) DefineFromFields();
  open_ = true;
  TDataSet::OpenCursor();
}

void TMemoryTable::DefineFromFields() {
  FieldDefs().Clear();
  for (const auto& field : Fields())
    if (!field->ParentField()) Define(FieldDefs(), *field);
}

void TMemoryTable::InternalOpen() {
  CreateDefaultFields();
  layout_ = TRecordLayout(Fields());
  InternalFirst();
}

void TMemoryTable::InternalClose() {
  edit_token_.reset();
  records_.Clear();
  position_ = -1;
  auto_increment_ = 1;
  layout_ = {};
  DestroyDefaultFields();
  open_ = false;
}

void TMemoryTable::EmptyTable() {
  if (!Active()) return;
  CheckBrowseMode();
  records_.Clear();
  position_ = -1;
  ClearBuffers();
  DataEvent(deDataSetChange);
}

void TMemoryTable::InternalInitRecord(TRecordBuffer& buffer) {
  std::ranges::fill(buffer.data, '\0');
  ClearCalcFields(buffer);
  for (std::string& text : buffer.texts) text.clear();
  buffer.bookmark = 0;
  buffer.flag = bfCurrent;
}

void TMemoryTable::InitRecord(TRecordBuffer& buffer) {
  TDataSet::InitRecord(buffer);
  buffer.bookmark = kNoRecordId;
  buffer.flag = bfInserted;
}

void TMemoryTable::ClearCalcFields(TRecordBuffer& buffer) { std::ranges::fill(buffer.calculated, '\0'); }

TDataSet::TGetResult TMemoryTable::GetRecord(TRecordBuffer& buffer, TGetMode mode, bool check) {
  const TGetResult result = MoveCursor(mode);
  if (result == grOK) records_[position_].LoadInto(buffer);
  if (result == grError && check) throw EDatabaseError(L"No data found");
  return result;
}

TDataSet::TGetResult TMemoryTable::MoveCursor(TGetMode mode) {
  if (mode == gmCurrent) return PassesFilter() ? grOK : grError;
  if (mode == gmNext) {
    while (position_ < records_.Count() - 1) {
      ++position_;
      if (PassesFilter()) return grOK;
    }
    return grEOF;
  }
  while (position_ > 0) {
    --position_;
    if (PassesFilter()) return grOK;
  }
  position_ = -1;
  return grBOF;
}

bool TMemoryTable::PassesFilter() {
  if (!records_.Holds(position_)) return false;
  if (!Filtered() || !OnFilterRecord()) return true;
  records_[position_].LoadInto(FilterBuffer());
  const auto filtering = TempState(dsFilter);
  bool accept = true;
  try {
    OnFilterRecord()(*this, accept);
  } catch (...) {
    InternalHandleException();
  }
  return accept;
}

void TMemoryTable::SetFiltered(bool filtered) {
  if (!Active()) return TDataSet::SetFiltered(filtered);
  CheckBrowseMode();
  if (filtered == Filtered()) return;
  TDataSet::SetFiltered(filtered);
  First();
}

void TMemoryTable::SetOnFilterRecord(TFilterRecordEvent handler) {
  if (Active()) CheckBrowseMode();
  TDataSet::SetOnFilterRecord(std::move(handler));
  if (Active() && Filtered()) First();
}

int TMemoryTable::GetRecNo() {
  CheckActive();
  return position_ == -1 && records_.Count() > 0 ? 1 : position_ + 1;
}

// On purpose: the record being edited is posted or cancelled first, never overwritten.
void TMemoryTable::SetRecNo(int number) {
  if (number < 1 || number > records_.Count()) return;
  CheckBrowseMode();
  position_ = number - 1;
  Resync();
}

bool TMemoryTable::BookmarkValid(TBookmark bookmark) const {
  return IsCursorOpen() && bookmark && *bookmark != kNoRecordId && *bookmark <= records_.LastID();
}

int TMemoryTable::CompareBookmarks(TBookmark first, TBookmark second) const {
  return (first > second) - (first < second);
}

bool TMemoryTable::InternalGotoBookmark(std::int32_t bookmark) {
  const int saved = std::exchange(position_, records_.IndexOf(bookmark, position_));
  if (PassesFilter()) return true;
  position_ = saved;
  return false;
}

// On purpose: the filter is not asked: were it to reject the buffer's record by now, a post or a delete would
// hit another.
void TMemoryTable::InternalSetToRecord(const TRecordBuffer& buffer) {
  position_ = records_.IndexOf(buffer.bookmark, position_);
  if (position_ < 0) throw EDatabaseError(L"No data found");
}

bool TMemoryTable::GetCurrentRecord(std::span<char> buffer) {
  if (!GetBookmark() || !records_.Holds(position_)) return false;
  if (std::ssize(buffer) < GetRecordSize()) throw EDatabaseError(L"The buffer is too small for a record");
  std::copy_n(records_[position_].Data(), GetRecordSize(), buffer.data());
  return true;
}

TFieldData TMemoryTable::GetFieldData(const TField& field) {
  switch (State()) {
    case dsBrowse:
    case dsEdit:
    case dsInsert:
    case dsCalcFields:
      return IsEmpty() ? std::nullopt : layout_.Read(ActiveBuffer(), field);
    case dsFilter:
      return field.FieldKind() == fkCalculated ? std::nullopt : layout_.Read(FilterBuffer(), field);
    default:
      return std::nullopt;
  }
}

void TMemoryTable::SetFieldData(TField& field, const TFieldData& data) {
  const TDataSetState state = State();
  const bool transient = state == dsCalcFields || state == dsFilter;
  const bool calculated = field.FieldKind() == fkCalculated;
  if (state == dsInactive || state == dsBrowse || (transient && !calculated)) CheckEditing();
  if (!calculated) {
    if (state != dsSetKey) CheckWritable(field);
    field.Validate(data);
  }
  if (field.FieldKind() != fkInternalCalc)
    layout_.Write(state == dsFilter ? FilterBuffer() : ActiveBuffer(), field, data);
  if (field.IsBlob()) field.Modified = true;
  if (!transient && state != dsNewValue) FieldChanged(field);
}

void TMemoryTable::CheckWritable(const TField& field) const {
  if (field.ReadOnly) throw EDatabaseError(WideFormat(L"Field '%s' cannot be modified", field.DisplayName()));
}

void TMemoryTable::InternalAddRecord(TRecordBuffer& buffer, bool append) {
  bool numbered = false;
  for (const auto& field : Fields()) {
    if (field->DataType() != ftAutoInc || field->FieldKind() != fkData) continue;
    layout_.Write(buffer, *field, detail::BytesOf(auto_increment_));
    numbered = true;
  }
  const int position = append ? records_.Count() : std::max(position_, 0);
  records_.Insert(position, buffer);
  position_ = position;
  if (numbered) ++auto_increment_;
}

void TMemoryTable::InternalPost() {
  if (State() == dsEdit)
    records_[position_].Store(ActiveBuffer());
  else
    InternalAddRecord(ActiveBuffer(), position_ >= records_.Count());
}

void TMemoryTable::InternalDelete() {
  records_.Delete(position_);
  if (position_ >= records_.Count()) --position_;
  while (position_ >= 0 && !PassesFilter()) --position_;
}

bool TMemoryTable::Locate(std::wstring_view key_fields, const Variant& key_values, TLocateOptions options) {
  Notify(OnBeforeScroll);
  CheckBrowseMode();
  if (IsEmpty()) return false;
  const TSearchKey key(Fields().ByNames(key_fields), key_values, options);
  if (!key.Matches() && !LocateByScan(key)) return false;
  DataEvent(deDataSetChange);
  Notify(OnAfterScroll);
  return true;
}

bool TMemoryTable::LocateByScan(const TSearchKey& key) {
  DisableControls();
  const ScopeExit enable([this] { EnableControls(); });
  const TBookmark saved = GetBookmark();
  for (First(); !Eof(); Next())
    if (key.Matches()) return true;
  if (BookmarkValid(saved)) GotoBookmark(saved);
  return false;
}

std::unique_ptr<TStream> TMemoryTable::CreateBlobStream(TField& field, TBlobStreamMode mode) {
  if (&field.DataSet() != this || !field.IsBlob())
    throw EDatabaseError(WideFormat(L"Field '%s' is not a large field of this table", field.DisplayName()));
  return std::make_unique<TMemBlobStream>(*this, field, mode);
}

void TMemoryTable::CloseBlob(TField& field) {
  const size_t index = layout_.TextIndex(field);
  ActiveBuffer().texts[index] =
      State() == dsEdit && records_.Holds(position_) ? records_[position_].Text(index) : "";
}

void TMemoryTable::InternalHandleException() noexcept { Application().HandleException(this); }

}  // namespace keelhall

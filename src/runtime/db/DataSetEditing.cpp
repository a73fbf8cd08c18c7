// The editing half of TDataSet.
#include "db/DataSet.h"

namespace keelhall {

void TDataSet::CheckEditing() const {
  if (!Editing()) throw EDatabaseError(L"Dataset not in edit or insert mode");
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  CheckNotBusy();
  if (!Editing()) return;
  modified_ ? Post() : Cancel();
  CheckBrowsing();
}

void TDataSet::StartNewRecord(bool append) {
  CheckBrowseMode();
  Notify(OnBeforeInsert);
  Notify(OnBeforeScroll);
  CheckBrowsing();

  const TBookmark successor = GetBookmark();
  InitRecord(active_buffer_);
  if (append) {
    active_buffer_.flag = bfEOF;
    bof_ = false;
    eof_ = true;
  } else if (successor) {
    active_buffer_.bookmark = *successor;
  } else {
    active_buffer_.flag = bfBOF;
  }
  has_record_ = true;
  UpdateCursorPos();
  SetState(dsInsert);
  try {
    Notify(OnNewRecord);
  } catch (...) {
    EndEdit();
    throw;
  }
  modified_ = false;
}

void TDataSet::BeginInsert(bool append) {
  StartNewRecord(append);
  CalculateFields();
  DataEvent(deDataSetChange);
  Notify(OnAfterInsert);
  Notify(OnAfterScroll);
}

void TDataSet::AddRecord(std::initializer_list<Variant> values, bool append) {
  StartNewRecord(append);
  try {
    int index = 0;
    for (const Variant& value : values) fields_[index++].SetValue(value);
    Notify(OnBeforePost);
    CheckEditing();
    InternalAddRecord(active_buffer_, append);
  } catch (...) {
    EndEdit();
    throw;
  }
  EndEdit();
  Notify(OnAfterPost);
}

void TDataSet::Edit() {
  if (Editing()) return;
  if (!has_record_) return Insert();
  CheckBrowseMode();
  Notify(OnBeforeEdit);
  CheckBrowsing();
  if (!has_record_) return Insert();
  SetState(dsEdit);
  CalculateFields();
  Notify(OnAfterEdit);
}

void TDataSet::Post() {
  CheckEditing();
  CheckNotBusy();
  Notify(OnBeforePost);
  CheckEditing();
  UpdateCursorPos();
  InternalPost();
  EndEdit();
  Notify(OnAfterPost);
}

void TDataSet::Cancel() {
  if (!Editing()) return;
  CheckNotBusy();
  Notify(OnBeforeCancel);
  const bool scrolls = state_ == dsInsert;
  if (scrolls) Notify(OnBeforeScroll);
  EndEdit();
  Notify(OnAfterCancel);
  if (scrolls) Notify(OnAfterScroll);
}

// Returns to browsing at the cursor: on the record just stored, or where the abandoned one would have stood.
void TDataSet::EndEdit() {
  if (!Editing()) return;
  InternalEndEdit();
  for (const auto& field : fields_)
    if (field->IsBlob() && std::exchange(field->Modified, false)) CloseBlob(*field);
  state_ = dsBrowse;
  modified_ = false;
  Resync();
  DataEvent(deUpdateState);
}

void TDataSet::Delete() {
  CheckActive();
  CheckNotBusy();
  if (state_ == dsInsert) return Cancel();
  const auto check_record = [this] {
    if (!GetBookmark()) throw EDatabaseError(L"Cannot perform this operation on an empty dataset");
  };
  check_record();
  Notify(OnBeforeDelete);
  Notify(OnBeforeScroll);
  check_record();
  UpdateCursorPos();
  InternalDelete();
  Editing() ? EndEdit() : Resync();
  Notify(OnAfterDelete);
  Notify(OnAfterScroll);
}

void TDataSet::FieldChanged(TField& field) {
  if (field.FieldKind() != fkCalculated) modified_ = true;
  if (field.FieldKind() == fkData) CalculateFields();
  const ScopedValue announcing(announcing_change_, true);
  DataEvent(deFieldChange, &field);
  // A copy, so that the handler may replace itself.
  if (const auto handler = field.OnChange) handler(field);
}

}  // namespace keelhall

// Opening, closing, navigation and events. Editing is in DataSetEditing.cpp.
#include "db/DataSet.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& TDataSet::Class() {
  static const TClassInfo info = Describe<TDataSet, TComponent>(L"TDataSet");
  return info;
}

void TDataSet::Open() {
  if (Active()) return;
  Notify(OnBeforeOpen);
  try {
    OpenCursor();
    active_buffer_ = AllocRecordBuffer();
    filter_buffer_ = AllocRecordBuffer();
  } catch (...) {
    InternalClose();
    throw;
  }
  state_ = dsBrowse;
  ReadEnd(false);
  CalculateFields();
  DataEvent(deUpdateState);
  Notify(OnAfterOpen);
  if (has_record_) Notify(OnAfterScroll);
}

void TDataSet::Close() {
  if (!Active()) return;
  CheckNotBusy();
  // On purpose: Close raises while a field change is being announced.
  // Closing destroys the fields, and the announcement goes on with the changed one and its composite.
  if (announcing_change_) throw EDatabaseError(L"Cannot close a dataset while announcing a field change");
  Notify(OnBeforeClose);
  state_ = dsInactive;
  modified_ = false;
  ClearBuffers();
  active_buffer_ = {};
  filter_buffer_ = {};
  InternalClose();
  DataEvent(deUpdateState);
  Notify(OnAfterClose);
}

void TDataSet::CreateDefaultFields() {
  default_fields_ = fields_.Count() == 0;
  if (!default_fields_) return;
  for (const TFieldDef& definition : field_defs_) fields_.Add(definition);
}

void TDataSet::DestroyDefaultFields() {
  if (std::exchange(default_fields_, false)) fields_.Clear();
}

void TDataSet::First() { MoveToEnd(false); }

void TDataSet::Last() { MoveToEnd(true); }

void TDataSet::MoveToEnd(bool last) {
  CheckBrowseMode();
  Notify(OnBeforeScroll);
  CheckBrowsing();
  ReadEnd(last);
  Arrive(deDataSetChange);
  Notify(OnAfterScroll);
}

void TDataSet::ReadEnd(bool last) {
  last ? InternalLast() : InternalFirst();
  has_record_ = GetRecord(active_buffer_, last ? gmPrior : gmNext, true) == grOK;
  bof_ = !has_record_ || !last;
  eof_ = !has_record_ || last;
}

int TDataSet::MoveBy(int distance) {
  CheckBrowseMode();
  Notify(OnBeforeScroll);
  CheckBrowsing();
  const bool forward = distance > 0;
  if (distance == 0 || (forward ? eof_ : bof_)) return 0;

  UpdateCursorPos();
  int moved = 0;
  while (moved != distance && GetRecord(active_buffer_, forward ? gmNext : gmPrior, true) == grOK)
    moved += forward ? 1 : -1;
  eof_ = forward && moved != distance;
  bof_ = !forward && moved != distance;
  Arrive(deDataSetScroll);
  Notify(OnAfterScroll);
  return moved;
}

void TDataSet::Resync(bool exact) {
  CheckBrowsing();
  has_record_ = GetRecord(active_buffer_, gmCurrent, exact) == grOK ||
                GetRecord(active_buffer_, gmNext, false) == grOK ||
                GetRecord(active_buffer_, gmPrior, false) == grOK;
  bof_ = eof_ = !has_record_;
  Arrive(deDataSetChange);
}

// Handlers run only now that buffer, flags and cursor agree, so one that raises leaves a sound dataset.
void TDataSet::Arrive(TDataEvent event) {
  UpdateCursorPos();
  CalculateFields();
  DataEvent(event);
}

void TDataSet::ClearBuffers() {
  has_record_ = false;
  bof_ = eof_ = true;
}

void TDataSet::UpdateCursorPos() {
  if (!has_record_ || active_buffer_.flag == bfBOF)
    InternalFirst();
  else if (active_buffer_.flag == bfEOF)
    InternalLast();
  else
    InternalSetToRecord(active_buffer_);
}

TBookmark TDataSet::GetBookmark() const {
  if (!has_record_ || active_buffer_.flag != bfCurrent) return std::nullopt;
  return active_buffer_.bookmark;
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
  if (!bookmark) return;
  CheckBrowseMode();
  Notify(OnBeforeScroll);
  CheckBrowsing();
  if (!InternalGotoBookmark(*bookmark)) return;
  Resync();
  Notify(OnAfterScroll);
}

void TDataSet::CalculateFields() {
  if (!has_record_ || active_buffer_.calculated.empty()) return;
  const auto calculating = TempState(dsCalcFields);
  ClearCalcFields(active_buffer_);
  Notify(OnCalcFields);
}

void TDataSet::CheckActive() const {
  if (!Active()) throw EDatabaseError(L"Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckInactive() const {
  if (Active()) throw EDatabaseError(L"Cannot perform this operation on an open dataset");
}

// On purpose: moving, closing, posting or deleting from such a handler raises.
// These handlers interrupt work on the cursor or on a buffer, which must still be there when they return.
void TDataSet::CheckNotBusy() const {
  if (state_ == dsFilter || state_ == dsCalcFields || fields_.Validating())
    throw EDatabaseError(L"Cannot perform this operation while filtering, calculating or validating");
}

// Follows each event whose handler may have closed the dataset or begun to edit.
void TDataSet::CheckBrowsing() const {
  CheckActive();
  if (state_ != dsBrowse) throw EDatabaseError(L"Dataset not in browse mode");
}

void TDataSet::SetState(TDataSetState state) {
  state_ = state;
  modified_ = false;
  DataEvent(deUpdateState);
}

void TDataSet::EnableControls() {
  if (disable_count_ > 0 && --disable_count_ == 0 && std::exchange(event_missed_, false))
    DataEvent(deDataSetChange);
}

void TDataSet::DataEvent(TDataEvent event, TField* field) {
  if (ControlsDisabled())
    event_missed_ = true;
  else if (const auto handler = OnDataEvent)
    handler(event, field);
}

// Handlers are called through a copy, so that one may replace itself.
void TDataSet::Notify(const TDataSetEvent& handler) {
  if (handler) TDataSetEvent{handler}(*this);
}

}  // namespace keelhall

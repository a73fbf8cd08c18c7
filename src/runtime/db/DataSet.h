// The base of all datasets: a cursor over records, with its states, navigation, editing, bookmarks and
// events.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "db/DatabaseError.h"
#include "db/Fields.h"
#include "rtl/Component.h"
#include "rtl/Handles.h"
#include "rtl/Sets.h"
#include "rtl/Streams.h"

namespace keelhall {

enum TDataSetState {
  dsInactive,
  dsBrowse,
  dsEdit,
  dsInsert,
  dsSetKey,
  dsCalcFields,
  dsFilter,
  dsNewValue,
  dsInternalCalc
};
enum TDataEvent { deFieldChange, deDataSetChange, deDataSetScroll, deUpdateState };
enum TBlobStreamMode { bmRead, bmWrite, bmReadWrite };
enum TLocateOption { loCaseInsensitive, loPartialKey };
using TLocateOptions = TSet<TLocateOption>;

// A record's identity, or nothing where there is no current record.
using TBookmark = std::optional<std::int32_t>;

// Where a buffer's record stands: in the dataset, or, not yet posted, before the first, after the last or
// before the bookmarked record.
enum TBookmarkFlag : std::uint8_t { bfCurrent, bfBOF, bfEOF, bfInserted };

// A working copy of one record. The descendant lays the bytes out.
struct TRecordBuffer {
  std::string data;
  std::string calculated;
  std::int32_t bookmark = 0;
  TBookmarkFlag flag = bfCurrent;
  std::vector<std::string> texts;
};

// Misuse raises EDatabaseError. Whatever moves the cursor first posts a modified record and cancels an
// unmodified one. A Before event vetoes its operation by raising.
class TDataSet : public TComponent {
  KEELHALL_CLASS()

 public:
  using TDataSetEvent = std::function<void(TDataSet& dataset)>;
  using TFilterRecordEvent = std::function<void(TDataSet& dataset, bool& accept)>;

  // Opening makes fields from the definitions and closing destroys them. Fields added to Fields() beforehand
  // last instead, and replace the definitions; that is the way to have calculated fields.
  TFieldDefs& FieldDefs() { return field_defs_; }
  TFields& Fields() { return fields_; }
  TField* FindField(std::wstring_view name) const { return fields_.Find(name); }
  TField& FieldByName(std::wstring_view name) const { return fields_.ByName(name); }

  void Open();
  // Drops a record that has not been posted. Refused in the handlers of filtering, calculating, validating
  // and a field's change.
  void Close();
  bool Active() const { return state_ != dsInactive; }
  TDataSetState State() const { return state_; }
  void CheckInactive() const;

  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  // Returns the distance really moved.
  int MoveBy(int distance);
  // True once a move has run into that end, and when there is no record.
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  bool IsEmpty() const { return !has_record_; }
  // Reads the record under the cursor again. If it cannot be had, takes the nearest one, or raises when
  // `exact`.
  void Resync(bool exact = false);

  // Records are numbered from 1; both the count and the numbers include those that a filter hides.
  virtual int GetRecordCount() const = 0;
  virtual int GetRecNo() = 0;
  virtual void SetRecNo(int number) = 0;
  virtual bool IsSequenced() const = 0;

  TBookmark GetBookmark() const;
  // Stays where it is when the record has been deleted or is hidden by the filter.
  void GotoBookmark(TBookmark bookmark);
  virtual bool BookmarkValid(TBookmark bookmark) const = 0;
  virtual int CompareBookmarks(TBookmark first, TBookmark second) const = 0;

  bool Filtered() const { return filtered_; }
  virtual void SetFiltered(bool filtered) { filtered_ = filtered; }
  const TFilterRecordEvent& OnFilterRecord() const { return on_filter_record_; }
  virtual void SetOnFilterRecord(TFilterRecordEvent handler) { on_filter_record_ = std::move(handler); }

  // `key_fields` are separated by semicolons; for more than one, `key_values` is an array in the same order.
  virtual bool Locate(std::wstring_view key_fields, const Variant& key_values,
                      TLocateOptions options = {}) = 0;

  void Append() { BeginInsert(true); }
  // The new record will stand before the current one.
  void Insert() { BeginInsert(false); }
  // Inserts when there is no record to edit.
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // Frees the records and stays open; auto-increment numbers go on. A closed dataset is left alone.
  virtual void EmptyTable() = 0;
  // Add a whole record in one step, with values for the leading fields.
  void AppendRecord(std::initializer_list<Variant> values) { AddRecord(values, true); }
  void InsertRecord(std::initializer_list<Variant> values) { AddRecord(values, false); }
  bool Editing() const { return state_ == dsEdit || state_ == dsInsert; }
  bool Modified() const { return modified_; }
  void CheckBrowseMode();

  // The bytes behind a field's value. What is read stays valid until the dataset next changes.
  virtual TFieldData GetFieldData(const TField& field) = 0;
  virtual void SetFieldData(TField& field, const TFieldData& data) = 0;
  // A stream that writes does so until the record is posted or cancelled. bmWrite empties the field.
  virtual std::unique_ptr<TStream> CreateBlobStream(TField& field, TBlobStreamMode mode) = 0;
  virtual int GetRecordSize() const = 0;
  // Copies the stored form of the current record into a buffer of at least GetRecordSize() bytes.
  virtual bool GetCurrentRecord(std::span<char> buffer) = 0;

  // Holds back OnDataEvent. Calls nest; the last EnableControls announces what was missed as one change.
  void DisableControls() { ++disable_count_; }
  void EnableControls();
  bool ControlsDisabled() const { return disable_count_ > 0; }

  TDataSetEvent OnBeforeOpen, OnAfterOpen;
  TDataSetEvent OnBeforeClose, OnAfterClose;
  TDataSetEvent OnBeforeScroll, OnAfterScroll;
  TDataSetEvent OnBeforeInsert, OnAfterInsert;
  TDataSetEvent OnBeforeEdit, OnAfterEdit;
  TDataSetEvent OnBeforePost, OnAfterPost;
  TDataSetEvent OnBeforeCancel, OnAfterCancel;
  TDataSetEvent OnBeforeDelete, OnAfterDelete;
  // Gives a new record its starting values, which do not count as a modification.
  TDataSetEvent OnNewRecord;
  TDataSetEvent OnCalcFields;
  // For whatever displays the data. `field` is set for deFieldChange.
  std::function<void(TDataEvent event, TField* field)> OnDataEvent;

 protected:
  enum TGetMode { gmCurrent, gmNext, gmPrior };
  enum TGetResult { grOK, grBOF, grEOF, grError };

  virtual void OpenCursor() { InternalOpen(); }
  virtual void InternalOpen() = 0;
  // Also undoes an InternalOpen that failed half way.
  virtual void InternalClose() = 0;
  virtual bool IsCursorOpen() const = 0;

  virtual TRecordBuffer AllocRecordBuffer() const = 0;
  virtual void InternalInitRecord(TRecordBuffer& buffer) = 0;
  virtual void InitRecord(TRecordBuffer& buffer) { InternalInitRecord(buffer); }
  virtual void ClearCalcFields(TRecordBuffer& buffer) = 0;
  // Moves the cursor and, on grOK alone, fills the buffer. With `check`, grError is raised instead.
  virtual TGetResult GetRecord(TRecordBuffer& buffer, TGetMode mode, bool check) = 0;

  virtual void InternalFirst() = 0;
  virtual void InternalLast() = 0;
  // False when the cursor stays.
  virtual bool InternalGotoBookmark(std::int32_t bookmark) = 0;
  virtual void InternalSetToRecord(const TRecordBuffer& buffer) = 0;

  virtual void InternalAddRecord(TRecordBuffer& buffer, bool append) = 0;
  virtual void InternalPost() = 0;
  virtual void InternalDelete() = 0;
  // The active buffer has been posted or given up.
  virtual void InternalEndEdit() = 0;
  virtual void CloseBlob(TField& field) = 0;

  // Makes fields from the definitions unless the dataset has fields of its own.
  void CreateDefaultFields();
  void DestroyDefaultFields();

  TRecordBuffer& ActiveBuffer() { return active_buffer_; }
  TRecordBuffer& FilterBuffer() { return filter_buffer_; }
  void ClearBuffers();
  // Brings the cursor back to the active buffer's record, from wherever a search or a failed move left it.
  void UpdateCursorPos();

  // Holds a state for the length of a scope without announcing it.
  ScopedValue<TDataSetState> TempState(TDataSetState state) { return {state_, state}; }
  void CheckActive() const;
  void CheckEditing() const;
  void MarkModified() { modified_ = true; }
  void FieldChanged(TField& field);
  void DataEvent(TDataEvent event, TField* field = nullptr);
  void Notify(const TDataSetEvent& handler);

 private:
  void SetState(TDataSetState state);
  void CheckNotBusy() const;
  void CheckBrowsing() const;
  void CalculateFields();
  void MoveToEnd(bool last);
  void ReadEnd(bool last);
  void Arrive(TDataEvent event);

  void StartNewRecord(bool append);
  void BeginInsert(bool append);
  void AddRecord(std::initializer_list<Variant> values, bool append);
  void EndEdit();

  TFieldDefs field_defs_;
  TFields fields_{*this};
  bool default_fields_ = false;

  TDataSetState state_ = dsInactive;
  TRecordBuffer active_buffer_;
  TRecordBuffer filter_buffer_;
  bool has_record_ = false;
  bool bof_ = true;
  bool eof_ = true;
  bool modified_ = false;

  bool filtered_ = false;
  TFilterRecordEvent on_filter_record_;

  int disable_count_ = 0;
  bool event_missed_ = false;
  // While OnDataEvent or a field's OnChange hears of a field's change.
  bool announcing_change_ = false;
};

}  // namespace keelhall

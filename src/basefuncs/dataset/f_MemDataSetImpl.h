// A table whose records live in memory for as long as it is open.
#pragma once

#include <memory>
#include <string>

#include "basefuncs/dataset/MemoryRecords.h"
#include "basefuncs/dataset/RecordLayout.h"
#include "basefuncs/dataset/SearchKey.h"
#include "db/DataSet.h"

namespace keelhall {

class TMemoryTable : public TDataSet {
  KEELHALL_CLASS()

 public:
  explicit TMemoryTable(bool disable_at_create = false);

  void EmptyTable() override;

  int Capacity() const { return records_.Capacity(); }
  void SetCapacity(int capacity) { records_.SetCapacity(capacity); }
  // How many times the table has disabled its own controls for good.
  int DisableControlsCount() const { return disable_controls_count_; }

  int GetRecordCount() const override { return records_.Count(); }
  int GetRecNo() override;
  void SetRecNo(int number) override;
  bool IsSequenced() const override { return !Filtered(); }
  // True also for a record that has since been deleted.
  bool BookmarkValid(TBookmark bookmark) const override;
  int CompareBookmarks(TBookmark first, TBookmark second) const override;

  void SetFiltered(bool filtered) override;
  void SetOnFilterRecord(TFilterRecordEvent handler) override;
  bool Locate(std::wstring_view key_fields, const Variant& key_values, TLocateOptions options = {}) override;

  TFieldData GetFieldData(const TField& field) override;
  void SetFieldData(TField& field, const TFieldData& data) override;
  std::unique_ptr<TStream> CreateBlobStream(TField& field, TBlobStreamMode mode) override;
  int GetRecordSize() const override { return layout_.DataSize(); }
  bool GetCurrentRecord(std::span<char> buffer) override;

  std::wstring TableName;

 protected:
  void OpenCursor() override;
  void InternalOpen() override;
  void InternalClose() override;
  bool IsCursorOpen() const override { return open_; }

  TRecordBuffer AllocRecordBuffer() const override { return layout_.NewBuffer(); }
  void InternalInitRecord(TRecordBuffer& buffer) override;
  void InitRecord(TRecordBuffer& buffer) override;
  void ClearCalcFields(TRecordBuffer& buffer) override;
  TGetResult GetRecord(TRecordBuffer& buffer, TGetMode mode, bool check) override;

  void InternalFirst() override { position_ = -1; }
  void InternalLast() override { position_ = records_.Count(); }
  bool InternalGotoBookmark(std::int32_t bookmark) override;
  void InternalSetToRecord(const TRecordBuffer& buffer) override;

  void InternalAddRecord(TRecordBuffer& buffer, bool append) override;
  void InternalPost() override;
  void InternalDelete() override;
  void InternalEndEdit() override { edit_token_.reset(); }
  void CloseBlob(TField& field) override;

 private:
  friend class TMemBlobStream;

  void DefineFromFields();
  TGetResult MoveCursor(TGetMode mode);
  bool PassesFilter();
  bool LocateByScan(const TSearchKey& key);
  void CheckWritable(const TField& field) const;
  // From a catch block.
  void InternalHandleException() noexcept;

  TRecordLayout layout_;
  TMemoryRecords records_;
  int position_ = -1;
  std::int32_t auto_increment_ = 1;
  bool open_ = false;
  int disable_controls_count_ = 0;
  // Lives from the first stream that writes to a record until the record is posted or given up.
  std::shared_ptr<void> edit_token_;
};

}  // namespace keelhall

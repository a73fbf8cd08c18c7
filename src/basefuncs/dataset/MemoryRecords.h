// The records of an in-memory table, in the table's order.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/DataSet.h"

namespace keelhall {

// Below the ID of any record.
inline constexpr std::int32_t kNoRecordId = std::numeric_limits<std::int32_t>::min();

// Its data follows it in memory, so only a TMemoryRecords can make one.
class TMemoryRecord {
 public:
  std::int32_t ID() const { return id_; }
  const char* Data() const { return reinterpret_cast<const char*>(this + 1); }
  std::string_view Text(size_t index) const { return texts_ ? texts_[index] : std::string_view(); }

  // Both leave the data as it was when memory runs out.
  void LoadInto(TRecordBuffer& buffer) const;
  void Store(const TRecordBuffer& buffer);

 private:
  friend class TMemoryRecords;
  explicit TMemoryRecord(std::int32_t id) : id_(id) {}

  std::int32_t id_;
  std::unique_ptr<std::string[]> texts_;  // null while all are empty
};

// Records are cut from large blocks, which spares each the time and the space of an allocation of its own.
// All buffers given to a list that is not empty have the same sizes.
class TMemoryRecords {
 public:
  int Count() const { return static_cast<int>(records_.size()); }
  bool Holds(int index) const { return index >= 0 && index < Count(); }
  TMemoryRecord& operator[](int index) const { return *records_[index]; }
  // -1 when there is none. The record at `hint` is tried before the scan.
  int IndexOf(std::int32_t id, int hint) const;
  // IDs start anew whenever the list becomes empty.
  std::int32_t LastID() const { return last_id_; }

  void Insert(int index, const TRecordBuffer& buffer);
  void Delete(int index);
  void Clear();

  int Capacity() const { return static_cast<int>(records_.capacity()); }
  // Raises EListError below the count.
  void SetCapacity(int capacity);

 private:
  struct TDestroy {
    void operator()(TMemoryRecord* record) const { std::destroy_at(record); }
  };
  using TRecordPtr = std::unique_ptr<TMemoryRecord, TDestroy>;

  void AddBlock(size_t data_size);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::vector<void*> free_places_;
  std::vector<TRecordPtr> records_;  // after the blocks, to be destroyed before them
  std::int32_t last_id_ = kNoRecordId;
};

}  // namespace keelhall

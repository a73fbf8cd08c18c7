#include "basefuncs/dataset/MemoryRecords.h"

#include <algorithm>

#include "rtl/Format.h"

namespace keelhall {
namespace {

// Blocks grow with the table, but the unused part of the last one costs a record at most a few bytes.
constexpr size_t kMinBlockSize = 16 * 1024;
constexpr size_t kSlackPerRecord = 8;

}  // namespace

void TMemoryRecord::LoadInto(TRecordBuffer& buffer) const {
  for (size_t i = 0; i < buffer.texts.size(); ++i) buffer.texts[i].reserve(Text(i).size());
  for (size_t i = 0; i < buffer.texts.size(); ++i) buffer.texts[i] = Text(i);
  std::copy_n(Data(), buffer.data.size(), buffer.data.data());
  buffer.bookmark = id_;
  buffer.flag = bfCurrent;
}

void TMemoryRecord::Store(const TRecordBuffer& buffer) {
  std::unique_ptr<std::string[]> texts;
  if (!std::ranges::all_of(buffer.texts, &std::string::empty)) {
    texts = std::make_unique<std::string[]>(buffer.texts.size());
    std::ranges::copy(buffer.texts, texts.get());
  }
  texts_ = std::move(texts);
  std::copy_n(buffer.data.data(), buffer.data.size(), reinterpret_cast<char*>(this + 1));
}

int TMemoryRecords::IndexOf(std::int32_t id, int hint) const {
  if (Holds(hint) && records_[hint]->ID() == id) return hint;
  const auto found = std::ranges::find(records_, id, &TMemoryRecord::ID);
  return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
}

void TMemoryRecords::Insert(int index, const TRecordBuffer& buffer) {
  if (free_places_.empty()) AddBlock(buffer.data.size());
  TRecordPtr record(new (free_places_.back()) TMemoryRecord(last_id_ + 1));
  record->Store(buffer);
  records_.insert(records_.begin() + index, std::move(record));
  free_places_.pop_back();
  ++last_id_;
}

void TMemoryRecords::AddBlock(size_t data_size) {
  constexpr size_t kAlignment = alignof(TMemoryRecord);
  const size_t stride = (sizeof(TMemoryRecord) + data_size + kAlignment - 1) / kAlignment * kAlignment;
  const size_t count = std::max({kMinBlockSize, kSlackPerRecord * records_.size(), stride}) / stride;
  std::byte* block = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(count * stride)).get();
  // Backwards, so that records appended in turn lie one after the other.
  for (size_t i = count; i-- > 0;) free_places_.push_back(block + i * stride);
}

void TMemoryRecords::Delete(int index) {
  if (Count() == 1) return Clear();
  free_places_.push_back(records_[index].get());
  records_.erase(records_.begin() + index);
}

void TMemoryRecords::Clear() {
  records_ = std::vector<TRecordPtr>();
  free_places_ = std::vector<void*>();
  blocks_.clear();
  last_id_ = kNoRecordId;
}

void TMemoryRecords::SetCapacity(int capacity) {
  if (capacity < Count()) throw EListError(WideFormat(L"List capacity out of bounds (%d)", capacity));
  if (capacity < Capacity()) records_.shrink_to_fit();
  records_.reserve(capacity);
}

}  // namespace keelhall

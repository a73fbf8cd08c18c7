#include "sharedata/f_ShareDataDef.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

#include "rtl/Exceptions.h"
#include "sharedata/OrderList.h"

namespace keelhall {
namespace {

using TAllocRecList = TOrderList<TAllocMemMgnt>;

TAllocRecList& AllocRecList() {
  static TAllocRecList list;
  return list;
}

int64_t KeyOf(const void* rec) { return reinterpret_cast<intptr_t>(rec); }

// The place for a breakpoint: these diagnostics are not kept.
void WriteDefLog(std::wstring_view /*text*/) {}

// Visits a record's string fields in order for as long as `visit` answers true.
template <class Visit>
bool EachString(void* rec, std::span<const int32_t> offsets, Visit visit) {
  auto* address = static_cast<std::byte*>(rec);
  for (int32_t offset : offsets) {
    address += offset;
    if (!visit(*reinterpret_cast<TRecString*>(address))) return false;
  }
  return true;
}

TRecString NewRecString(size_t length) {
  if (!std::in_range<int32_t>(length)) throw ERangeError(L"Text is too long");
  return {static_cast<int32_t>(length), new char[length + 1]()};
}

}  // namespace

void SetRecString(TRecString& field, std::string_view text) {
  // The text may be the field's own.
  const TRecString copy = NewRecString(text.size());
  text.copy(copy.Data, text.size());
  FreeRecString(field);
  field = copy;
}

std::string_view GetRecString(const TRecString& field) {
  return {field.Data, static_cast<size_t>(field.Len)};
}

void FreeRecString(TRecString& field) {
  if (field.Data) delete[] std::exchange(field, {}).Data;
}

bool WriteRecString(TStream& stream, const TRecString& field) {
  const std::string_view text = GetRecString(field);
  return stream.Write(&field.Len, sizeof field.Len) == sizeof field.Len &&
         stream.Write(text.data(), text.size()) == text.size();
}

bool ReadRecString(TStream& stream, TRecString& field) {
  uint32_t length = 0;
  const int64_t behind_length = stream.Size() - stream.Position() - int64_t{sizeof length};
  if (behind_length < 0) return false;

  FreeRecString(field);
  if (stream.Read(&length, sizeof length) != sizeof length || length > behind_length) return false;
  field = NewRecString(length);
  return stream.Read(field.Data, length) == length;
}

bool AppendAllocRec(void* rec, size_t size, std::span<const int32_t> offsets) {
  std::memset(rec, 0, size);
  return AllocRecList().Add(KeyOf(rec), {rec, {offsets.begin(), offsets.end()}, size});
}

const TAllocMemMgnt* FindAllocRec(const void* rec) {
  TAllocRecList::TNode* node = nullptr;
  return AllocRecList().Find(KeyOf(rec), node) ? &node->Data : nullptr;
}

bool RemoveAllocRec(const void* rec) { return AllocRecList().Delete(KeyOf(rec)); }

void ClearRecStrings(void* rec, std::span<const int32_t> offsets, bool release) {
  EachString(rec, offsets, [&](TRecString& field) {
    if (release) FreeRecString(field);
    field = {};
    return true;
  });
}

void FreeAllocRec(void* rec) {
  if (const TAllocMemMgnt* entry = FindAllocRec(rec)) {
    ClearRecStrings(rec, entry->Offsets, true);
    RemoveAllocRec(rec);
  }
  ::operator delete(rec);
}

bool WriteRecToStream(TStream& stream, const void* rec) {
  const TAllocMemMgnt* entry = FindAllocRec(rec);
  return entry && EachString(entry->Rec, entry->Offsets,
                             [&](const TRecString& field) { return WriteRecString(stream, field); });
}

bool ReadRecFromStream(TStream& stream, void* rec) {
  const TAllocMemMgnt* entry = FindAllocRec(rec);
  return entry &&
         EachString(rec, entry->Offsets, [&](TRecString& field) { return ReadRecString(stream, field); });
}

PKeyValue NewPKeyValue() {
  static constexpr int32_t kOffsets[] = {offsetof(TKeyValue, Key),
                                         offsetof(TKeyValue, Value) - offsetof(TKeyValue, Key)};
  PKeyValue pair(new TKeyValue);
  if (!AppendAllocRec(pair.get(), sizeof(TKeyValue), kOffsets))
    WriteDefLog(L"NewPKeyValue异常：AppendAllocRec失败!");
  return pair;
}

}  // namespace keelhall

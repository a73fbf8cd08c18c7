// Records with length-prefixed strings, and the registry that knows where a record's strings lie, so that
// one piece of code can write, read and free any of them. For the user-interface thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "rtl/Streams.h"

namespace keelhall {

struct TRecString {
  int32_t Len = 0;
  // Len bytes and a zero byte; null until the string is set, and after it is freed.
  char* Data = nullptr;
};

void SetRecString(TRecString& field, std::string_view text);
// Valid until the field changes.
std::string_view GetRecString(const TRecString& field);
void FreeRecString(TRecString& field);

// In a stream, a string is its length as four little-endian bytes and then its bytes. Reading fails without
// any effect when the length itself is cut short, and with the field empty when the bytes are.
bool WriteRecString(TStream& stream, const TRecString& field);
bool ReadRecString(TStream& stream, TRecString& field);

struct TAllocMemMgnt {
  void* Rec = nullptr;
  // The first counts from the record's start, each further one from the string field before it.
  std::vector<int32_t> Offsets;
  size_t Size = 0;
};

// Fills the record with zeros and registers it; false when it was registered already.
bool AppendAllocRec(void* rec, size_t size, std::span<const int32_t> offsets);
// Null for a record that is not registered.
const TAllocMemMgnt* FindAllocRec(const void* rec);
bool RemoveAllocRec(const void* rec);
// Without `release` the strings are only forgotten, as for a copy that doesn't own them.
void ClearRecStrings(void* rec, std::span<const int32_t> offsets, bool release);
// Frees a record that came from operator new, and its strings if it is registered.
void FreeAllocRec(void* rec);

// These stop at the first field that fails, and fail for a record that is not registered.
bool WriteRecToStream(TStream& stream, const void* rec);
bool ReadRecFromStream(TStream& stream, void* rec);

struct TKeyValue {
  TRecString Key;
  TRecString Value;
};

struct TAllocRecDeleter {
  void operator()(void* rec) const { FreeAllocRec(rec); }
};
using PKeyValue = std::unique_ptr<TKeyValue, TAllocRecDeleter>;

// A registered record with two empty strings.
PKeyValue NewPKeyValue();

}  // namespace keelhall

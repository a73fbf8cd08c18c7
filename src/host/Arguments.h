// What a host passes where an operation takes a list or a stream of its own: FindFiles and ListLogicalDrives
// add to a THostStrings, VariantToStream writes into a THostStream. Make them with MakeRef.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "keelhall/f_ArgumentIntf.h"

namespace keelhall {

// The texts as the library added them, in GBK.
class THostStrings : public Implements<IStringsInf> {
 public:
  const std::vector<std::string>& Items() const { return items_; }

  void Add(const char* Text) override { items_.emplace_back(Text); }
  void BeginUpdate() override {}
  void Clear() override { items_.clear(); }
  void EndUpdate() override {}

 private:
  std::vector<std::string> items_;
};

// Bytes in memory. Writing past the end makes it longer.
class THostStream : public Implements<IStreamInf> {
 public:
  const std::string& Bytes() const { return bytes_; }

  int64_t GetSize() override { return static_cast<int64_t>(bytes_.size()); }
  void SetPosition(int64_t Position) override {
    position_ = static_cast<size_t>(std::max<int64_t>(Position, 0));
  }
  void SetSize(int64_t Size) override { bytes_.resize(static_cast<size_t>(std::max<int64_t>(Size, 0))); }
  int Read(void* Buffer, int Count) override {
    const size_t count =
        position_ < bytes_.size() ? std::min<size_t>(std::max(Count, 0), bytes_.size() - position_) : 0;
    bytes_.copy(static_cast<char*>(Buffer), count, position_);
    position_ += count;
    return static_cast<int>(count);
  }
  int Write(const void* Buffer, int Count) override {
    const size_t count = static_cast<size_t>(std::max(Count, 0));
    if (bytes_.size() < position_ + count) bytes_.resize(position_ + count);
    bytes_.replace(position_, count, static_cast<const char*>(Buffer), count);
    position_ += count;
    return static_cast<int>(count);
  }

 private:
  std::string bytes_;
  size_t position_ = 0;
};

}  // namespace keelhall

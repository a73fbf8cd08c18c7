// A stream on a large field of an in-memory table.
#pragma once

#include <memory>

#include "basefuncs/dataset/f_MemDataSetImpl.h"
#include "rtl/Streams.h"

namespace keelhall {

// A stream for reading keeps the value that the field had when it was made. One for writing works on the
// record being edited, and raises EDatabaseError once that edit is over. Either may outlive the table.
class TMemBlobStream : public TStream {
 public:
  TMemBlobStream(TMemoryTable& table, TField& field, TBlobStreamMode mode);
  // Announces the field's change, if there was one.
  ~TMemBlobStream() override;

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  void SetSize(std::int64_t size) override;

 private:
  std::string& Text();
  std::string& TextToChange();

  TMemoryTable& table_;
  TField& field_;
  TBlobStreamMode mode_;
  std::weak_ptr<void> edit_token_;
  std::string snapshot_;
  std::int64_t position_ = 0;
  bool written_ = false;
};

}  // namespace keelhall

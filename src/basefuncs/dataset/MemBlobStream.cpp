#include "basefuncs/dataset/MemBlobStream.h"

#include <utility>

namespace keelhall {
namespace {

size_t ToSize(std::int64_t size) {
  if (!std::in_range<std::int32_t>(size) || size < 0) throw EStreamError(L"Invalid size for a large field");
  return static_cast<size_t>(size);
}

}  // namespace

TMemBlobStream::TMemBlobStream(TMemoryTable& table, TField& field, TBlobStreamMode mode)
    : table_(table), field_(field), mode_(mode) {
  if (mode == bmRead) {
    snapshot_ = field.AsBytes();
    return;
  }
  table.CheckWritable(field);
  table.CheckEditing();
  if (!table.edit_token_) table.edit_token_ = std::make_shared<bool>();
  edit_token_ = table.edit_token_;
  if (mode == bmWrite) TextToChange().clear();
}

TMemBlobStream::~TMemBlobStream() {
  if (!written_ || edit_token_.expired()) return;
  try {
    table_.FieldChanged(field_);
  } catch (...) {
    table_.InternalHandleException();
  }
}

std::string& TMemBlobStream::Text() {
  if (mode_ == bmRead) return snapshot_;
  if (edit_token_.expired()) throw EDatabaseError(L"Dataset not in edit or insert mode");
  return table_.ActiveBuffer().texts[table_.layout_.TextIndex(field_)];
}

// On purpose: the record counts as modified at once, or a move while the stream is open would cancel what was
// written.
std::string& TMemBlobStream::TextToChange() {
  if (mode_ == bmRead) throw EWriteError(L"The stream was opened for reading");
  std::string& text = Text();
  written_ = field_.Modified = true;
  table_.MarkModified();
  return text;
}

size_t TMemBlobStream::Read(void* buffer, size_t count) {
  const std::string& text = Text();
  if (position_ >= std::ssize(text)) return 0;
  count = text.copy(static_cast<char*>(buffer), count, ToSize(position_));
  position_ += count;
  return count;
}

size_t TMemBlobStream::Write(const void* buffer, size_t count) {
  std::string& text = TextToChange();
  const size_t start = ToSize(position_);
  if (start > text.size()) text.resize(start);
  text.replace(start, count, static_cast<const char*>(buffer), count);
  position_ += count;
  return count;
}

std::int64_t TMemBlobStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  if (origin == TSeekOrigin::Current) offset += position_;
  if (origin == TSeekOrigin::End) offset += std::ssize(Text());
  if (offset < 0) throw EStreamError(L"Cannot seek before the start of a stream");
  return position_ = offset;
}

void TMemBlobStream::SetSize(std::int64_t size) { TextToChange().resize(ToSize(size)); }

}  // namespace keelhall

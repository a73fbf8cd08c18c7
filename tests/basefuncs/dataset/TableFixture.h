// What the tests of the in-memory table share.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "basefuncs/dataset/f_MemDataSetImpl.h"

namespace keelhall {

// Matches a function that raises EDatabaseError with this in its message.
inline auto Refuses(const std::string& message) {
  return testing::ThrowsMessage<EDatabaseError>(testing::HasSubstr(message));
}

class TableFixture : public testing::Test {
 protected:
  TField& Field(std::wstring_view name) { return table_.FieldByName(name); }

  // Reopens the table with one field, and starts a record.
  TField& OnlyField(TFieldType type, int size = 0) {
    table_.Close();
    table_.FieldDefs().Clear();
    table_.FieldDefs().Add(L"F", type, size);
    table_.Open();
    table_.Append();
    return table_.Fields()[0];
  }

  // The field's text in each visible record, joined by commas.
  std::wstring Column(std::wstring_view name) {
    std::wstring texts;
    for (table_.First(); !table_.Eof(); table_.Next())
      texts += (table_.Bof() ? L"" : L",") + Field(name).AsString();
    return texts;
  }

  TMemoryTable table_;
};

}  // namespace keelhall

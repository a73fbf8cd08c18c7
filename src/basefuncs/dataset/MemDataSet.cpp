#include "basefuncs/dataset/MemDataSet.h"

#include "basefuncs/dataset/f_MemDataSetImpl.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// The text of an ftString field is GBK already, and is spared a second trip.
WideString TextOf(const TField& field) {
  return field.DataType() == ftString ? field.AsWideString() : WideString(ThroughGbk(field.AsString()));
}

void SetTextOf(TField& field, std::wstring_view text) {
  field.DataType() == ftString ? field.SetAsString(text) : field.SetAsString(ThroughGbk(text));
}

template <class Operation>
bool Attempt(const wchar_t* tag, Operation operation) {
  try {
    operation();
    return true;
  } catch (const std::exception& error) {
    DebugOutput(tag + MessageOf(error));
    return false;
  }
}

class TMemDataSet final : public Implements<IMemDataSet> {
 public:
  WideString GetInfoText() override { return {}; }
  int FieldDefCount() override { return table_.FieldDefs().Count(); }
  bool FieldExists(const WideString& name) override { return table_.FindField(ThroughGbk(name)) != nullptr; }
  WideString GetFieldName(int index) override { return ThroughGbk(Field(index).FieldName()); }
  int RecordCount() override { return table_.GetRecordCount(); }
  int RecNo() override { return table_.GetRecNo(); }

  WideString GetAsString(int index) override { return TextOf(Field(index)); }
  double GetAsFloat(int index) override { return Field(index).AsFloat(); }
  TDateTime GetAsDateTime(int index) override { return Field(index).AsDateTime(); }
  int GetAsInteger(int index) override { return Field(index).AsInteger(); }
  WideString GetAsStringByName(const WideString& name) override { return TextOf(Field(name)); }
  double GetAsFloatByName(const WideString& name) override { return Field(name).AsFloat(); }
  TDateTime GetAsDateTimeByName(const WideString& name) override { return Field(name).AsDateTime(); }
  int GetAsIntegerByName(const WideString& name) override { return Field(name).AsInteger(); }

  TFieldGetTextEvent GetOnGetText(int index) override { return Field(index).OnGetText; }
  TFieldSetTextEvent GetOnSetText(int index) override { return Field(index).OnSetText; }
  TFieldGetTextEvent GetOnGetTextByName(const WideString& name) override { return Field(name).OnGetText; }
  TFieldSetTextEvent GetOnSetTextByName(const WideString& name) override { return Field(name).OnSetText; }

  void SetAsString(int index, const WideString& value) override { SetTextOf(Field(index), value); }
  void SetAsFloat(int index, double value) override { Field(index).SetAsFloat(value); }
  void SetAsDateTime(int index, TDateTime value) override { Field(index).SetAsDateTime(value); }
  void SetAsInteger(int index, int value) override { Field(index).SetAsInteger(value); }
  void SetAsStringByName(const WideString& name, const WideString& value) override {
    SetTextOf(Field(name), value);
  }
  void SetAsFloatByName(const WideString& name, double value) override { Field(name).SetAsFloat(value); }
  void SetAsDateTimeByName(const WideString& name, TDateTime value) override {
    Field(name).SetAsDateTime(value);
  }
  void SetAsIntegerByName(const WideString& name, int value) override { Field(name).SetAsInteger(value); }

  void SetOnGetText(int index, const TFieldGetTextEvent& handler) override {
    Field(index).OnGetText = handler;
  }
  void SetOnSetText(int index, const TFieldSetTextEvent& handler) override {
    Field(index).OnSetText = handler;
  }
  void SetOnGetTextByName(const WideString& name, const TFieldGetTextEvent& handler) override {
    Field(name).OnGetText = handler;
  }
  void SetOnSetTextByName(const WideString& name, const TFieldSetTextEvent& handler) override {
    Field(name).OnSetText = handler;
  }

  void ClearFields() override { table_.Close(); }
  void EmptyTable() override { table_.Close(); }
  void AddFieldDef(const WideString& name, TFieldType data_type, int size, bool required) override {
    table_.FieldDefs().Add(ThroughGbk(name), data_type, size, required);
  }
  void Append() override { table_.Append(); }
  void Edit() override { table_.Edit(); }
  bool Post() override {
    return Attempt(L"[TMemDataSet.Post]", [this] { table_.Post(); });
  }
  bool Eof() override { return table_.Eof(); }
  bool Bof() override { return table_.Bof(); }
  void Next() override { table_.Next(); }
  void Prior() override { table_.Prior(); }
  bool Open() override {
    return Attempt(L"[TMemDataSet.Open]", [this] { table_.Open(); });
  }
  void Close() override { table_.Close(); }
  bool Active() override { return table_.Active(); }

  TObject* GetSelf() override { return this; }
  TDataSet* GetDataSet() override { return &table_; }

 private:
  TField& Field(int index) { return table_.Fields()[index]; }
  TField& Field(std::wstring_view name) {
    TField* field = table_.FindField(name);
    return field ? *field : table_.FieldByName(ThroughGbk(name));
  }

  TMemoryTable table_{/*disable_at_create=*/true};
};

}  // namespace

Ref<IMemDataSet> NewMemDataSet() { return MakeRef<TMemDataSet>(); }

}  // namespace keelhall

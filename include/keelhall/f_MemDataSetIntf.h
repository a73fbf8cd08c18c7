// A table held in memory, from IBaseFuncs::CreateMemDataSet.
#pragma once

#include "db/DataSet.h"
#include "rtl/Interface.h"
#include "rtl/WideString.h"

namespace keelhall {

// Define the fields, Open, then Append, set the values and Post for each record. Fields are numbered from 0,
// and case does not matter in their names. Names and texts pass through GBK. A wrong index, name, state or
// conversion raises EDatabaseError.
struct IMemDataSet : IInterface {
  static constexpr GUID kIID = Guid("{F7FDD8FC-78AE-41C4-9D7A-2F72C2FF6833}");

  // 3. Always empty.
  virtual WideString GetInfoText() = 0;
  // 4. Also while the table is closed.
  virtual int FieldDefCount() = 0;
  // 5. Among the fields of the open table.
  virtual bool FieldExists(const WideString& FieldName) = 0;
  // 6. The name as it was defined.
  virtual WideString GetFieldName(int Index) = 0;
  // 7. Including the records that a filter hides.
  virtual int RecordCount() = 0;
  // 8. The current record's number, from 1.
  virtual int RecNo() = 0;
  // 9. The value as text; empty for null.
  virtual WideString GetAsString(int Index) = 0;
  // 10. The value as a number.
  virtual double GetAsFloat(int Index) = 0;
  // 11. The value as a date and time.
  virtual TDateTime GetAsDateTime(int Index) = 0;
  // 12. The value as an integer.
  virtual int GetAsInteger(int Index) = 0;
  // 13. As 9, by name.
  virtual WideString GetAsStringByName(const WideString& FieldName) = 0;
  // 14. As 10, by name.
  virtual double GetAsFloatByName(const WideString& FieldName) = 0;
  // 15. As 11, by name.
  virtual TDateTime GetAsDateTimeByName(const WideString& FieldName) = 0;
  // 16. As 12, by name.
  virtual int GetAsIntegerByName(const WideString& FieldName) = 0;
  // 17. The handler behind TField::Text and DisplayText.
  virtual TFieldGetTextEvent GetOnGetText(int Index) = 0;
  // 18. The handler behind TField::SetText.
  virtual TFieldSetTextEvent GetOnSetText(int Index) = 0;
  // 19. As 17, by name.
  virtual TFieldGetTextEvent GetOnGetTextByName(const WideString& FieldName) = 0;
  // 20. As 18, by name.
  virtual TFieldSetTextEvent GetOnSetTextByName(const WideString& FieldName) = 0;
  // 21. Sets the value from text, which is cut to the size of a text field.
  virtual void SetAsString(int Index, const WideString& Value) = 0;
  // 22. Sets the value from a number; an integer field rounds it, halves to even.
  virtual void SetAsFloat(int Index, double Value) = 0;
  // 23. Sets the value from a date and time.
  virtual void SetAsDateTime(int Index, TDateTime Value) = 0;
  // 24. Sets the value from an integer.
  virtual void SetAsInteger(int Index, int Value) = 0;
  // 25. As 21, by name.
  virtual void SetAsStringByName(const WideString& FieldName, const WideString& Value) = 0;
  // 26. As 22, by name.
  virtual void SetAsFloatByName(const WideString& FieldName, double Value) = 0;
  // 27. As 23, by name.
  virtual void SetAsDateTimeByName(const WideString& FieldName, TDateTime Value) = 0;
  // 28. As 24, by name.
  virtual void SetAsIntegerByName(const WideString& FieldName, int Value) = 0;
  // 29. Installs the handler behind TField::Text and DisplayText, until the table closes.
  virtual void SetOnGetText(int Index, const TFieldGetTextEvent& Handler) = 0;
  // 30. Installs the handler behind TField::SetText, until the table closes.
  virtual void SetOnSetText(int Index, const TFieldSetTextEvent& Handler) = 0;
  // 31. As 29, by name.
  virtual void SetOnGetTextByName(const WideString& FieldName, const TFieldGetTextEvent& Handler) = 0;
  // 32. As 30, by name.
  virtual void SetOnSetTextByName(const WideString& FieldName, const TFieldSetTextEvent& Handler) = 0;
  // 33. The same as Close.
  virtual void ClearFields() = 0;
  // 34. The same as Close.
  virtual void EmptyTable() = 0;
  // 35. Takes effect at the next Open. TFieldDef explains Size; Required is not enforced.
  virtual void AddFieldDef(const WideString& Name, TFieldType DataType, int Size, bool Required) = 0;
  // 36. Starts a new record at the end.
  virtual void Append() = 0;
  // 37. Starts editing the current record, or a new one when there is none.
  virtual void Edit() = 0;
  // 38. Stores the record. False, with a line on the debug output, when that fails.
  virtual bool Post() = 0;
  // 39. Whether Next has run into the end, or there is no record.
  virtual bool Eof() = 0;
  // 40. Whether Prior has run into the beginning, the table has just opened, or there is no record.
  virtual bool Bof() = 0;
  // 41. Moves on, after posting a modified record.
  virtual void Next() = 0;
  // 42. Moves back, after posting a modified record.
  virtual void Prior() = 0;
  // 43. Makes the fields. False, with a line on the debug output, when that fails: a record holds at most
  // 65535 bytes, large fields aside.
  virtual bool Open() = 0;
  // 44. Frees the records and the fields, and keeps the definitions.
  virtual void Close() = 0;
  // 45. Whether the table is open.
  virtual bool Active() = 0;
  // 46. The object behind this interface; it lives as long as a reference does.
  virtual TObject* GetSelf() = 0;
  // 47. The table, for filtering, locating, inserting, deleting, bookmarks and streams; it lives as long as a
  // reference to this interface does. Its controls are disabled once. It publishes TableName, Capacity and
  // DisableControlsCount.
  virtual TDataSet* GetDataSet() = 0;
};

}  // namespace keelhall

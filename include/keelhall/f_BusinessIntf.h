// Service classes, and the interface that every service object has beside its own.
#pragma once

#include "rtl/Interface.h"
#include "rtl/WideString.h"

namespace keelhall {

// A class from which the host creates service objects. It is valid while the library is loaded.
struct TServiceClass {
  const wchar_t* Name;
  // A new object, to be asked for its service: `Create().As<IUIService>()`.
  Ref<IInterface> (*Create)();
};

enum TPropDataKind : int {
  pdkUnknown = -1,
  pdkInteger = 0,
  pdkText = 1,
  pdkFloat = 2,
  pdkCurrency = 3,
  pdkDate = 4,
  pdkTime = 5,
  pdkDateTime = 6,
  pdkEnumeration = 8,
  pdkSet = 9,
  pdkClass = 10,
  pdkMethod = 11,
  pdkArray = 12,
  pdkVariant = 13,
  pdkRecord = 14,
  pdkInterface = 15,
  pdkInt64 = 16,
  pdkDynArray = 17,
};

// An object's published properties, as text. Names ignore case, and "a.b" reaches into the business object
// that a holds. An index runs from 0 to GetPropCount() - 1; another one raises.
struct IBusinessObject : IInterface {
  static constexpr GUID kIID = Guid("{925E9B5F-73A0-40C5-BA2A-36DFC8282801}");

  // A text that is kept for the object's user.
  virtual WideString GetTagText() = 0;
  // The number of references to the object.
  virtual int GetRefCount() = 0;
  // A property's kind.
  virtual TPropDataKind GetPropKind(int Index) = 0;
  // pdkUnknown for an unknown name.
  virtual TPropDataKind GetPropKindByName(const WideString& Name) = 0;
  // The number of published properties.
  virtual int GetPropCount() = 0;
  // A property's name.
  virtual WideString GetPropName(int Index) = 0;
  // A property's value: Booleans as "1" and "0", amounts with two decimals, dates as "yyyy-mm-dd".
  virtual WideString GetPropText(int Index) = 0;
  // Empty for an unknown name.
  virtual WideString GetPropTextByName(const WideString& Name) = 0;
  // See GetTagText.
  virtual void SetTagText(const WideString& Text) = 0;
  // Raises, naming the property, when the text has the wrong form or is out of range. Integers, Booleans and
  // enumerations take decimal numbers only ("$FF" and "0x1" are refused).
  virtual void SetPropText(int Index, const WideString& Text) = 0;
  // Does nothing for an unknown name.
  virtual void SetPropTextByName(const WideString& Name, const WideString& Text) = 0;
  // The implementing object, not counted.
  virtual TObject* GetInstance() = 0;
  // Copies the properties that both objects have, except objects and interfaces.
  virtual void CopyFrom(const Ref<IBusinessObject>& Source) = 0;
  // Sets numbers, texts, Booleans, dates and sets to their empty values.
  virtual void ClearProps() = 0;
  // Whether there is a published property of that name.
  virtual bool HasProperty(const WideString& Name) = 0;
  // -1 for an unknown name.
  virtual int IndexOfProperty(const WideString& Name) = 0;
};

}  // namespace keelhall

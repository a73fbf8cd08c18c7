// The list in which the library registers its service classes. The host implements it.
#pragma once

#include "keelhall/f_BusinessIntf.h"

namespace keelhall {

struct INamedClassList : IInterface {
  static constexpr GUID kIID = Guid("{48F523B4-3FE6-4274-A7C1-BE4EC9CF6FF4}");

  // The class at an index that IndexOf gave.
  virtual const TServiceClass* GetObject(int Index) = 0;
  // Replaces that class.
  virtual void SetObject(int Index, const TServiceClass* Class) = 0;
  // Appends a class under a new name.
  virtual void AddObject(const WideString& Name, const TServiceClass* Class) = 0;
  // -1 when the name is absent.
  virtual int IndexOf(const WideString& Name) = 0;
  // Removes an entry.
  virtual void Delete(int Index) = 0;
};

}  // namespace keelhall

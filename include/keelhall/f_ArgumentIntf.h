// The objects that a host passes to IBaseFuncs. Slots that the library never calls are reserved.
#pragma once

#include <cstdint>
#include <type_traits>

#include "rtl/Interface.h"

namespace keelhall {

// An interface whose slots from 3 to Last are reserved.
template <int Last>
struct IReservedUpTo : IReservedUpTo<Last - 1> {
  using IReservedUpTo<Last - 1>::Reserved;
  virtual void Reserved(std::integral_constant<int, Last>) {}
};

template <>
struct IReservedUpTo<3> : IInterface {
  virtual void Reserved(std::integral_constant<int, 3>) {}
};

// A stream of bytes.
struct IStreamInf : IReservedUpTo<4> {
  // Slots 5 to 7, in bytes.
  virtual int64_t GetSize() = 0;
  virtual void SetPosition(int64_t Position) = 0;
  virtual void SetSize(int64_t Size) = 0;
  virtual void Reserved8() {}
  // Slots 9 and 10. Both answer the number of bytes done and move the position by it.
  virtual int Read(void* Buffer, int Count) = 0;
  virtual int Write(const void* Buffer, int Count) = 0;
};

// A list that receives texts.
struct IStringsInf : IReservedUpTo<30> {
  // Slot 31. Appends a copy of the text.
  virtual void Add(const char* Text) = 0;
  virtual void Reserved32() {}
  virtual void Reserved33() {}
  virtual void Reserved34() {}
  // Slot 35. A series of changes begins.
  virtual void BeginUpdate() = 0;
  // Slot 36. Removes every text.
  virtual void Clear() = 0;
  virtual void Reserved37() {}
  // Slot 38. The series has ended, well or not.
  virtual void EndUpdate() = 0;
};

}  // namespace keelhall

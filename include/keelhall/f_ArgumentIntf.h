// The objects that a host passes to IBaseFuncs. Slots that the library never calls are reserved.
#pragma once

#include <cstdint>

#include "rtl/Interface.h"

namespace keelhall {

// In every interface a reserved slot is written `virtual void ReservedN() {}`, N being its place in the
// table: it keeps the place of an operation that does nothing.

// A stream of bytes.
struct IStreamInf : IInterface {
  virtual void Reserved3() {}
  virtual void Reserved4() {}
  // In bytes.
  virtual int64_t GetSize() = 0;
  virtual void SetPosition(int64_t Position) = 0;
  virtual void SetSize(int64_t Size) = 0;
  virtual void Reserved8() {}
  // Both answer the number of bytes done and move the position by it.
  virtual int Read(void* Buffer, int Count) = 0;
  virtual int Write(const void* Buffer, int Count) = 0;
};

// A list that receives texts.
struct IStringsInf : IInterface {
  virtual void Reserved3() {}
  virtual void Reserved4() {}
  virtual void Reserved5() {}
  virtual void Reserved6() {}
  virtual void Reserved7() {}
  virtual void Reserved8() {}
  virtual void Reserved9() {}
  virtual void Reserved10() {}
  virtual void Reserved11() {}
  virtual void Reserved12() {}
  virtual void Reserved13() {}
  virtual void Reserved14() {}
  virtual void Reserved15() {}
  virtual void Reserved16() {}
  virtual void Reserved17() {}
  virtual void Reserved18() {}
  virtual void Reserved19() {}
  virtual void Reserved20() {}
  virtual void Reserved21() {}
  virtual void Reserved22() {}
  virtual void Reserved23() {}
  virtual void Reserved24() {}
  virtual void Reserved25() {}
  virtual void Reserved26() {}
  virtual void Reserved27() {}
  virtual void Reserved28() {}
  virtual void Reserved29() {}
  virtual void Reserved30() {}
  // Appends a copy of the text.
  virtual void Add(const char* Text) = 0;
  virtual void Reserved32() {}
  virtual void Reserved33() {}
  virtual void Reserved34() {}
  // A series of changes begins.
  virtual void BeginUpdate() = 0;
  // Removes every text.
  virtual void Clear() = 0;
  virtual void Reserved37() {}
  // The series has ended, well or not.
  virtual void EndUpdate() = 0;
};

}  // namespace keelhall

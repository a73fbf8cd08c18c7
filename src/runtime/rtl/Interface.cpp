#include "rtl/Interface.h"

#include <iterator>

#include <objbase.h>

namespace keelhall {

std::wstring GuidToString(const GUID& guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

}  // namespace keelhall

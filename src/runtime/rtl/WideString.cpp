#include "rtl/WideString.h"

#include <climits>
#include <new>

#include "rtl/Win32.h"

#include <oleauto.h>

namespace keelhall {

WideString::WideString(std::wstring_view text) {
  if (text.empty()) return;
  if (text.size() < INT_MAX) bstr_ = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (!bstr_) throw std::bad_alloc();
}

WideString::~WideString() { SysFreeString(bstr_); }

size_t WideString::size() const { return SysStringLen(bstr_); }

wchar_t** WideString::put() {
  *this = {};
  return &bstr_;
}

}  // namespace keelhall

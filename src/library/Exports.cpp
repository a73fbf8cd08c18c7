#include "keelhall/Exports.h"

#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/f_BusinessIntf.h"

#include <oleauto.h>

namespace keelhall {
namespace {

// The host keeps its BSTR, which may hold NULs and is null when empty.
WideString Copy(BSTR text) { return WideString(std::wstring_view(text, SysStringLen(text))); }

}  // namespace

const TServiceClass* __stdcall GetServiceClass_50F165E61988(BSTR class_name, WideString& error_text) {
  return GetServiceClass(Copy(class_name), error_text);
}

void __stdcall ServicesFinal_50F165E61988() { ServicesFinal(); }

void __stdcall ServicesInit_50F165E61988(BSTR params) { ServicesInit(Copy(params)); }

void __stdcall SetServiceFactory_50F165E61988(void*) {}

void __stdcall SetAppHandle_50F165E61988(HWND handle) { AdoptAppHandle(handle); }

void __stdcall NewBaseFuncs(Ref<IBaseFuncs>& funcs) { funcs = MakeRef<TBaseFuncs>(); }

}  // namespace keelhall

#include "keelhall/Exports.h"

#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/f_BusinessIntf.h"

namespace keelhall {

const TServiceClass* __stdcall GetServiceClass_50F165E61988(const WideString& class_name,
                                                            WideString& error_text) {
  return GetServiceClass(class_name, error_text);
}

void __stdcall ServicesFinal_50F165E61988() { ServicesFinal(); }

void __stdcall ServicesInit_50F165E61988(const WideString& params) { ServicesInit(params); }

void __stdcall SetServiceFactory_50F165E61988(void*) {}

void __stdcall SetAppHandle_50F165E61988(HWND handle) { AdoptAppHandle(handle); }

void __stdcall NewBaseFuncs(Ref<IBaseFuncs>& funcs) { funcs = MakeRef<TBaseFuncs>(); }

}  // namespace keelhall

// The service classes, listed with the host, and the procedures with which units register and withdraw them.
#pragma once

#include <string>
#include <string_view>

#include "keelhall/f_ListIntf.h"

namespace keelhall {

// Null without a host; registering and unregistering then do nothing.
Ref<INamedClassList> GetServiceClassList();

// A newer class replaces an older one of the same name.
void RegisterServiceClass(const WideString& name, const TServiceClass* service_class);
void RegisterServiceClassByIID(const GUID& iid, const TServiceClass* service_class);
void UnregisterServiceClass(const WideString& name);
void UnregisterServiceClassByIID(const GUID& iid);

// Never raises: the answer is null, with the reason in `error_text`.
const TServiceClass* GetServiceClass(const WideString& class_name, WideString& error_text);

using TServiceProc = void (*)();

// Null, and a procedure that is listed already, are ignored.
void AddServiceInitProc(TServiceProc proc);
void AddServiceFinalProc(TServiceProc proc);

// Run the start-up procedures in order and the shut-down procedures in reverse, whatever any of them raises.
void ServicesInit(std::wstring_view params);
void ServicesFinal();

// The SERVICEDLL parameter of ServicesInit, and its folder with the closing separator.
const std::wstring& ServiceDllPath();
const std::wstring& ServiceDllFolder();

// The text from the first "<key>=", which may be the end of a longer key, to the next ";".
std::wstring GetParamValue(std::wstring_view source, std::wstring_view key);

void FinalizeServiceRegistry();

}  // namespace keelhall

#include "frame/f_ServiceRegistry.h"

#include <algorithm>
#include <vector>

#include "frame/f_HostLink.h"
#include "frame/f_Logging.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

struct TRegistryState {
  Ref<INamedClassList> class_list;
  std::vector<TServiceProc> init_procs;
  std::vector<TServiceProc> final_procs;
  std::wstring dll_path;
  std::wstring dll_folder;
} state;

void AddProc(std::vector<TServiceProc>& procs, TServiceProc proc) {
  if (proc && std::ranges::find(procs, proc) == procs.end()) procs.push_back(proc);
}

// The list is a copy, since a procedure may add others.
void RunEach(std::wstring_view place, std::vector<TServiceProc> procs) {
  for (const TServiceProc proc : procs) {
    try {
      proc();
    } catch (...) {
      // One failing service must keep neither the others nor the host from going on.
      DebugLogAndGoOn(place);
    }
  }
}

}  // namespace

Ref<INamedClassList> GetServiceClassList() {
  if (!state.class_list) {
    if (const auto registry = GetHostRegistry())
      registry->GetNamedClassList(kServiceClassListId, state.class_list);
  }
  return state.class_list;
}

void RegisterServiceClass(const WideString& name, const TServiceClass* service_class) {
  if (name.empty()) return;
  const Ref<INamedClassList> list = GetServiceClassList();
  if (!list) return;
  if (const int index = list->IndexOf(name); index >= 0) {
    list->SetObject(index, service_class);
  } else {
    list->AddObject(name, service_class);
  }
}

void RegisterServiceClassByIID(const GUID& iid, const TServiceClass* service_class) {
  RegisterServiceClass(GuidToString(iid), service_class);
}

void UnregisterServiceClass(const WideString& name) {
  try {
    const Ref<INamedClassList> list = GetServiceClassList();
    if (const int index = list ? list->IndexOf(name) : -1; index >= 0) list->Delete(index);
  } catch (...) {
    // The host may be half shut down by now.
    DebugLogAndGoOn(L"UnregisterServiceClass");
  }
}

void UnregisterServiceClassByIID(const GUID& iid) { UnregisterServiceClass(GuidToString(iid)); }

const TServiceClass* GetServiceClass(const WideString& class_name, WideString& error_text) {
  error_text = {};
  try {
    const Ref<INamedClassList> list = GetServiceClassList();
    if (const int index = list ? list->IndexOf(class_name) : -1; index >= 0) return list->GetObject(index);
    error_text = WideFormat(L"%s服务不存在或尚未注册！", class_name);
  } catch (...) {
    error_text = CurrentMessage();  // The error text is the report.
  }
  return nullptr;
}

void AddServiceInitProc(TServiceProc proc) { AddProc(state.init_procs, proc); }

void AddServiceFinalProc(TServiceProc proc) { AddProc(state.final_procs, proc); }

void ServicesInit(std::wstring_view params) {
  state.dll_path = GetParamValue(ThroughGbk(params), L"SERVICEDLL");
  state.dll_folder = ExtractFilePath(state.dll_path);
  RunEach(L"ServicesInit", state.init_procs);
}

void ServicesFinal() { RunEach(L"ServicesFinal", {state.final_procs.rbegin(), state.final_procs.rend()}); }

const std::wstring& ServiceDllPath() { return state.dll_path; }

const std::wstring& ServiceDllFolder() { return state.dll_folder; }

std::wstring GetParamValue(std::wstring_view source, std::wstring_view key) {
  const size_t at = key.empty() ? source.npos : source.find(std::wstring(key) + L'=');
  if (at == source.npos) return {};
  source.remove_prefix(at + key.size() + 1);
  return std::wstring(source.substr(0, source.find(L';')));
}

void FinalizeServiceRegistry() { state = {}; }

}  // namespace keelhall

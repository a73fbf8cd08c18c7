#include "Host.h"

#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

THost* current_host = nullptr;

void __stdcall GetFactory(Ref<IServiceFactory>& factory) {
  factory = current_host ? current_host->Factory : nullptr;
}

TFactoryGetterRec getter{GetFactory, nullptr};

}  // namespace

THost::THost() {
  WNDCLASSW window_class{};
  window_class.style = CS_GLOBALCLASS;
  window_class.lpfnWndProc = reinterpret_cast<WNDPROC>(&getter);
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kServiceLibraryClass;
  if (!RegisterClassW(&window_class)) ThrowLastOSError();
  current_host = this;
}

THost::~THost() {
  current_host = nullptr;
  UnregisterClassW(kServiceLibraryClass, GetModuleHandleW(nullptr));
}

}  // namespace keelhall

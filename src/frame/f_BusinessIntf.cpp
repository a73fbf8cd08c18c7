#include "frame/f_BusinessIntf.h"

#include <utility>

#include "gui/Application.h"
#include "rtl/Files.h"

// The linker puts this at the start of each module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace keelhall {
namespace {

HWND saved_app_handle = nullptr;

TFormatSettings BuildFormatSettings() {
  TFormatSettings settings = TFormatSettings::FromUserLocale();
  settings.DateSeparator = L'-';
  settings.TimeSeparator = L':';
  settings.TimeAMString.clear();
  settings.TimePMString.clear();
  settings.ShortDateFormat = L"yyyy-m-d";
  settings.LongDateFormat = L"yyyy-mm-dd";
  settings.ShortTimeFormat = L"hh:nn:ss";
  return settings;
}

}  // namespace

void InitializeFrame() { ModuleFormatSettings(); }

void FinalizeFrame() {
  FinalizeHostLink();
  FinalizeServiceRegistry();
  if (saved_app_handle) Application().SetHandle(std::exchange(saved_app_handle, nullptr));
}

HMODULE LibraryModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::wstring LibraryFolder() { return ModuleFolder(LibraryModule()); }

std::wstring GetExeFileName() { return ExeFileName(); }

const TFormatSettings& ModuleFormatSettings() {
  static const TFormatSettings settings = BuildFormatSettings();
  return settings;
}

void AdoptAppHandle(HWND handle) {
  saved_app_handle = Application().Handle();
  Application().SetHandle(handle);
}

}  // namespace keelhall

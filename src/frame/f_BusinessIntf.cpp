#include "frame/f_BusinessIntf.h"

#include <optional>
#include <utility>

#include "rtl/Files.h"

// The linker puts this at the start of each module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace keelhall {
namespace {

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
}

HMODULE LibraryModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::wstring LibraryFolder() { return ModuleFolder(LibraryModule()); }

std::wstring GetExeFileName() { return ExeFileName(); }

const TFormatSettings& ModuleFormatSettings() {
  static const TFormatSettings settings = BuildFormatSettings();
  return settings;
}

void AdoptAppHandle(HWND) {}

}  // namespace keelhall

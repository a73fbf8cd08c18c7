// The service frame: all that a service unit needs of the host and of the library that it lives in.
#pragma once

#include <string>

#include "frame/f_BusinessObject.h"
#include "frame/f_DateParsers.h"
#include "frame/f_HostLink.h"
#include "frame/f_LocalVar.h"
#include "frame/f_Logging.h"
#include "frame/f_ServiceRegistry.h"
#include "rtl/FormatSettings.h"
#include "rtl/Win32.h"

namespace keelhall {

// The frame starts before every other unit and stops after them.
void InitializeFrame();
void FinalizeFrame();

// The module that this code is linked into, which also holds its resources, and its folder, ending in "\".
HMODULE LibraryModule();
std::wstring LibraryFolder();

// The full path of the host's program.
std::wstring GetExeFileName();

// The user's settings as they were at load, but with dates as "yyyy-m-d" and times as "hh:nn:ss".
const TFormatSettings& ModuleFormatSettings();

// Makes the library's windows belong to the host's application window, until the frame stops.
void AdoptAppHandle(HWND handle);

}  // namespace keelhall

// Diagnostic lines for the host's debugger. Without a host they go nowhere.
#pragma once

#include <exception>
#include <string_view>

namespace keelhall {

// These three send only while the debugger is enabled.
void DebugSend(std::wstring_view text, std::wstring_view data = {}, int level = 0);
void DebugEnterMethod(std::wstring_view method_name, std::wstring_view info = {});
void DebugExitMethod(std::wstring_view method_name, std::wstring_view info = {});

// Always sends: a text that starts with "[" as wide text, any other in GBK.
void DebugLogError(std::wstring_view text, std::wstring_view data = {}, int level = 0);

// Logs a caught failure in the library's convention: "[TBaseFuncs.UnZipFilePwd]" and the message.
void DebugLogFailure(std::wstring_view method_name, const std::exception& error);

// For a catch block after which the library goes on: "[place]" and the message of the failure being handled,
// which would otherwise leave no trace. Raises nothing, even when the host's debugger does.
void DebugLogAndGoOn(std::wstring_view place) noexcept;

}  // namespace keelhall

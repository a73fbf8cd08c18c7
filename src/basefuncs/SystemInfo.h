// What the computer tells of itself: network addresses, the clipboard's text and the lock keys.
#pragma once

#include <string>

#include "rtl/WideString.h"

namespace keelhall {

// The last IPv4 address of the computer's name; empty when that has none.
std::wstring GetLocalIP();
// A line such as 00-1A-2B-3C-4D-5E for each adapter. A failure is logged and gives an empty text.
std::wstring GetMACAddress();

// Leaves `text` alone when the clipboard holds none.
bool GetClipboardText(WideString& text);

bool IsKeyToggled(int virtual_key);

}  // namespace keelhall

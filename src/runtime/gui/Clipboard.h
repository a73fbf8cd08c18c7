// The system's clipboard.
#pragma once

#include <string>

namespace keelhall {

// Empty when it holds no text, or another program has it open.
std::wstring ClipboardText();

}  // namespace keelhall

// The dialog that asks for one line of text.
#pragma once

#include <string_view>

#include "rtl/WideString.h"

namespace keelhall {

class TClassInfo;

// `value` changes only when the user confirms.
bool ShowInputDialog(std::wstring_view title, WideString& value, std::wstring_view default_text,
                     bool password);

// The dialog's form class, for code that loads every form.
const TClassInfo& InputDialogClass();

}  // namespace keelhall

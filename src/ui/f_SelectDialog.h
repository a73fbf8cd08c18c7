// The dialog that offers a choice from a drop-down list.
#pragma once

#include <string_view>

#include "rtl/WideString.h"

namespace keelhall {

class TClassInfo;

// `items` is comma text. Answers 0 and the trimmed choice, which the user may have typed; otherwise -1, also
// after a failure, which goes to the debug output.
int ShowSelectDialog(std::wstring_view title, std::wstring_view info, std::wstring_view items,
                     WideString& selected);

// The dialog's form class, for code that loads every form.
const TClassInfo& SelectDialogClass();

}  // namespace keelhall

// Turns a spreadsheet formula into the "$"-delimited column expression that the host's forms evaluate.
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

// A1+B1*C1 gives $A$+$B$*$C$, and SUM(A1:C1) gives $($A$+$B$+$C$)$. A range that does not start at one of the
// columns A to BD raises EStringListError; one that runs backwards or ends beyond them is empty.
std::wstring FormulaToExpr(std::wstring_view formula);

}  // namespace keelhall

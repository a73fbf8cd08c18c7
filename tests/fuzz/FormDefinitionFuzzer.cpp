// Any bytes are a form definition or are refused with a line that exists.
#include <algorithm>

#include "Fuzz.h"
#include "gui/FormDefinition.h"

void keelhall::FuzzOne(std::string_view input) {
  try {
    Require(!ParseFormDefinition(input).name.empty());
  } catch (const EFormSyntax& error) {
    Require(error.line >= 1 && error.line <= std::ranges::count(input, '\n') + 1);
  }
}

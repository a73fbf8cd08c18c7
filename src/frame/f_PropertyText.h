// The conversions behind a business object's reflection: published properties as text, copied and cleared.
#pragma once

#include <string>
#include <string_view>

#include "keelhall/f_BusinessIntf.h"
#include "rtl/Component.h"
#include "rtl/TypeInfo.h"

namespace keelhall {

TPropDataKind DataKindOf(const TTypeInfo& type);

// False for interfaces, records and arrays. PropToText raises EPropertyConvertError for those.
bool HasTextForm(const TTypeInfo& type);
std::wstring PropToText(TPersistent& object, const TPropInfo& prop);

// Leaves a property alone whose kind cannot be written as text. A failure names the property and the text.
void TextToProp(TPersistent& object, const TPropInfo& prop, std::wstring_view text);

// Enumerations and sets go by their members' names, so the two types may number them differently.
void CopyProp(TPersistent& source, const TPropInfo& source_prop, TPersistent& object, const TPropInfo& prop);

void ClearProp(TPersistent& object, const TPropInfo& prop);

}  // namespace keelhall

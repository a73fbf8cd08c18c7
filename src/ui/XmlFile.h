// Reads an XML file, through MSXML 6, into a tree of names and attributes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keelhall {

struct TXmlNode {
  // "#comment" and "#text" for what is no element.
  std::wstring Name;
  std::map<std::wstring, std::wstring> Attributes;
  // Without the white space between elements.
  std::vector<TXmlNode> Children;

  std::optional<std::wstring> Attribute(const std::wstring& name) const;
};

// The document element. A file that is not well-formed, or has a DTD, raises EReadError.
TXmlNode LoadXmlFile(std::wstring_view file_name);

}  // namespace keelhall

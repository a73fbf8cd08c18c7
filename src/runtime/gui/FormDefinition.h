// The syntax of form definitions, which FormReader.h describes: UTF-8 text in, a tree of objects out.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace keelhall {

struct TPropertyDefinition {
  enum class Kind { kNumber, kText, kName, kSet, kLines, kPicture };

  int line = 0;
  std::string path;  // "Caption", "Font.Height"
  Kind kind = Kind::kNumber;
  std::string value;               // As written, less quotes, escapes and a picture's "@".
  std::vector<std::string> items;  // Of a set or of lines.
};

struct TObjectDefinition {
  int line = 0;
  std::string name;
  std::string class_name;  // Empty where the object exists already.
  std::vector<TPropertyDefinition> properties;
  std::vector<TObjectDefinition> children;
};

struct EFormSyntax : std::runtime_error {
  EFormSyntax(int line, std::string subject, const std::string& problem)
      : std::runtime_error(problem), line(line), subject(std::move(subject)) {}

  int line;
  std::string subject;  // The property or object being read, if any.
};

// Throws EFormSyntax.
TObjectDefinition ParseFormDefinition(std::string_view text);

}  // namespace keelhall

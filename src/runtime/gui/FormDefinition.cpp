#include "gui/FormDefinition.h"

#include <algorithm>

namespace keelhall {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '.'; }

class TParser {
 public:
  explicit TParser(std::string_view text) : rest_(text) {
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
  }

  TObjectDefinition Root() {
    subject_ = Name();
    TObjectDefinition root = Object(0);
    SkipBlanks();
    if (!rest_.empty()) Fail("text follows the end of the form");
    return root;
  }

 private:
  using Kind = TPropertyDefinition::Kind;

  // Both of these go on from the name that was just read into subject_.
  TObjectDefinition Object(int depth) {
    if (depth > kMaxDepth) Fail("objects are nested too deeply");
    TObjectDefinition object;
    object.line = line_;
    object.name = subject_;
    if (Accept(':')) object.class_name = Name();
    Expect('{');
    while (!Accept('}')) {
      subject_ = object.name;
      if (rest_.empty()) Fail("\"}\" expected");
      subject_ = Name();
      if (Accept('=')) {
        object.properties.push_back(Property());
      } else if (Peek() == ':' || Peek() == '{') {
        object.children.push_back(Object(depth + 1));
      } else {
        Fail("\"=\" expected");
      }
    }
    return object;
  }

  TPropertyDefinition Property() {
    TPropertyDefinition property;
    property.line = line_;
    property.path = subject_;
    const char first = Peek();
    if (line_ != property.line) throw EFormSyntax(property.line, subject_, "a value expected");
    if (Accept('[')) {
      property.kind = Kind::kSet;
      property.items = List(&TParser::Name, ']');
    } else if (Accept('(')) {
      property.kind = Kind::kLines;
      property.items = List(&TParser::Text, ')');
    } else if (Accept('@')) {
      property.kind = Kind::kPicture;
      property.value = Name();
    } else if (first == '"') {
      property.kind = Kind::kText;
      property.value = Text();
    } else if (IsLetter(first)) {
      property.kind = Kind::kName;
      property.value = Word();
    } else if (IsDigit(first) || first == '-' || first == '$') {
      property.kind = Kind::kNumber;
      property.value = Word();
    } else {
      Fail("a value expected");
    }
    return property;
  }

  std::vector<std::string> List(std::string (TParser::*item)(), char end) {
    std::vector<std::string> items;
    if (Accept(end)) return items;
    do {
      items.push_back((this->*item)());
    } while (Accept(','));
    Expect(end);
    return items;
  }

  std::string Name() {
    if (!IsLetter(Peek())) Fail("a name expected");
    return Word();
  }

  // The next character, whatever it is, and the word characters after it.
  std::string Word() {
    std::string word(rest_.begin(), std::find_if_not(rest_.begin() + 1, rest_.end(), IsWordCharacter));
    rest_.remove_prefix(word.size());
    return word;
  }

  std::string Text() {
    Expect('"');
    std::string text;
    for (char c; (c = TextCharacter()) != '"';) text += c == '\\' ? Unescape(TextCharacter()) : c;
    return text;
  }

  char TextCharacter() {
    if (rest_.empty() || rest_.front() == '\n') Fail("the text has no closing quote");
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  char Unescape(char c) const {
    if (c == 'r') return '\r';
    if (c == 'n') return '\n';
    if (c == 't') return '\t';
    if (c != '"' && c != '\\') Fail("unknown escape in the text");
    return c;
  }

  void SkipBlanks() {
    for (bool in_comment = false; !rest_.empty(); rest_.remove_prefix(1)) {
      const char c = rest_.front();
      if (c == '\n') {
        ++line_;
        in_comment = false;
      } else if (c == '#') {
        in_comment = true;
      } else if (!in_comment && c != ' ' && c != '\t' && c != '\r') {
        return;
      }
    }
  }

  char Peek() {
    SkipBlanks();
    return rest_.empty() ? '\0' : rest_.front();
  }

  bool Accept(char c) {
    if (Peek() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void Expect(char c) {
    if (!Accept(c)) Fail(std::string{'"', c, '"'} + " expected");
  }

  [[noreturn]] void Fail(const std::string& problem) const { throw EFormSyntax(line_, subject_, problem); }

  std::string_view rest_;
  std::string subject_;
  int line_ = 1;
};

}  // namespace

TObjectDefinition ParseFormDefinition(std::string_view text) { return TParser(text).Root(); }

}  // namespace keelhall

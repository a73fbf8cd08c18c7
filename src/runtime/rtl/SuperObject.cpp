#include "rtl/SuperObject.h"

#include <algorithm>
#include <string>
#include <vector>

#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Numbers.h"

namespace keelhall {
namespace {

constexpr int kMaxDepth = 200;

struct TJsonNode {
  std::wstring name;  // The items of an array are named "[0]", "[1]" and so on.
  std::wstring_view source;
  std::wstring decoded;  // Of a string.
  std::vector<TJsonNode> children;
};

class TJsonReader {
 public:
  explicit TJsonReader(std::wstring_view json) : json_(json) {}

  TJsonNode ReadDocument() {
    TJsonNode root = ReadValue(0);
    SkipBlanks();
    Require(position_ == json_.size());
    return root;
  }

 private:
  TJsonNode ReadValue(int depth) {
    Require(depth <= kMaxDepth);
    SkipBlanks();
    const size_t start = position_;
    TJsonNode node;
    if (Take(L"{")) {
      ReadChildren(node, L"}", depth);
    } else if (Take(L"[")) {
      ReadChildren(node, L"]", depth);
    } else if (Take(L"\"")) {
      node.decoded = ReadString();
    } else if (!Take(L"null") && !Take(L"true") && !Take(L"false")) {
      SkipAny(L"0123456789+-.eE");
      Require(TryStrToFloat(json_.substr(start, position_ - start), TFormatSettings()).has_value());
    }
    node.source = json_.substr(start, position_ - start);
    return node;
  }

  void ReadChildren(TJsonNode& parent, std::wstring_view closer, int depth) {
    while (!Take(closer)) {
      Require(parent.children.empty() || Take(L","));
      std::wstring name = closer == L"}" ? ReadName() : WideFormat(L"[%d]", parent.children.size());
      parent.children.emplace_back(ReadValue(depth + 1)).name = std::move(name);
    }
  }

  std::wstring ReadName() {
    Require(Take(L"\""));
    std::wstring name = ReadString();
    Require(Take(L":"));
    return name;
  }

  std::wstring ReadString() {
    std::wstring text;
    for (wchar_t c; (c = Next()) != L'"';) text += c == L'\\' ? ReadEscape() : c;
    return text;
  }

  wchar_t ReadEscape() {
    constexpr std::wstring_view kLetters = L"\"\\/bfnrt";
    constexpr std::wstring_view kMeanings = L"\"\\/\b\f\n\r\t";
    const wchar_t letter = Next();
    if (const size_t index = kLetters.find(letter); index != kLetters.npos) return kMeanings[index];
    const auto unit = TryStrToInt(std::wstring{L'$', Next(), Next(), Next(), Next()});
    Require(letter == L'u' && unit);
    return static_cast<wchar_t>(*unit);
  }

  wchar_t Next() {
    Require(position_ < json_.size());
    return json_[position_++];
  }

  bool Take(std::wstring_view token) {
    SkipBlanks();
    if (!json_.substr(position_).starts_with(token)) return false;
    position_ += token.size();
    return true;
  }

  void SkipAny(std::wstring_view characters) {
    position_ = std::min(json_.find_first_not_of(characters, position_), json_.size());
  }

  void SkipBlanks() { SkipAny(L" \t\r\n"); }

  void Require(bool condition) const {
    if (!condition) throw EConvertError(WideFormat(L"Invalid JSON near position %d", position_ + 1));
  }

  std::wstring_view json_;
  size_t position_ = 0;
};

class TSuperObject : public Implements<ISuperObject> {
 public:
  explicit TSuperObject(std::wstring_view json) : json_(json), root_(TJsonReader(json_).ReadDocument()) {}

  WideString GetS(const WideString& path) override {
    const TJsonNode* node = &root_;
    for (std::wstring_view rest = path; !rest.empty();) {
      if (rest.front() == L'.') rest.remove_prefix(1);
      const std::wstring_view step = rest.substr(0, rest.find_first_of(L".[", 1));
      const auto child = std::ranges::find(node->children, step, &TJsonNode::name);
      if (child == node->children.end()) return {};
      node = &*child;
      rest.remove_prefix(step.size());
    }
    return node->source.starts_with(L'"') ? node->decoded : node->source;
  }

 private:
  const std::wstring json_;
  const TJsonNode root_;
};

}  // namespace

Ref<ISuperObject> ParseSuperObject(std::wstring_view json) { return MakeRef<TSuperObject>(json); }

}  // namespace keelhall

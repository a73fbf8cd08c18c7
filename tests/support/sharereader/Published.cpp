#include "support/sharereader/Published.h"

#include <cstring>
#include <cwchar>
#include <functional>
#include <stdexcept>

#include "rtl/Win32.h"

namespace keelhall {
namespace {

constexpr std::string_view kSignature("NVA_OPERATION_AREA_DATA\0", 24);
constexpr std::string_view kEnd = "NVA_DATA_END";
constexpr size_t kHeaderSize = 100;

void Require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

uint32_t LengthAt(std::string_view bytes) {
  uint32_t length = 0;
  Require(bytes.size() >= sizeof length, "A length is cut short");
  std::memcpy(&length, bytes.data(), sizeof length);
  return length;
}

std::string LengthOf(std::string_view bytes) {
  const auto length = static_cast<uint32_t>(bytes.size());
  return {reinterpret_cast<const char*>(&length), sizeof length};
}

std::string TakeString(std::string_view& stream) {
  const uint32_t length = LengthAt(stream);
  Require(length <= stream.size() - 4, "A string is cut short");
  std::string text(stream.substr(4, length));
  stream.remove_prefix(4 + length);
  return text;
}

// Reads JSON without white space, and with only the four escapes that the library writes.
class TJsonReader {
 public:
  explicit TJsonReader(const std::wstring& text) : at_(text.c_str()) {}

  void Read(TPublishedView& view) {
    Object([&](const std::wstring& name) {
      return Member(name == L"commands", view.Commands) || Member(name == L"content", view.Content) ||
             Member(name == L"return", view.Return) || Member(name == L"handle", view.Handle) ||
             Member(name == L"title", view.Title) || Member(name == L"type", view.Type) ||
             Member(name == L"rect", view.Rect) || Member(name == L"name", view.Name);
    });
    Require(*at_ == L'\0', "Text follows the view");
  }

 private:
  void Read(TPublishedCommand& command) {
    Object([&](const std::wstring& name) {
      return Member(name == L"handle", command.Handle) || Member(name == L"enable", command.Enable) ||
             Member(name == L"type", command.Type) || Member(name == L"rect", command.Rect) ||
             Member(name == L"name", command.Name) || Member(name == L"cmd", command.Cmd) ||
             Member(name == L"value", command.Value);
    });
  }

  void Read(TPublishedRect& rect) {
    Object([&](const std::wstring& name) {
      return Member(name == L"x", rect.X) || Member(name == L"y", rect.Y) || Member(name == L"w", rect.W) ||
             Member(name == L"h", rect.H);
    });
  }

  void Read(std::vector<TPublishedCommand>& commands) {
    Expect(L"[");
    while (!Take(L"]")) {
      if (!commands.empty()) Expect(L",");
      Read(commands.emplace_back());
    }
  }

  void Read(std::wstring& text) {
    Expect(L"\"");
    while (!Take(L"\"")) {
      if (Take(L"\\u0000")) {
        text += L'\0';
        continue;
      }
      Take(L"\\");
      Require(*at_ != L'\0', "A JSON string has no end");
      text += *at_++;
    }
  }

  void Read(bool& value) {
    value = Take(L"true");
    if (!value) Expect(L"false");
  }

  template <std::integral T>
  void Read(T& value) {
    wchar_t* end = nullptr;
    value = static_cast<T>(std::wcstoll(at_, &end, 10));
    Require(std::exchange(at_, end) != end, "A JSON number is missing");
  }

  template <class T>
  bool Member(bool named, T& value) {
    if (named) Read(value);
    return named;
  }

  void Object(const std::function<bool(const std::wstring& name)>& read_member) {
    Expect(L"{");
    do {
      std::wstring name;
      Read(name);
      Expect(L":");
      Require(read_member(name), "A JSON member is unknown");
    } while (Take(L","));
    Expect(L"}");
  }

  bool Take(std::wstring_view token) {
    const bool found = std::wcsncmp(at_, token.data(), token.size()) == 0;
    if (found) at_ += token.size();
    return found;
  }

  void Expect(std::wstring_view token) { Require(Take(token), "The JSON is malformed"); }

  const wchar_t* at_;
};

}  // namespace

const TPublishedCommand* TPublishedView::Command(std::wstring_view cmd) const {
  for (const TPublishedCommand& command : Commands) {
    if (command.Cmd == cmd) return &command;
  }
  return nullptr;
}

std::vector<std::wstring> TPublishedView::CommandList() const {
  std::vector<std::wstring> list;
  for (const TPublishedCommand& command : Commands)
    list.push_back(command.Cmd + L':' + command.Type + L':' + command.Name);
  return list;
}

std::string_view UsedPart(std::string_view block) {
  return block.substr(0, kHeaderSize + LengthAt(block.substr(kSignature.size())));
}

TPublishedState TPublishedState::Parse(std::string_view block) {
  TPublishedState state;
  if (block.starts_with('\0')) return state;
  Require(block.starts_with(kSignature), "The signature is wrong");
  std::string_view stream = UsedPart(block).substr(kHeaderSize);
  for (std::string key; (key = TakeString(stream)) != kEnd;)
    state.Pairs.emplace_back(key, TakeString(stream));
  Require(TakeString(stream) == kEnd && stream.empty(), "The stream does not end with the end pair");
  return state;
}

std::string TPublishedState::Bytes() const {
  std::string stream;
  const auto append = [&](std::string_view text) { stream.append(LengthOf(text)).append(text); };
  for (const auto& [key, value] : Pairs) {
    append(key);
    append(value);
  }
  append(kEnd);
  append(kEnd);
  std::string header = std::string(kSignature) + LengthOf(stream);
  header.resize(kHeaderSize);
  return header + stream;
}

std::wstring TPublishedState::Value(std::string_view key) const {
  constexpr UINT kGbk = 936;
  for (const auto& [name, bytes] : Pairs) {
    if (name != key) continue;
    const int size = static_cast<int>(bytes.size());
    std::wstring text(size, L'\0');
    text.resize(MultiByteToWideChar(kGbk, 0, bytes.data(), size, text.data(), size));
    return text;
  }
  return {};
}

std::optional<TPublishedView> TPublishedState::View(std::string_view key) const {
  const std::wstring json = Value(key);
  if (json.empty() || json == L"None") return std::nullopt;
  TPublishedView view;
  TJsonReader(json).Read(view);
  return view;
}

}  // namespace keelhall

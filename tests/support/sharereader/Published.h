// The contents of a shared block as its reader understands them, from the layout alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keelhall {

struct TPublishedRect {
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;

  bool operator==(const TPublishedRect&) const = default;
};

// The members of the JSON objects; one that is absent keeps its default.
struct TPublishedCommand {
  std::wstring Cmd, Name, Type, Value;
  uint32_t Handle = 0;
  bool Enable = false;
  TPublishedRect Rect;
};

struct TPublishedView {
  // Null when there is none.
  const TPublishedCommand* Command(std::wstring_view cmd) const;
  // As "cmd:type:name", in their order.
  std::vector<std::wstring> CommandList() const;

  std::wstring Name, Title, Type, Content, Return;
  uint32_t Handle = 0;
  TPublishedRect Rect;
  std::vector<TPublishedCommand> Commands;
};

// Everything here raises std::runtime_error for bytes that break the layout.
struct TPublishedState {
  using TPairs = std::vector<std::pair<std::string, std::string>>;

  // From the header and the stream. A block that was never saved has no pairs.
  static TPublishedState Parse(std::string_view block);
  // The header and the stream, with the end pair.
  std::string Bytes() const;

  // Empty for a missing key.
  std::wstring Value(std::string_view key) const;
  // Nothing for a view that is not visible.
  std::optional<TPublishedView> View(std::string_view key) const;
  std::optional<TPublishedView> Popup() const { return View("view.current.popup"); }

  // In GBK, without the end pair.
  TPairs Pairs;
};

// The header and as many bytes behind it as it claims.
std::string_view UsedPart(std::string_view block);

}  // namespace keelhall

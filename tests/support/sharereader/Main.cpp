// The process on the other side of a shared block.
//
//   share_reader dump BLOCK FILE               saves the header and the stream
//   share_reader put BLOCK FILE                copies the file to the start of the block
//   share_reader press BLOCK FILE KEY [CMD...]  waits for the popup KEY, dumps the block, clicks the commands
//   share_reader hold BLOCK                    takes the mutex, sets the first event and stays
//   share_reader race BLOCK                    checks the other side's saves and answers each with its own
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <span>
#include <stdexcept>

#include "rtl/Win32.h"
#include "support/sharereader/Published.h"

namespace keelhall {
namespace {

constexpr DWORD kBlockSize = 10'490'860;

template <class T>
T Checked(T result, const char* step) {
  if (!result) throw std::runtime_error(std::string(step) + " failed");
  return result;
}

// Its handles last as long as the process.
class TBlock {
 public:
  explicit TBlock(const std::string& name)
      : name_(name), mutex_(Checked(CreateMutexA(nullptr, FALSE, ("LOCK_" + name).c_str()), "CreateMutex")) {
    const HANDLE mapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kBlockSize, name.c_str());
    memory_ = static_cast<char*>(
        Checked(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, kBlockSize), "MapViewOfFile"));
  }

  void lock() { WaitForSingleObject(mutex_, INFINITE); }
  void unlock() { ReleaseMutex(mutex_); }

  std::string Read() {
    const std::lock_guard locked(*this);
    return std::string(UsedPart({memory_, kBlockSize}));
  }

  // In two halves with a pause, so that a reader that ignores the mutex sees a mixture.
  void Write(std::string_view bytes) {
    const std::lock_guard locked(*this);
    const size_t half = bytes.copy(memory_, bytes.size() / 2);
    Sleep(1);
    bytes.copy(memory_ + half, kBlockSize - half, half);
  }

  void Signal() {
    SetEvent(Checked(OpenEventA(EVENT_MODIFY_STATE, FALSE, ("EVT_" + name_).c_str()), "OpenEvent"));
  }

 private:
  std::string name_;
  HANDLE mutex_;
  char* memory_ = nullptr;
};

template <class Condition>
void WaitFor(const std::string& what, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (; !condition(); Sleep(10)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain for " + what);
  }
}

void Save(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::wstring Wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

HWND WindowOf(uint32_t handle) { return static_cast<HWND>(LongToHandle(static_cast<LONG>(handle))); }

POINT Middle(const TPublishedRect& rect) { return {rect.X + rect.W / 2, rect.Y + rect.H / 2}; }

// The block lags behind the screen, so it may still show a dialog of the same key that has closed.
bool IsShowing(const TPublishedView& view) {
  if (view.Handle != 0 && !IsWindowVisible(WindowOf(view.Handle))) return false;
  return std::ranges::all_of(view.Commands, [](const TPublishedCommand& command) {
    return command.Type == L"value" || command.Rect.W > 0;
  });
}

void Click(const TPublishedCommand& command) {
  const POINT point = Middle(command.Rect);
  WaitFor("the command's window to be at its rectangle", [&] {
    const HWND window = WindowFromPoint(point);
    return command.Handle == 0 || window == WindowOf(command.Handle) ||
           IsChild(WindowOf(command.Handle), window);
  });
  // Each event brings its own position: the echo of an earlier move may still put the pointer elsewhere.
  const auto event = [&](DWORD button) {
    const auto units = [](LONG pixel, int metric) {
      return (pixel * 0x10000 + 0x8000) / GetSystemMetrics(metric);
    };
    const DWORD flags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    return INPUT{INPUT_MOUSE,
                 {.mi = {units(point.x, SM_CXSCREEN), units(point.y, SM_CYSCREEN), 0, flags, 0, 0}}};
  };
  INPUT input[] = {event(MOUSEEVENTF_LEFTDOWN), event(MOUSEEVENTF_LEFTUP)};
  Checked(SendInput(std::size(input), input, sizeof(INPUT)), "SendInput");
}

void Press(TBlock& block, const std::string& file, const std::string& key,
           std::span<const std::string> cmds) {
  std::string bytes;
  std::optional<TPublishedView> popup;
  try {
    WaitFor("the popup " + key, [&] {
      popup = TPublishedState::Parse(bytes = block.Read()).Popup();
      return popup && popup->Name == Wide(key) && IsShowing(*popup);
    });
    Save(file, bytes);
    for (const std::string& cmd : cmds) Click(*Checked(popup->Command(Wide(cmd)), "Finding the command"));
  } catch (const std::exception&) {
    // Lets the test out of its modal loop.
    PostMessageW(popup && popup->Handle ? WindowOf(popup->Handle) : GetForegroundWindow(), WM_CLOSE, 0, 0);
    throw;
  }
}

// Both sides keep the keys "a" and "b" equal, and only the other side writes "seqNo".
void Race(TBlock& block) {
  constexpr int kRounds = 200;
  for (int round = 0; round < kRounds; ++round) {
    WaitFor("a save", [&] {
      const TPublishedState state = TPublishedState::Parse(block.Read());
      if (state.Value("a") != state.Value("b")) throw std::runtime_error("A read was torn");
      return !state.Value("seqNo").empty();
    });
    const std::string value(50'000 + 100 * round, static_cast<char>('A' + round % 26));
    block.Write(TPublishedState{{{"a", value}, {"b", value}}}.Bytes());
  }
}

void Run(const std::vector<std::string>& args) {
  const std::string& verb = args.at(1);
  TBlock block(args.at(2));
  if (verb == "dump") {
    Save(args.at(3), block.Read());
  } else if (verb == "put") {
    std::ifstream file(args.at(3), std::ios::binary);
    block.Write(std::string(std::istreambuf_iterator<char>(file), {}));
  } else if (verb == "press" && args.size() > 4) {
    Press(block, args[3], args[4], std::span(args).subspan(5));
  } else if (verb == "hold") {
    block.lock();
    block.Signal();
    Sleep(INFINITE);
  } else if (verb == "race") {
    Race(block);
  } else {
    throw std::runtime_error("Unknown command " + verb);
  }
}

}  // namespace
}  // namespace keelhall

int main(int argc, char** argv) {
  try {
    keelhall::Run({argv, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "share_reader: " << error.what() << '\n';
    return 1;
  }
}

// Has a second process read a shared block and press the buttons that it finds there.
//
//   funcs_->GetShareData()->SetSuspended(false);
//   TPopupPress press(L"frmConfirm", {L"cancel"});
//   EXPECT_FALSE(Confirm(L"保存？"));
//   EXPECT_EQ(press.Wait().Title, L"确认信息");
//
// Tests that publish under the library's own block names share them with every other, and so are DESKTOP.
#pragma once

#include <string>
#include <vector>

#include "rtl/Handles.h"
#include "support/sharereader/Published.h"

namespace keelhall {

inline constexpr wchar_t kDefaultBlock[] = L"NVAOpt_Share_Data";

// A running program, which is killed if it outlives this object.
class TChildProcess {
 public:
  // No argument may hold a blank. An empty folder is the current one.
  TChildProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
                const std::wstring& folder = {});
  ~TChildProcess() { Kill(); }

  bool Running() const { return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }
  // Handles messages until the program ends. Raises unless its exit code is 0.
  void Wait();
  void Kill();

 private:
  std::wstring command_line_;
  unique_kernel_handle process_;
};

// The commands are listed in Main.cpp.
class TShareReader : public TChildProcess {
 public:
  explicit TShareReader(const std::vector<std::wstring>& arguments);
};

// The header and the stream, as they are now.
std::string DumpBlock(const std::wstring& block = kDefaultBlock);
inline TPublishedState ReadPublished(const std::wstring& block = kDefaultBlock) {
  return TPublishedState::Parse(DumpBlock(block));
}
// Handles messages, and so lets delayed saves happen, until the block has no popup.
void WaitForNoPopup(const std::wstring& block = kDefaultBlock);

// Waits, while the test goes on, until the popup with this key shows and has its commands' rectangles, and
// then clicks those named in `cmds`, if any, with the real mouse.
class TPopupPress {
 public:
  TPopupPress(const std::wstring& key, const std::vector<std::wstring>& cmds,
              const std::wstring& block = kDefaultBlock);

  // True once Wait would return at once; for a driver's script, which must not block.
  bool Done() const { return !reader_.Running(); }
  // The popup as it was before the first click.
  TPublishedView Wait();

 private:
  std::wstring dump_file_;
  TShareReader reader_;
};

}  // namespace keelhall

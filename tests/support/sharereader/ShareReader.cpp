/*
 * Starts a second program on a shared block and takes its findings back through a file: the child
 * is given a file name, the parent waits for exit code 0 and parses the bytes found there. The
 * wait handles messages, so windows of this process go on working while the child runs. Each
 * request has its own file, so a dump made during a press leaves the press's file alone.
 */
#include "support/sharereader/ShareReader.h"

#include <chrono>

#include "gui/Application.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "support/TestFolders.h"

namespace keelhall {
namespace {

// The name is relative, and means the same file to both processes because the child starts in this
// one's current folder.
std::wstring NewDumpFile() {
  static int count = 0;
  return L"block" + std::to_wstring(++count) + L".bin";
}

std::vector<std::wstring> Joined(std::vector<std::wstring> front, const std::vector<std::wstring>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

}  // namespace

TChildProcess::TChildProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
                             const std::wstring& folder)
    : command_line_(L'"' + program + L'"') {
  for (const std::wstring& argument : arguments) command_line_ += L' ' + argument;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started;
  if (!CreateProcessW(nullptr, command_line_.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    ThrowLastOSError();
  }
  const unique_kernel_handle thread(started.hThread);
  process_.reset(started.hProcess);
}

void TChildProcess::Wait() {
  const HANDLE process = process_.get();
  // Messages come first, since the wait wakes only for new input, not for what the queue already
  // showed.
  do {
    Application().ProcessMessages();
  } while (MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1);
  DWORD code = 0;
  if (!GetExitCodeProcess(process, &code) || code != 0) throw Exception(command_line_ + L" has failed");
}

void TChildProcess::Kill() {
  if (Running()) TerminateProcess(process_.get(), 1);
  // TerminateProcess returns before the process has ended, so this waits for the end itself.
  WaitForSingleObject(process_.get(), INFINITE);
}

TShareReader::TShareReader(const std::vector<std::wstring>& arguments)
    : TChildProcess(BinaryPath(L"share_reader.exe"), arguments) {}

std::string DumpBlock(const std::wstring& block) {
  const std::wstring file = NewDumpFile();
  TShareReader({L"dump", block, file}).Wait();
  return ReadFileBytes(file);
}

void WaitForNoPopup(const std::wstring& block) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // No pause is needed: each round runs a whole child, whose Wait handles messages.
  while (ReadPublished(block).Popup()) {
    if (std::chrono::steady_clock::now() > deadline) throw Exception(L"The block still shows a popup");
  }
}

TPopupPress::TPopupPress(const std::wstring& key, const std::vector<std::wstring>& cmds,
                         const std::wstring& block)
    : dump_file_(NewDumpFile()), reader_(Joined({L"press", block, dump_file_, key}, cmds)) {}

TPublishedView TPopupPress::Wait() {
  reader_.Wait();
  return TPublishedState::Parse(ReadFileBytes(dump_file_)).Popup().value();
}

}  // namespace keelhall

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Handles.h"
#include "rtl/Streams.h"

namespace keelhall {
namespace {

// Network drives refuse single transfers that are much larger.
constexpr size_t kMaxTransfer = 16 * 1024 * 1024;

DWORD AccessOf(TFileMode mode) {
  if (mode == TFileMode::Read) return GENERIC_READ;
  return mode == TFileMode::Write ? GENERIC_WRITE : GENERIC_READ | GENERIC_WRITE;
}

DWORD DispositionOf(TFileMode mode) {
  if (mode == TFileMode::Create) return CREATE_ALWAYS;
  return mode == TFileMode::CreateNew ? CREATE_NEW : OPEN_EXISTING;
}

DWORD SharingOf(TShareMode share) {
  if (share == TShareMode::Exclusive) return 0;
  return share == TShareMode::DenyWrite ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE;
}

}  // namespace

struct TFileStream::TFile {
  // Reports the thread's last error.
  template <class Error>
  [[noreturn]] void Fail(const wchar_t* action) const {
    const DWORD error = GetLastError();
    throw Error(WideFormat(L"Cannot %s file \"%s\". %s", action, name, SysErrorMessage(error)));
  }

  std::wstring name;
  unique_kernel_handle handle;
};

TFileStream::TFileStream(std::wstring_view file_name, TFileMode mode, TShareMode share)
    : file_(std::make_unique<TFile>()) {
  file_->name = file_name;
  file_->handle.reset(CreateFileW(file_->name.c_str(), AccessOf(mode), SharingOf(share), nullptr,
                                  DispositionOf(mode), FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file_->handle) return;
  if (DispositionOf(mode) == OPEN_EXISTING) file_->Fail<EFOpenError>(L"open");
  file_->Fail<EFCreateError>(L"create");
}

TFileStream::~TFileStream() = default;

size_t TFileStream::Read(void* buffer, size_t count) {
  size_t total = 0;
  for (DWORD done = 1; total < count && done > 0; total += done) {
    const auto size = static_cast<DWORD>(std::min(count - total, kMaxTransfer));
    if (!ReadFile(Handle(), static_cast<char*>(buffer) + total, size, &done, nullptr))
      file_->Fail<EReadError>(L"read");
  }
  return total;
}

size_t TFileStream::Write(const void* buffer, size_t count) {
  size_t total = 0;
  for (DWORD done = 1; total < count && done > 0; total += done) {
    const auto size = static_cast<DWORD>(std::min(count - total, kMaxTransfer));
    if (!WriteFile(Handle(), static_cast<const char*>(buffer) + total, size, &done, nullptr))
      file_->Fail<EWriteError>(L"write");
  }
  return total;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const DWORD method = origin == TSeekOrigin::Beginning ? FILE_BEGIN
                       : origin == TSeekOrigin::Current ? FILE_CURRENT
                                                        : FILE_END;
  LARGE_INTEGER position;
  if (!SetFilePointerEx(Handle(), {.QuadPart = offset}, &position, method))
    file_->Fail<EStreamError>(L"seek in");
  return position.QuadPart;
}

void TFileStream::SetSize(int64_t size) {
  const int64_t position = Position();
  SetPosition(size);
  if (!SetEndOfFile(Handle())) file_->Fail<EWriteError>(L"resize");
  SetPosition(std::min(position, size));
}

void TFileStream::Flush() {
  if (!FlushFileBuffers(Handle())) file_->Fail<EWriteError>(L"write");
}

void* TFileStream::Handle() const { return file_->handle.get(); }

}  // namespace keelhall

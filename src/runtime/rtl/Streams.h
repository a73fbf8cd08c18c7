// Sequences of bytes with a position, in memory and in files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace keelhall {

enum class TSeekOrigin { Beginning, Current, End };

class TStream {
 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  virtual ~TStream() = default;

  // Return the number of bytes moved; Read gives less than `count` only at the end.
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual size_t Write(const void* buffer, size_t count) = 0;
  // Returns the new position, which may lie beyond the end.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
  virtual int64_t Size();
  // Raises EStreamError unless a descendant can do it.
  virtual void SetSize(int64_t size);

  int64_t Position() { return Seek(0, TSeekOrigin::Current); }
  void SetPosition(int64_t position) { Seek(position, TSeekOrigin::Beginning); }

  // All of the bytes, or EReadError or EWriteError.
  void ReadBuffer(void* buffer, size_t count);
  void WriteBuffer(const void* buffer, size_t count);
  void WriteBytes(std::string_view bytes) { WriteBuffer(bytes.data(), bytes.size()); }
  // Everything from the position on.
  std::string ReadToEnd();
  // Exactly `count` bytes from the position of `source`.
  void CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(bytes_.size()); }
  void SetSize(int64_t size) override;

  const std::string& Bytes() const { return bytes_; }
  void Clear() { SetSize(0); }

 private:
  std::string bytes_;
  int64_t position_ = 0;
};

// Create makes the file or empties it, CreateNew fails if it exists; both allow reading and writing.
enum class TFileMode { Read, Write, ReadWrite, Create, CreateNew };
// What others may not do while the file is open.
enum class TShareMode { Exclusive, DenyWrite, DenyNone };

// Unbuffered. A failure of the system raises EReadError or EWriteError.
class TFileStream : public TStream {
 public:
  // Raises EFOpenError or EFCreateError.
  TFileStream(std::wstring_view file_name, TFileMode mode, TShareMode share = TShareMode::DenyWrite);
  ~TFileStream() override;

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  void SetSize(int64_t size) override;

  // Returns when what was written is on the disk.
  void Flush();
  // The Win32 handle, which stays the stream's.
  void* Handle() const;

 private:
  struct TFile;  // keeps Windows out of the parsers that include this header
  std::unique_ptr<TFile> file_;
};

}  // namespace keelhall

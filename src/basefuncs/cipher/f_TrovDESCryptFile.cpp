#include "basefuncs/cipher/f_TrovDESCryptFile.h"

#include <utility>

#include "basefuncs/cipher/Des.h"
#include "basefuncs/cipher/FileConversion.h"
#include "frame/f_Logging.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"

namespace keelhall {
namespace {

// Small enough to stay in the processor's cache between reading and writing; a whole number of blocks.
constexpr std::size_t kBufferSize = 256 * 1024;

}  // namespace

TFileDES::TFileDES(std::wstring source, std::wstring dest, std::wstring_view key, TMode mode)
    : source_(std::move(source)), dest_(std::move(dest)), mode_(mode), ok_(Prepare()) {
  if (ok_) key_ = key;
}

bool TFileDES::Prepare() const {
  if (!FileExists(source_) || NamesSameFile(source_, dest_)) return false;
  if (FileExists(dest_) && !DeleteFileW(dest_.c_str())) return false;
  const std::wstring folder = ExtractFileDir(dest_);
  if (folder.empty() || !(DirectoryExists(folder) || CreateDirectoryW(folder.c_str(), nullptr))) return false;
  try {
    WriteFileBytes(dest_, {});
    return true;
  } catch (const EStreamError&) {
    DebugLogAndGoOn(L"TFileDES.Prepare");
    return false;
  }
}

bool TFileDES::RunFile(TMode mode) const {
  if (!ok_ || mode != mode_) return false;
  TFileStream input(source_, TFileMode::Read, TShareMode::DenyNone);
  TFileStream output(dest_, TFileMode::Write);
  std::string buffer(kBufferSize, '\0');
  std::size_t count = 0;
  do {
    count = input.Read(buffer.data(), buffer.size());
    Transform({buffer.data(), count});
    output.WriteBuffer(buffer.data(), count);
  } while (count == buffer.size());
  return true;
}

bool TFileDES::RunStr(TMode mode, std::string_view data, std::string& result) const {
  if (!ok_ || mode != mode_) return false;
  result = data;
  Transform(result);
  return true;
}

void TFileDES::Transform(std::span<char> data) const {
  const TDes des(key_);
  if (mode_ == TMode::Encrypt) {
    des.Encrypt(data);
  } else {
    des.Decrypt(data);
  }
}

bool DESEncryptFile(const std::wstring& source, const std::wstring& dest, std::wstring_view key) {
  return TFileDES(source, dest, key, TFileDES::TMode::Encrypt).EncryptFile();
}

bool DESDecryptFile(const std::wstring& source, const std::wstring& dest, std::wstring_view key) {
  return TFileDES(source, dest, key, TFileDES::TMode::Decrypt).DecryptFile();
}

bool DESEncryptFileEx(const std::wstring& source, const std::wstring& dest, std::wstring_view key,
                      bool delete_source) {
  return ConvertFile(source, dest, delete_source,
                     [&](const std::wstring& target) { return DESEncryptFile(source, target, key); });
}

bool DESDecryptFileEx(const std::wstring& source, const std::wstring& dest, std::wstring_view key,
                      bool delete_source) {
  return ConvertFile(source, dest, delete_source,
                     [&](const std::wstring& target) { return DESDecryptFile(source, target, key); });
}

bool DESEncryptStr(std::string_view data, std::wstring_view key, std::string& result) {
  return TFileDES(key, TFileDES::TMode::Encrypt).EncryptStr(data, result);
}

bool DESDecryptStr(std::string_view data, std::wstring_view key, std::string& result) {
  return TFileDES(key, TFileDES::TMode::Decrypt).DecryptStr(data, result);
}

bool WritePiecesToFile(const std::wstring& file_name, std::initializer_list<std::string_view> pieces) {
  try {
    if (const std::wstring folder = ExtractFileDir(file_name); !folder.empty()) ForceDirectories(folder);
    if (FileExists(file_name)) SetFileAttributesW(file_name.c_str(), FILE_ATTRIBUTE_NORMAL);
    TFileStream file(file_name, TFileMode::Create);
    for (const std::string_view piece : pieces) file.WriteBytes(piece);
    return true;
  } catch (const std::exception&) {
    DebugLogAndGoOn(L"WritePiecesToFile");
    return false;
  }
}

bool WriteStrToFile(const std::wstring& file_name, std::string_view data) {
  return !data.empty() && WritePiecesToFile(file_name, {data});
}

bool ReadFileToStr(const std::wstring& file_name, std::string& data) {
  data.clear();
  try {
    data = ReadFileBytes(file_name);
    return true;
  } catch (const std::exception&) {
    DebugLogAndGoOn(L"ReadFileToStr");
    return false;
  }
}

}  // namespace keelhall

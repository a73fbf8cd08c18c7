#include "basefuncs/cipher/AES_File.h"

#include <cstdint>
#include <utility>

#include "basefuncs/cipher/Cng.h"
#include "basefuncs/cipher/FileConversion.h"
#include "basefuncs/cipher/uTBase64.h"
#include "frame/f_Logging.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"

namespace keelhall {
namespace {

constexpr TAESVector kZeroVector{};

// Leaves room for the padding, which would otherwise copy the whole into a buffer twice as large.
std::string ReadForCipher(const std::wstring& file_name) {
  TFileStream file(file_name, TFileMode::Read);
  std::string bytes;
  const std::int64_t size = file.Size();
  if (std::cmp_greater(size, bytes.max_size() - kAESBlockSize)) throw std::bad_alloc();
  bytes.resize(static_cast<std::size_t>(size) + kAESBlockSize);
  bytes.resize(static_cast<std::size_t>(size));
  file.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

// On purpose: the padding is removed only when it is exact, and nothing else is trimmed. Without it the
// key was wrong or the data damaged; a wrong key still passes about once in 256 times.
std::string_view WithoutPadding(std::string_view padded) {
  const std::size_t count = padded.empty() ? 0 : static_cast<std::uint8_t>(padded.back());
  if (count == 0 || count > kAESBlockSize || !padded.ends_with(std::string(count, padded.back()))) {
    throw Exception(L"AES 解密失败：密钥不对，或数据已损坏。");
  }
  return padded.substr(0, padded.size() - count);
}

template <class Convert>
bool RunWorker(const std::wstring& source, const std::wstring& dest, bool delete_source,
               const Convert& convert) {
  return ConvertFile(source, dest, delete_source, [&](const std::wstring& target) {
    try {
      DeleteFileW(target.c_str());
      return convert(target) && FileExists(target);
    } catch (const std::exception&) {
      DebugLogAndGoOn(L"AESFileWorker");
      return false;
    }
  });
}

}  // namespace

std::string AESEncryptStr(std::string data, std::string_view key) {
  const std::size_t count = kAESBlockSize - data.size() % kAESBlockSize;
  data.append(count, static_cast<char>(count));
  EncryptAESCBC(data, key, kZeroVector);
  return data;
}

std::string AESDecryptStr(std::string data, std::string_view key) {
  DecryptAESCBC(data, key, kZeroVector);
  return data;
}

bool AESEncryptFile(const std::wstring& source, const std::wstring& dest, std::string_view key) {
  const std::string ciphertext = AESEncryptStr(ReadForCipher(source), key);
  WriteFileBytes(dest, ciphertext);
  return !ciphertext.empty();
}

bool AESDecryptFile(const std::wstring& source, const std::wstring& dest, std::string_view key) {
  const std::string padded = AESDecryptStr(ReadForCipher(source), key);
  const std::string_view plaintext = WithoutPadding(padded);
  WriteFileBytes(dest, plaintext);
  // On purpose: a decryption that leaves nothing answers False, so that a source cut to nothing on its way
  // does not pass for decrypted.
  return !plaintext.empty();
}

bool AESEncryptFileWorker(const std::wstring& source, const std::wstring& dest, std::string_view key_text,
                          bool delete_source) {
  const std::string key = Base64DecodePadded(key_text);
  // It would be the all-zero key, which protects nothing.
  if (key.empty()) throw EConvertError(L"AES 密钥为空或不是 Base64 文本，文件没有加密。");
  return RunWorker(source, dest, delete_source,
                   [&](const std::wstring& target) { return AESEncryptFile(source, target, key); });
}

// A key text that gives no bytes still reads the files that were written with the all-zero key.
bool AESDecryptFileWorker(const std::wstring& source, const std::wstring& dest, std::string_view key_text,
                          bool delete_source) {
  return RunWorker(source, dest, delete_source, [&](const std::wstring& target) {
    return AESDecryptFile(source, target, Base64DecodePadded(key_text));
  });
}

}  // namespace keelhall

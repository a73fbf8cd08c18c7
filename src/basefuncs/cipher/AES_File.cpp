#include "basefuncs/cipher/AES_File.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "basefuncs/cipher/Cng.h"
#include "basefuncs/cipher/FileConversion.h"
#include "basefuncs/cipher/uTBase64.h"
#include "frame/f_Logging.h"
#include "rtl/Files.h"
#include "rtl/Text.h"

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

// On purpose: the padding is removed only when it is exact, and a source goes only after that.
std::optional<std::string_view> WithoutPadding(std::string_view padded) {
  if (padded.empty()) return std::nullopt;
  const std::size_t count = static_cast<std::uint8_t>(padded.back());
  if (count == 0 || count > kAESBlockSize || !padded.ends_with(std::string(count, padded.back()))) {
    return std::nullopt;
  }
  return padded.substr(0, padded.size() - count);
}

// On purpose: a decryption that leaves nothing answers False.
bool WritePlaintext(const std::wstring& dest, std::string_view padded) {
  const auto write = [&](std::string_view plaintext) {
    WriteFileBytes(dest, plaintext);
    return !plaintext.empty();
  };
  const std::optional<std::string_view> exact = WithoutPadding(padded);
  return exact ? write(*exact) : write(Trim(padded));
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
  return WritePlaintext(dest, AESDecryptStr(ReadForCipher(source), key));
}

bool AESEncryptFileWorker(const std::wstring& source, const std::wstring& dest, std::string_view key_text,
                          bool delete_source) {
  return RunWorker(source, dest, delete_source, [&](const std::wstring& target) {
    return AESEncryptFile(source, target, Base64DecodePadded(key_text));
  });
}

bool AESDecryptFileWorker(const std::wstring& source, const std::wstring& dest, std::string_view key_text,
                          bool delete_source) {
  return RunWorker(source, dest, delete_source, [&](const std::wstring& target) {
    const std::string padded = AESDecryptStr(ReadForCipher(source), Base64DecodePadded(key_text));
    if (delete_source && !WithoutPadding(padded)) return false;
    // An empty plaintext fails, so that a source cut to nothing on its way does not pass for decrypted.
    return WritePlaintext(target, padded);
  });
}

}  // namespace keelhall

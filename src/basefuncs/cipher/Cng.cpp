#include "basefuncs/cipher/Cng.h"

#include <algorithm>
#include <string>

#include "rtl/Exceptions.h"
#include "rtl/Handles.h"
#include "rtl/Numbers.h"
#include "rtl/Win32.h"

// Needs the Windows types.
#include <bcrypt.h>

namespace keelhall {
namespace {

// The provider counts in 32 bits, so data goes to it in pieces.
constexpr std::size_t kPieceSize = 1024 * 1024;

void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) { BCryptCloseAlgorithmProvider(algorithm, 0); }

using unique_algorithm = unique_handle<BCRYPT_ALG_HANDLE, CloseAlgorithm>;
using unique_hash = unique_handle<BCRYPT_HASH_HANDLE, BCryptDestroyHash>;
using unique_cipher_key = unique_handle<BCRYPT_KEY_HANDLE, BCryptDestroyKey>;

void Check(NTSTATUS status) {
  if (!BCRYPT_SUCCESS(status)) {
    throw Exception(L"系统加密服务调用失败（" + IntToHex(static_cast<ULONG>(status), 8) + L"）！");
  }
}

// The provider's prototypes lack const on their inputs.
PUCHAR Bytes(const void* data) { return static_cast<PUCHAR>(const_cast<void*>(data)); }

unique_algorithm OpenAlgorithm(const wchar_t* name) {
  unique_algorithm algorithm;
  Check(BCryptOpenAlgorithmProvider(algorithm.put(), name, nullptr, 0));
  return algorithm;
}

void RunAESCBC(decltype(&BCryptEncrypt) transform, std::span<char> data, std::string_view key_text,
               TAESVector vector) {
  if (data.size() % kAESBlockSize != 0) {
    throw Exception(L"AES 数据的长度（" + std::to_wstring(data.size()) + L" 字节）不是 16 的整数倍！");
  }
  const unique_algorithm algorithm = OpenAlgorithm(BCRYPT_AES_ALGORITHM);
  Check(BCryptSetProperty(algorithm.get(), BCRYPT_CHAINING_MODE, Bytes(BCRYPT_CHAIN_MODE_CBC),
                          sizeof BCRYPT_CHAIN_MODE_CBC, 0));

  char key_bytes[16] = {};
  key_text.copy(key_bytes, sizeof key_bytes);
  unique_cipher_key key;
  Check(BCryptGenerateSymmetricKey(algorithm.get(), key.put(), nullptr, 0, Bytes(key_bytes), sizeof key_bytes,
                                   0));

  // Each call leaves in `vector` what the next one chains from.
  while (!data.empty()) {
    const auto size = static_cast<ULONG>(std::min(data.size(), kPieceSize));
    ULONG written = 0;
    Check(transform(key.get(), Bytes(data.data()), size, nullptr, vector.data(), kAESBlockSize,
                    Bytes(data.data()), size, &written, 0));
    data = data.subspan(size);
  }
}

}  // namespace

TMD5Digest MD5DigestStr(std::string_view data) {
  const unique_algorithm algorithm = OpenAlgorithm(BCRYPT_MD5_ALGORITHM);
  unique_hash hash;
  Check(BCryptCreateHash(algorithm.get(), hash.put(), nullptr, 0, nullptr, 0, 0));

  while (!data.empty()) {
    const auto size = static_cast<ULONG>(std::min(data.size(), kPieceSize));
    Check(BCryptHashData(hash.get(), Bytes(data.data()), size, 0));
    data.remove_prefix(size);
  }
  TMD5Digest digest;
  Check(BCryptFinishHash(hash.get(), digest.data(), sizeof digest, 0));
  return digest;
}

void EncryptAESCBC(std::span<char> data, std::string_view key, const TAESVector& vector) {
  RunAESCBC(BCryptEncrypt, data, key, vector);
}

void DecryptAESCBC(std::span<char> data, std::string_view key, const TAESVector& vector) {
  RunAESCBC(BCryptDecrypt, data, key, vector);
}

}  // namespace keelhall

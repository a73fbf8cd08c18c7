// AES-128-CBC over whole strings and files, with PKCS #7 padding and, as the file format demands, a vector
// of zeros. A key is bytes, cut or filled with zeros to 16.
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

std::string AESEncryptStr(std::string data, std::string_view key);

// Leaves the padding in place. Raises unless `data` is whole blocks.
std::string AESDecryptStr(std::string data, std::string_view key);

// These answer whether the file they wrote has any content; a failure raises. Decryption raises for a
// plaintext without valid padding (a wrong key, or damaged data), and writes nothing then.
bool AESEncryptFile(const std::wstring& source, const std::wstring& dest, std::string_view key);
bool AESDecryptFile(const std::wstring& source, const std::wstring& dest, std::string_view key);

// These take the key as Base64 text, can work in place (see ConvertFile) and answer False for every
// failure, leaving no dest. Decryption fails where nothing is left of the plaintext. Encryption raises
// EConvertError, and touches nothing, for a key text that gives no bytes.
bool AESEncryptFileWorker(const std::wstring& source, const std::wstring& dest, std::string_view key_text,
                          bool delete_source);
bool AESDecryptFileWorker(const std::wstring& source, const std::wstring& dest, std::string_view key_text,
                          bool delete_source);

}  // namespace keelhall

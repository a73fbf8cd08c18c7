// Puts the file ciphers on a command line for openssl.sh: cipher_tool (OPERATION KEY SOURCE DEST)...
#include <cstdio>
#include <string>

#include "basefuncs/cipher/AES_File.h"
#include "basefuncs/cipher/DigestContainer.h"
#include "basefuncs/cipher/f_TrovDESCryptFile.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// Names and the DES keys arrive as GBK bytes, while an AES key is handed on as the Base64 text it
// is. The dest gets a folder in front because the DES routines and digest decryption refuse a bare
// name. An unknown operation counts as a failure.
bool Run(std::string_view operation, std::string_view key, std::string_view source_name,
         std::string_view dest_name) {
  const std::wstring source = FromGbk(source_name);
  const std::wstring dest = L".\\" + FromGbk(dest_name);
  if (operation == "encrypt-des") return DESEncryptFileEx(source, dest, FromGbk(key), false);
  if (operation == "decrypt-des") return DESDecryptFileEx(source, dest, FromGbk(key), false);
  if (operation == "encrypt-digest") return DESEncryptFileDigest(source, dest, FromGbk(key)) == kDigestOk;
  if (operation == "decrypt-digest") return DESDecryptFileDigest(source, dest, FromGbk(key)) == kDigestOk;
  if (operation == "encrypt-aes") return AESEncryptFileWorker(source, dest, key, false);
  if (operation == "decrypt-aes") return AESDecryptFileWorker(source, dest, key, false);
  return false;
}

}  // namespace
}  // namespace keelhall

// Takes the arguments in groups of four and stops at the first failure with exit code 1, so later
// operations can rely on the files of earlier ones.
int main(int argc, char** argv) {
  for (int i = 1; i + 3 < argc; i += 4) {
    if (!keelhall::Run(argv[i], argv[i + 1], argv[i + 2], argv[i + 3])) {
      std::fprintf(stderr, "%s failed on %s\n", argv[i], argv[i + 2]);
      return 1;
    }
  }
}

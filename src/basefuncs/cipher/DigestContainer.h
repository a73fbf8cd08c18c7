// DES-encrypted data behind a digest (DigestLayout.h). The digest detects damage, but not a wrong key.
#pragma once

#include <string>
#include <string_view>

namespace keelhall {

// Hosts know these by their numbers. The string routines use the first group in both directions.
enum TDigestCode {
  kDigestOk = 0,

  kDigestSourceMissing = 1,
  kDigestMismatch = 2,
  kDigestCipherRefused = 3,
  kDigestDestMissing = 4,
  kDigestCipherRaised = 6,
  kDigestRaised = -1,

  kDigestEncryptSourceMissing = 11,
  kDigestEncryptRefused = 12,
  kDigestEncryptIntermediateMissing = 13,
  kDigestEncryptTransferFailed = 14,
  kDigestEncryptRaised = 15,
  kDigestEncryptNoWorkFolder = -11,
};

// The ciphertext passes through the folders "Temp" and "TempQRWL" beside the host program. A dest that is
// the source is replaced in one step. None of the four raises.
TDigestCode DESEncryptFileDigest(const std::wstring& source, const std::wstring& dest, std::wstring_view key);
TDigestCode DESDecryptFileDigest(const std::wstring& source, const std::wstring& dest, std::wstring_view key);

TDigestCode DESEncryptStrDigest(std::string_view data, std::wstring_view key, std::string& result);
TDigestCode DESDecryptStrDigest(std::string_view data, std::wstring_view key, std::string& result);

}  // namespace keelhall

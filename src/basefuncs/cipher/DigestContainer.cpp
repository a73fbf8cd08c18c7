#include "basefuncs/cipher/DigestContainer.h"

#include <optional>
#include <random>

#include "basefuncs/cipher/Cng.h"
#include "basefuncs/cipher/DigestLayout.h"
#include "basefuncs/cipher/FileConversion.h"
#include "basefuncs/cipher/f_TrovDESCryptFile.h"
#include "frame/f_Logging.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Handles.h"

namespace keelhall {
namespace {

template <class Step>
TDigestCode Guarded(TDigestCode code_if_raised, const Step& step) {
  try {
    return step();
  } catch (const std::exception&) {
    // The code says which step failed, the line why.
    DebugLogAndGoOn(L"DigestContainer " + std::to_wstring(code_if_raised));
    return code_if_raised;
  }
}

std::wstring FileNameStamp() { return FormatDateTime(L"yyyymmddhhnnsszzz", Now()); }

// On purpose: raises when the folder can't be made, as where a file has its name, so that the code says so.
std::wstring WorkFolder(const wchar_t* name) {
  const std::wstring folder = ExeFolder() + name;
  if (!ForceDirectories(folder)) throw Exception(L"Cannot create the work folder " + folder);
  return folder;
}

// Overlapping encryptions each work in a file of their own, which becomes "tmpDest.app" once it is read.
TDigestCode EncryptThroughFolder(const std::wstring& folder, const std::wstring& source,
                                 std::wstring_view key, std::string& ciphertext) {
  const std::wstring intermediate =
      folder + L"tmpDest_" + std::to_wstring(GetCurrentThreadId()) + L"_" + FileNameStamp() + L".app";
  const ScopeExit remove([&] { DeleteFileW(intermediate.c_str()); });
  if (!DESEncryptFileEx(source, intermediate, key, false)) return kDigestEncryptRefused;
  if (!FileExists(intermediate)) return kDigestEncryptIntermediateMissing;
  if (!ReadFileToStr(intermediate, ciphertext)) return kDigestEncryptTransferFailed;

  const std::wstring latest = folder + L"tmpDest.app";
  if (!IsSameFile(source, latest))
    MoveFileExW(intermediate.c_str(), latest.c_str(), MOVEFILE_REPLACE_EXISTING);
  return kDigestOk;
}

bool WriteContainer(const std::wstring& source, const std::wstring& dest, std::string_view ciphertext) {
  const std::string digits = DigestToHex(MD5DigestStr(ciphertext));
  const bool in_place = NamesSameFile(source, dest);
  return ConvertFile(source, dest, in_place, [&](const std::wstring& target) {
    DeleteFileW(target.c_str());
    if (!WritePiecesToFile(target, {digits, ciphertext})) return false;
    // A read-only dest is overwritten, also when it is the source.
    if (in_place) SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_NORMAL);
    return true;
  });
}

// Creates the file, since an overlapping decryption may draw the same name. One that can't be created shows
// when it is written.
std::wstring ReserveIntermediate(const std::wstring& folder) {
  std::random_device random;
  for (;;) {
    const int number = std::uniform_int_distribution(0, 998)(random);
    const std::wstring name = folder + std::to_wstring(number) + L"tmpSour_" + FileNameStamp() + L".app";
    const unique_kernel_handle file(
        CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file || GetLastError() != ERROR_FILE_EXISTS) return name;
  }
}

// On purpose: a container that can't be read answers -1, not damaged.
// The name of a file that holds the ciphertext, or nothing when the digest doesn't match. A source that
// can't be read whole raises: that is no sign of damage. A file that can't be written whole is left out, so
// that its decryption fails rather than give a cut result.
std::optional<std::wstring> ExtractCiphertext(const std::wstring& source, const std::wstring& folder) {
  const std::string container = ReadFileBytes(source);
  const auto ciphertext = CheckedCiphertext(container, MD5DigestStr);
  if (!ciphertext) return std::nullopt;
  const std::wstring intermediate = ReserveIntermediate(folder);
  if (!WritePiecesToFile(intermediate, {*ciphertext})) DeleteFileW(intermediate.c_str());
  return intermediate;
}

}  // namespace

TDigestCode DESEncryptFileDigest(const std::wstring& source, const std::wstring& dest,
                                 std::wstring_view key) {
  if (!FileExists(source)) return kDigestEncryptSourceMissing;
  return Guarded(kDigestEncryptNoWorkFolder, [&] {
    const std::wstring folder = WorkFolder(L"Temp\\");
    return Guarded(kDigestEncryptRaised, [&] {
      std::string ciphertext;
      const TDigestCode code = EncryptThroughFolder(folder, source, key, ciphertext);
      if (code != kDigestOk) return code;
      return WriteContainer(source, dest, ciphertext) ? kDigestOk : kDigestEncryptTransferFailed;
    });
  });
}

TDigestCode DESDecryptFileDigest(const std::wstring& source, const std::wstring& dest,
                                 std::wstring_view key) {
  if (!FileExists(source)) return kDigestSourceMissing;
  return Guarded(kDigestRaised, [&] {
    const std::optional<std::wstring> intermediate = ExtractCiphertext(source, WorkFolder(L"TempQRWL\\"));
    if (!intermediate) return kDigestMismatch;
    return Guarded(kDigestCipherRaised, [&] {
      const auto decrypt = [&](const std::wstring& target) {
        return DESDecryptFileEx(*intermediate, target, key, true);
      };
      if (!ConvertFile(source, dest, NamesSameFile(source, dest), decrypt)) return kDigestCipherRefused;
      return FileExists(dest) ? kDigestOk : kDigestDestMissing;
    });
  });
}

TDigestCode DESEncryptStrDigest(std::string_view data, std::wstring_view key, std::string& result) {
  return Guarded(kDigestCipherRaised, [&] {
    std::string ciphertext;
    if (!DESEncryptStr(data, key, ciphertext)) return kDigestCipherRefused;
    return Guarded(kDigestRaised, [&] {
      result = DigestToHex(MD5DigestStr(ciphertext)) + ciphertext;
      return kDigestOk;
    });
  });
}

TDigestCode DESDecryptStrDigest(std::string_view data, std::wstring_view key, std::string& result) {
  return Guarded(kDigestRaised, [&] {
    const auto ciphertext = CheckedCiphertext(data, MD5DigestStr);
    if (!ciphertext) return kDigestMismatch;
    return Guarded(kDigestCipherRaised, [&] {
      return DESDecryptStr(*ciphertext, key, result) ? kDigestOk : kDigestCipherRefused;
    });
  });
}

}  // namespace keelhall

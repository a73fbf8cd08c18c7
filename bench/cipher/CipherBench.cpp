// The speed and the peak memory of the file ciphers, on the 64 MiB file that references.sh leaves.
#include <process.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "basefuncs/cipher/AES_File.h"
#include "basefuncs/cipher/DigestContainer.h"
#include "basefuncs/cipher/f_TrovDESCryptFile.h"
#include "rtl/Files.h"
#include "rtl/Handles.h"
#include "support/Bench.h"

// These need the Windows types.
#include <bcrypt.h>
#include <psapi.h>

namespace keelhall::bench {
namespace {

// Without an argument the program reports the speeds of the DES and AES file operations, then
// starts itself once for each entry of kOperations, passing the index. With an argument it runs
// just that entry and reports how far the peak memory rose. The digest container is measured for
// memory only. Operations hand files to each other on disk: each decryption reads what the
// encryption before it wrote, so their order matters in the table and in the speed report.
constexpr double kMiB = 1024 * 1024;
constexpr double kFileMiB = 64;

// Pairs a label with a plain function pointer, which a lambda without captures converts to, so the
// operations can be constants. The call operator turns a false result into an exception; a failed
// run thus cannot pass for a quick one.
struct TOperation {
  const char* name;
  bool (*run)();

  void operator()() const {
    if (!run()) throw std::runtime_error(std::string(name) + " failed");
  }
};

constexpr TOperation kEncryptDes{"DES file, encrypt",
                                 [] { return DESEncryptFileEx(L"plain", L".\\des", L"key", false); }};
constexpr TOperation kDecryptDes{"DES file, decrypt",
                                 [] { return DESDecryptFileEx(L"des", L".\\back", L"key", false); }};
constexpr TOperation kEncryptAes{"AES file, encrypt",
                                 [] { return AESEncryptFileWorker(L"plain", L"aes", "a2V5", false); }};
constexpr TOperation kDecryptAes{"AES file, decrypt",
                                 [] { return AESDecryptFileWorker(L"aes", L"back", "a2V5", false); }};
constexpr TOperation kEncryptDigest{"digest container, encrypt", [] {
                                      return DESEncryptFileDigest(L"plain", L"digest", L"key") == kDigestOk;
                                    }};
constexpr TOperation kDecryptDigest{"digest container, decrypt", [] {
                                      return DESDecryptFileDigest(L"digest", L".\\back", L"key") == kDigestOk;
                                    }};
// The index in this table is the command-line argument of the child processes. They run in
// ascending order, so entry 1 finds the file that entry 0 wrote, and likewise 3 after 2 and 5
// after 4.
constexpr TOperation kOperations[] = {kEncryptDes, kDecryptDes,    kEncryptAes,
                                      kDecryptAes, kEncryptDigest, kDecryptDigest};

// BCryptEncrypt and BCryptDecrypt share one signature, so the same body gives the reference for
// both directions. Decryption is run on the plain file too; without padding CNG transforms any
// whole number of blocks, and the result is not read back.
double BareCngSeconds(decltype(&BCryptEncrypt) transform) {
  UCHAR secret[16] = {};
  UCHAR vector[16] = {};
  unique_handle<BCRYPT_KEY_HANDLE, BCryptDestroyKey> key;
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_AES_ALGORITHM, nullptr, 0);  // CBC is the default
  BCryptGenerateSymmetricKey(algorithm, key.put(), nullptr, 0, secret, sizeof secret, 0);
  // Opening the provider and making the key stay outside the timing; reading, transforming and
  // writing are inside.
  return Seconds([&] {
    TFileStream input(L"plain", TFileMode::Read);
    ULONG size = static_cast<ULONG>(input.Size());
    const auto bytes = std::make_unique_for_overwrite<UCHAR[]>(size);
    input.ReadBuffer(bytes.get(), size);
    // Works in place. Flags of 0 mean no padding, so the size must be a multiple of the 16-byte
    // block, as 64 MiB is, and the output is as long as the input.
    if (transform(key.get(), bytes.get(), size, nullptr, vector, sizeof vector, bytes.get(), size, &size,
                  0) != 0) {
      throw std::runtime_error("CNG failed");
    }
    DeleteFileW(L"bare");
    TFileStream(L"bare", TFileMode::Create).WriteBuffer(bytes.get(), size);
  });
}

void ReportSpeeds() {
  // Encryption goes first and leaves the file that decryption needs.
  for (const TOperation& des : {kEncryptDes, kDecryptDes}) {
    Report(des.name, Seconds(des), "OpenSSL des-ecb, in memory", NativeReference("openssl-des"), 1);
  }
  Report(kEncryptAes.name, Seconds(kEncryptAes), "read, CNG, write", BareCngSeconds(BCryptEncrypt), 1.25);
  Report(kDecryptAes.name, Seconds(kDecryptAes), "read, CNG, write", BareCngSeconds(BCryptDecrypt), 1.25);
}

double PeakMiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<double>(counters.PeakWorkingSetSize) / kMiB;
}

void ReportPeak(const TOperation& operation) {
  // Taken before the operation, so what the process used to start up is not charged to it.
  const double at_start = PeakMiB();
  operation();
  // With a file of 64 MiB and a ratio of 2.2, growth of up to 140.8 MiB meets the target.
  ReportFigure(std::string(operation.name) + ", peak", PeakMiB() - at_start, "the file", kFileMiB, 2.2,
               "MiB");
}

}  // namespace
}  // namespace keelhall::bench

int main(int argc, char** argv) {
  using namespace keelhall::bench;
  if (argc > 1) {
    ReportPeak(kOperations[std::atoi(argv[1])]);
    return 0;
  }
  ReportSpeeds();
  // A peak never falls again, so each operation gets a process of its own.
  for (std::size_t i = 0; i < std::size(kOperations); ++i) {
    // _P_WAIT makes the call return the child's exit code, so a failed operation ends the whole
    // run. The text after the path becomes argv[0], which puts the index in argv[1].
    if (_spawnl(_P_WAIT, _pgmptr, "cipher_bench", std::to_string(i).c_str(), nullptr) != 0) return 1;
  }
}

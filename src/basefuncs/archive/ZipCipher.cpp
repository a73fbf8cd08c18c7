#include "basefuncs/archive/ZipCipher.h"

#include <zlib.h>

#include <random>

namespace keelhall {
namespace {

uint32_t CrcStep(uint32_t crc, uint32_t byte) {
  static const z_crc_t* const table = get_crc_table();
  return table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

// A writer that streams does not know the CRC yet and uses the time in its place.
char CheckByte(const TZipHeader& entry) {
  return static_cast<char>(entry.flags & kZipHasDescriptor ? entry.dos_time >> 8 : entry.crc >> 24);
}

}  // namespace

char TZipCipher::TKeys::Mask() const {
  const uint32_t low = (third & 0xFFFF) | 2;
  return static_cast<char>(low * (low ^ 1) >> 8);
}

void TZipCipher::TKeys::Update(char plain) {
  first = CrcStep(first, static_cast<uint8_t>(plain));
  second = (second + (first & 0xFF)) * 134775813 + 1;
  third = CrcStep(third, second >> 24);
}

TZipCipher::TZipCipher(std::string_view password) {
  for (const char c : password) keys_.Update(c);
}

std::string TZipCipher::MakeHeader(const TZipHeader& entry) {
  std::random_device random;
  std::string header(kHeaderSize, '\0');
  for (char& c : header) c = static_cast<char>(random());
  header.back() = CheckByte(entry);
  Encrypt(header);
  return header;
}

bool TZipCipher::AcceptHeader(std::string header, const TZipHeader& entry) {
  Decrypt(header);
  return header.back() == CheckByte(entry);
}

void TZipCipher::Encrypt(std::span<char> data) {
  for (char& c : data) {
    const char plain = c;
    c ^= keys_.Mask();
    keys_.Update(plain);
  }
}

void TZipCipher::Decrypt(std::span<char> data) {
  for (char& c : data) {
    c ^= keys_.Mask();
    keys_.Update(c);
  }
}

}  // namespace keelhall

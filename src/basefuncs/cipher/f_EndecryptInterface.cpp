#include "basefuncs/cipher/f_EndecryptInterface.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>

namespace keelhall {
namespace {

constexpr std::string_view kBase90 =
    "!#$%&()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|";
constexpr std::string_view kBase30 = kBase90.substr(0, 30);
static_assert(kBase90.size() == 90);

constexpr std::size_t kSaltLength = 2;
constexpr std::size_t kChunkBytes = 400;
constexpr std::size_t kChunkCharacters = 900;

class TRunningKey {
 public:
  TRunningKey(const TCryptConstants& constants, int salt)
      : constants_(constants), key_(static_cast<std::uint16_t>(constants.base_key + salt)) {}

  char Scramble(char plain) {
    const char scrambled = Mask(plain);
    Advance(scrambled);
    return scrambled;
  }

  char Unscramble(char scrambled) {
    const char plain = Mask(scrambled);
    Advance(scrambled);
    return plain;
  }

 private:
  char Mask(char byte) const { return static_cast<char>(byte ^ (key_ >> 8)); }

  void Advance(char scrambled) {
    const std::uint32_t sum = static_cast<std::uint8_t>(scrambled) + key_;
    key_ = static_cast<std::uint16_t>(sum * constants_.multiplier + constants_.addend);
  }

  TCryptConstants constants_;
  std::uint16_t key_;
};

int DrawSalt() {
  std::random_device random;
  std::uniform_int_distribution digit(0, 8);
  int salt = 0;
  while (salt <= 10) salt = digit(random) * 10 + digit(random);
  return salt;
}

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Empty when the number holds a character that is no digit of `from`.
std::string ConvertBase(std::string_view number, std::string_view from, std::string_view to) {
  const auto is_blank = [](char c) { return static_cast<std::uint8_t>(c) <= ' '; };
  while (!number.empty() && is_blank(number.front())) number.remove_prefix(1);
  while (!number.empty() && is_blank(number.back())) number.remove_suffix(1);

  std::size_t value = 0;  // a group has at most four digits
  for (const char c : number) {
    const std::size_t digit = from.find(c);
    if (digit == std::string_view::npos) return {};
    value = value * from.size() + digit;
  }
  std::string result;
  for (; value != 0; value /= to.size()) result.insert(result.begin(), to[value % to.size()]);
  return result;
}

std::string EncodeChunk(std::string_view bytes) {
  std::string digits;
  for (const std::uint8_t byte : bytes) {
    for (const int place : {100, 10, 1}) digits += static_cast<char>('0' + byte / place % 10);
  }

  std::string result;
  std::string_view rest = digits;
  for (bool from_front = true; !rest.empty(); from_front = !from_front) {
    const std::size_t count = std::min<std::size_t>(4, rest.size());
    result += ConvertBase(rest.substr(from_front ? 0 : rest.size() - count, count), kBase30, kBase90);
    rest = rest.substr(from_front ? count : 0, rest.size() - count);
  }
  return result;
}

std::string DecodeChunk(std::string_view text) {
  std::string front;
  std::string back;
  for (std::size_t start = 0; start < text.size(); start += 3) {
    const std::string group = ConvertBase(text.substr(start, 3), kBase90, kBase30);
    if (start % 6 == 0) {
      front += group;
    } else {
      back.insert(0, group);
    }
  }

  const std::string digits = front + back;
  std::string bytes;
  for (std::size_t start = 0; start + 1 < digits.size(); start += 3) {
    bytes += static_cast<char>(ParseNumber(std::string_view(digits).substr(start, 3)).value_or(0));
  }
  return bytes;
}

std::string ConvertChunks(std::string_view text, std::size_t size, std::string (*convert)(std::string_view)) {
  std::string result;
  for (std::size_t start = 0; start < text.size(); start += size) result += convert(text.substr(start, size));
  return result;
}

}  // namespace

std::string TCrypt::Encrypt(std::string_view text) const {
  const int salt = DrawSalt();
  TRunningKey key(constants_, salt);
  std::string salted = std::to_string(salt);
  for (const char byte : text) salted += key.Scramble(byte);
  return ConvertChunks(salted, kChunkBytes, EncodeChunk);
}

std::string TCrypt::Decrypt(std::string_view text) const {
  const std::string salted = ConvertChunks(text, kChunkCharacters, DecodeChunk);
  if (salted.size() <= kSaltLength) return {};
  const int salt = ParseNumber(salted.substr(0, kSaltLength)).value_or(0);
  if (salt < 10) return {};

  TRunningKey key(constants_, salt);
  std::string result = salted.substr(kSaltLength);
  for (char& byte : result) byte = key.Unscramble(byte);
  return result;
}

}  // namespace keelhall

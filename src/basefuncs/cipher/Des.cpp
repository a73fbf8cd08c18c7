#include "basefuncs/cipher/Des.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace keelhall {
namespace {

constexpr int kKeyLength = 8;
constexpr std::size_t kBlockSize = 8;

// The standard's tables number bits from 1, the most significant first.
// clang-format off
constexpr std::uint8_t kPermutedChoice1[] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};

constexpr std::uint8_t kPermutedChoice2[] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10,
    23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr std::uint8_t kKeyShifts[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr std::uint8_t kPermutationP[] = {
    16,  7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2,  8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};

constexpr std::uint8_t kSBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr std::uint64_t Permute(std::uint64_t value, int width, std::span<const std::uint8_t> table) {
  std::uint64_t result = 0;
  for (const int bit : table) result = result << 1 | (value >> (width - bit) & 1);
  return result;
}

// The rounds keep both halves rotated left by one bit. The expansion then costs nothing: the inputs of the
// even S-boxes are the low six bits of the half's bytes, those of the odd ones lie four bits further left.
// Each table is one S-box followed by P, indexed by a whole byte to save the masking.
constexpr auto kRoundTables = [] {
  std::array<std::array<std::uint32_t, 256>, 8> tables{};
  for (int box = 0; box < 8; ++box) {
    for (int input = 0; input < 256; ++input) {
      const std::uint32_t nibble = kSBoxes[box][(input >> 4 & 2) | (input & 1)][input >> 1 & 15];
      const auto permuted = static_cast<std::uint32_t>(Permute(nibble << (28 - 4 * box), 32, kPermutationP));
      tables[box][input] = std::rotl(permuted, 1);
    }
  }
  return tables;
}();

[[gnu::always_inline]] inline std::uint32_t Feistel(std::uint32_t half, TSubKey::TRoundKey key) {
  const std::uint32_t odd = std::rotr(half, 4) ^ key.odd_boxes;
  const std::uint32_t even = half ^ key.even_boxes;
  const auto& t = kRoundTables;
  return t[0][odd >> 24] ^ t[2][odd >> 16 & 255] ^ t[4][odd >> 8 & 255] ^ t[6][odd & 255] ^ t[1][even >> 24] ^
         t[3][even >> 16 & 255] ^ t[5][even >> 8 & 255] ^ t[7][even & 255];
}

struct THalves {
  std::uint32_t left;
  std::uint32_t right;
};

// Exchanges the bits of `low` under `mask` with those of `high` that lie `shift` places further left.
inline void SwapBits(std::uint32_t& high, std::uint32_t& low, int shift, std::uint32_t mask) {
  const std::uint32_t difference = ((high >> shift) ^ low) & mask;
  low ^= difference;
  high ^= difference << shift;
}

// The initial permutation transposes the block as a matrix of 8 by 8 bits, which five exchanges do.
inline THalves InitialPermutation(std::uint64_t block) {
  auto left = static_cast<std::uint32_t>(block >> 32);
  auto right = static_cast<std::uint32_t>(block);
  SwapBits(left, right, 4, 0x0F0F0F0F);
  SwapBits(left, right, 16, 0x0000FFFF);
  SwapBits(right, left, 2, 0x33333333);
  SwapBits(right, left, 8, 0x00FF00FF);
  SwapBits(left, right, 1, 0x55555555);
  return {std::rotl(left, 1), std::rotl(right, 1)};
}

inline std::uint64_t FinalPermutation(THalves halves) {
  std::uint32_t left = std::rotr(halves.right, 1);
  std::uint32_t right = std::rotr(halves.left, 1);
  SwapBits(left, right, 1, 0x55555555);
  SwapBits(right, left, 8, 0x00FF00FF);
  SwapBits(right, left, 2, 0x33333333);
  SwapBits(left, right, 16, 0x0000FFFF);
  SwapBits(left, right, 4, 0x0F0F0F0F);
  return std::uint64_t{left} << 32 | right;
}

// A round waits for its table look-ups, so several blocks side by side take little longer than one.
template <std::size_t N>
void RunRounds(std::array<std::uint64_t, N>& blocks, const TSubKey::TRoundKeys& keys) {
  std::array<THalves, N> lanes;
  std::ranges::transform(blocks, lanes.begin(), InitialPermutation);
  for (std::size_t round = 0; round < keys.size(); round += 2) {
#pragma GCC unroll 4
    for (THalves& lane : lanes) lane.left ^= Feistel(lane.right, keys[round]);
#pragma GCC unroll 4
    for (THalves& lane : lanes) lane.right ^= Feistel(lane.left, keys[round + 1]);
  }
  std::ranges::transform(lanes, blocks.begin(), FinalPermutation);
}

std::uint64_t RunBlock(std::uint64_t block, const TSubKey::TRoundKeys& keys) {
  std::array blocks{block};
  RunRounds(blocks, keys);
  return blocks[0];
}

// Takes N blocks at a time and returns the bytes left over.
template <std::size_t N>
std::span<char> RunGroups(std::span<char> data, const TSubKey::TRoundKeys& keys) {
  static_assert(std::endian::native == std::endian::little);
  for (; data.size() >= N * kBlockSize; data = data.subspan(N * kBlockSize)) {
    std::array<std::uint64_t, N> blocks;
    std::memcpy(blocks.data(), data.data(), sizeof blocks);
    for (auto& block : blocks) block = __builtin_bswap64(block);
    RunRounds(blocks, keys);
    for (auto& block : blocks) block = __builtin_bswap64(block);
    std::memcpy(data.data(), blocks.data(), sizeof blocks);
  }
  return data;
}

void RunCodebook(std::span<char> data, const TSubKey::TRoundKeys& keys) {
  RunGroups<1>(RunGroups<4>(data, keys), keys);
}

TSubKey::TRoundKeys Reversed(TSubKey::TRoundKeys keys) {
  std::ranges::reverse(keys);
  return keys;
}

std::uint64_t RotateKeyHalf(std::uint64_t half, int shift) {
  return (half << shift | half >> (28 - shift)) & 0x0FFFFFFF;
}

}  // namespace

std::wstring PadWideStr(std::wstring_view s, std::wstring_view pad, int len, bool pad_right) {
  const auto length = static_cast<std::size_t>(std::max(len, 0));
  if (pad.empty()) pad = L" ";
  std::wstring result(s.substr(0, length));
  while (result.size() < length) result.insert(pad_right ? result.size() : 0, pad);
  return result;
}

TSubKey::TSubKey(std::wstring_view key) : key_(key), padded_key_(PadWideStr(key, L"?", kKeyLength, true)) {
  std::uint64_t key_bits = 0;
  for (const wchar_t unit : padded_key_) key_bits = key_bits << 8 | static_cast<std::uint8_t>(unit);

  const std::uint64_t chosen = Permute(key_bits, 64, kPermutedChoice1);
  std::uint64_t c = chosen >> 28;
  std::uint64_t d = chosen & 0x0FFFFFFF;
  for (std::size_t round = 0; round < round_keys_.size(); ++round) {
    c = RotateKeyHalf(c, kKeyShifts[round]);
    d = RotateKeyHalf(d, kKeyShifts[round]);
    const std::uint64_t bits = Permute(c << 28 | d, 56, kPermutedChoice2);
    for (int box = 0; box < 8; ++box) {
      std::uint32_t& word = box % 2 == 0 ? round_keys_[round].odd_boxes : round_keys_[round].even_boxes;
      word = word << 8 | static_cast<std::uint32_t>(bits >> (42 - 6 * box) & 63);
    }
  }
}

std::uint64_t TDes::EncryptBlock(std::uint64_t block) const { return RunBlock(block, sub_key_.RoundKeys()); }

std::uint64_t TDes::DecryptBlock(std::uint64_t block) const {
  return RunBlock(block, Reversed(sub_key_.RoundKeys()));
}

void TDes::Encrypt(std::span<char> data) const { RunCodebook(data, sub_key_.RoundKeys()); }

void TDes::Decrypt(std::span<char> data) const { RunCodebook(data, Reversed(sub_key_.RoundKeys())); }

}  // namespace keelhall

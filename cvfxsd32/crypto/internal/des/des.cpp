/*
 * DES on 64-bit blocks, with one or more key schedules applied in a row. MakeDesSchedule turns a
 * key into sixteen subkeys, already in the order of the wanted direction, so DesBlock runs the
 * same rounds for encryption and decryption. The subkeys, the round tables and the rotated halves
 * share one bit layout, and a change to one of them needs matching changes to the others.
 */
#include "cvfxsd32/crypto/internal/des/des.h"

#include <bit>

namespace fx::crypto {
namespace {

// The standard's tables. It numbers bits from 1, the most significant first.
// clang-format off
constexpr uint8_t kPermutedChoice1[] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18, 10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22, 14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
// Keeps 48 of the 56 bits, six for each box. The first row draws on the left half of the key, the
// second on the right.
constexpr uint8_t kPermutedChoice2[] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// The rotations add up to 28, a full turn of each half, so the last round selects from the halves
// as they started.
constexpr uint8_t kKeyRotations[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr uint8_t kPermutation[] = {
    16,  7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2,  8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
// Indexed by box, row and column.
constexpr uint8_t kSBoxes[8][4][16] = {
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

constexpr uint64_t Permute(uint64_t bits, int width, std::span<const uint8_t> table) {
    // The first table entry ends up as the top bit of the result. Position 57 of a 64-bit value,
    // for instance, is read with a shift of 7.
    uint64_t result = 0;
    for (int position : table) result = result << 1 | (bits >> (width - position) & 1);
    return result;
}

/// Each S-box followed by the permutation. The halves of a block are kept rotated left by one bit, which puts the input
/// of every second box at the bottom of a byte and so does the work of the expansion.
constexpr auto kRoundTables = [] {
    std::array<std::array<uint32_t, 64>, 8> tables{};
    for (int box = 0; box < 8; ++box) {
        for (int input = 0; input < 64; ++input) {
            // The outer two of the six input bits choose the row and the middle four the column.
            // Input 27, binary 011011, gives row 1 and column 13, which is 5 in the first box.
            const uint64_t output = kSBoxes[box][(input >> 4 & 2) | (input & 1)][input >> 1 & 15];
            // The shift puts the four output bits at the box's place in the 32-bit word, the first
            // box on top. The final rotation matches the halves, so a table entry can be combined
            // with them directly.
            tables[box][input] =
                std::rotl(static_cast<uint32_t>(Permute(output << (28 - 4 * box), 32, kPermutation)), 1);
        }
    }
    return tables;
}();

/// The boxes share no output bit, so `+`, `|` and `^` are alike. Mixing them keeps the compiler from joining the eight
/// look-ups one after the other.
inline uint32_t RoundFunction(uint32_t half, DesSubkey key) {
    // The rotation by 4 brings the inputs of boxes 0, 2, 4 and 6 to the bottom of the bytes, where
    // the unrotated half has those of 1, 3, 5 and 7.
    const uint32_t odd = std::rotr(half, 4) ^ key.oddBoxes;
    const uint32_t even = half ^ key.evenBoxes;
    const auto box = [](int index, uint32_t inputs) {
        // Boxes 0 and 1 use the top byte, 6 and 7 the lowest. The mask drops the two upper bits of
        // the byte, which belong to other boxes.
        return kRoundTables[index][inputs >> (24 - index / 2 * 8) & 63];
    };
    return ((box(0, odd) | box(2, odd)) ^ (box(4, odd) | box(6, odd))) +
           ((box(1, even) | box(3, even)) ^ (box(5, even) | box(7, even)));
}

/// Exchanges the bits of `b` under `mask` with the bits of `a` that lie `shift` places higher.
inline void ExchangeBits(uint32_t& a, uint32_t& b, int shift, uint32_t mask) {
    // Marks the pairs whose bits differ, and flipping both bits of such a pair swaps them. With
    // shift 4 and mask 0x0F, a = 0x50 and b = 0x03 give 6, then a = 0x30 and b = 0x05. A second
    // call with the same arguments restores both.
    const uint32_t difference = (a >> shift ^ b) & mask;
    a ^= difference << shift;
    b ^= difference;
}

}  // namespace

void MakeDesSchedule(const uint8_t* key, Direction direction, DesSchedule& schedule) {
    constexpr uint64_t kBottomOfEachHalf = uint64_t{1} << 28 | 1;
    // The table leaves out positions 8, 16 and so on to 64, so the lowest bit of each key byte has
    // no effect.
    uint64_t halves = Permute(Load<uint64_t>(key), 64, kPermutedChoice1);
    for (int round = 0; round < 16; ++round) {
        for (int i = 0; i < kKeyRotations[round]; ++i) {
            // Rotates both 28-bit halves at once: bit 27 returns to bit 0 and bit 55 to bit 28.
            // Bits pushed beyond 55 stay in the word for a while, but neither this mask nor the
            // selection below reads them.
            halves = (halves << 1 & ~kBottomOfEachHalf) | (halves >> 27 & kBottomOfEachHalf);
        }
        const uint64_t bits = Permute(halves, 56, kPermutedChoice2);
        // Decryption uses the same subkeys from last to first.
        DesSubkey& subkey = schedule[direction == Direction::kEncrypt ? round : 15 - round];
        subkey = {};
        // Each pass takes twelve bits, six for an even index and six for the odd one after it, and
        // gives each group its own byte. The first pass ends up in the top byte, where
        // RoundFunction looks for boxes 0 and 1.
        for (int shift = 36; shift >= 0; shift -= 12) {
            subkey.oddBoxes = subkey.oddBoxes << 8 | (bits >> (shift + 6) & 63);
            subkey.evenBoxes = subkey.evenBoxes << 8 | (bits >> shift & 63);
        }
    }
}

uint64_t DesBlock(uint64_t block, std::span<const DesSchedule> schedules) {
    auto left = static_cast<uint32_t>(block >> 32);
    auto right = static_cast<uint32_t>(block);

    // The initial permutation. Between two schedules it and its inverse cancel out.
    ExchangeBits(left, right, 4, 0x0F0F0F0F);
    ExchangeBits(left, right, 16, 0x0000FFFF);
    ExchangeBits(right, left, 2, 0x33333333);
    ExchangeBits(right, left, 8, 0x00FF00FF);
    ExchangeBits(left, right, 1, 0x55555555);
    left = std::rotl(left, 1);
    right = std::rotl(right, 1);

    for (const DesSchedule& schedule : schedules) {
        // Two rounds per pass let the halves trade roles without being exchanged, which needs an
        // even number of rounds.
        for (size_t round = 0; round < schedule.size(); round += 2) {
            left ^= RoundFunction(right, schedule[round]);
            right ^= RoundFunction(left, schedule[round + 1]);
        }
        // The rounds leave the halves in the order opposite to that of the standard's output. The
        // exchange must follow each schedule, as the next one starts from a finished block.
        std::swap(left, right);
    }

    // Undoes the rotation first and then the exchanges in reverse order, as each is its own
    // inverse. With no schedules the block therefore comes back unchanged.
    left = std::rotr(left, 1);
    right = std::rotr(right, 1);
    ExchangeBits(left, right, 1, 0x55555555);
    ExchangeBits(right, left, 8, 0x00FF00FF);
    ExchangeBits(right, left, 2, 0x33333333);
    ExchangeBits(left, right, 16, 0x0000FFFF);
    ExchangeBits(left, right, 4, 0x0F0F0F0F);
    return uint64_t{left} << 32 | right;
}

}  // namespace fx::crypto

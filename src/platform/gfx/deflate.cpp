#include "deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace pm::gfx {
namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kWindow = 32768;
constexpr std::uint64_t kAdlerBase = 65521;

using Code = RowDeflater::Code;

constexpr std::uint32_t Reversed(std::uint32_t code, int count) {
    std::uint32_t out = 0;
    for (int i = 0; i < count; ++i) out |= ((code >> i) & 1u) << (count - 1 - i);
    return out;
}

// The fixed literal/length code of `symbol` (0..287).
constexpr Code FixedLiteral(int symbol) {
    if (symbol < 144) return {Reversed(0x30 + symbol, 8), 8};
    if (symbol < 256) return {Reversed(0x190 + symbol - 144, 9), 9};
    if (symbol < 280) return {Reversed(symbol - 256, 7), 7};
    return {Reversed(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};

constexpr std::array<Code, 256> LiteralCodes() {
    std::array<Code, 256> codes{};
    for (int byte = 0; byte < 256; ++byte) codes[byte] = FixedLiteral(byte);
    return codes;
}
constexpr std::array<Code, 256> kLiteralCodes = LiteralCodes();

// The length code with its extra bits, for every match length.
constexpr std::array<Code, kMaxMatch + 1> LengthCodes() {
    std::array<Code, kMaxMatch + 1> codes{};
    for (int length = kMinMatch; length <= kMaxMatch; ++length) {
        int i = 28;
        while (kLengthBase[i] > length) --i;
        const Code symbol = FixedLiteral(257 + i);
        codes[length] = {symbol.bits | static_cast<std::uint32_t>(length - kLengthBase[i]) << symbol.count,
                         symbol.count + kLengthExtra[i]};
    }
    return codes;
}
constexpr std::array<Code, kMaxMatch + 1> kLengthCodes = LengthCodes();

// The distance code with its extra bits (five-bit codes, 1..32768).
Code DistanceCode(std::size_t distance) {
    int i = 29;
    while (static_cast<std::size_t>(kDistanceBase[i]) > distance) --i;
    const int extra = i < 4 ? 0 : i / 2 - 1;
    return {Reversed(static_cast<std::uint32_t>(i), 5) |
                static_cast<std::uint32_t>(distance - static_cast<std::size_t>(kDistanceBase[i])) << 5,
            5 + extra};
}

// How many bytes from `here` equal those from `there`, at most `limit`:
// eight at a time while they last.
int MatchLength(const std::uint8_t* here, const std::uint8_t* there, std::size_t limit) {
    std::size_t n = 0;
    while (n + 8 <= limit) {
        std::uint64_t a, b;
        std::memcpy(&a, here + n, 8);
        std::memcpy(&b, there + n, 8);
        if (a != b) return static_cast<int>(n + static_cast<std::size_t>(std::countr_zero(a ^ b) / 8));
        n += 8;
    }
    while (n < limit && here[n] == there[n]) ++n;
    return static_cast<int>(n);
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// Eight tables for eight bytes a step: table k holds a byte's CRC followed
// by k zero bytes, so one step folds eight bytes with eight lookups.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;
constexpr CrcTables MakeCrcTables() {
    CrcTables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t n = 0; n < 256; ++n) t[k][n] = t[0][t[k - 1][n] & 0xFF] ^ (t[k - 1][n] >> 8);
    return t;
}
constexpr CrcTables kCrcTables = MakeCrcTables();

}  // namespace

RowDeflater::RowDeflater(int pixelBytes, int rowBytes)
    : rowBytes_(static_cast<std::size_t>(rowBytes)), pixelBytes_(static_cast<std::size_t>(pixelBytes)) {
    // Beyond the window the row above is out of reach: runs only.
    if (rowBytes_ <= kWindow) rowCode_ = DistanceCode(rowBytes_);
    pixelCode_ = DistanceCode(pixelBytes_);
    out_ = "\x78\x01";  // deflate, 32 KiB window, no dictionary
    Put({0b011, 3});    // the last block, fixed codes
}

// Bits leave four bytes at a time: no code is longer than 18 bits, so 31
// pending and one more code never pass the 64 held.
void RowDeflater::Put(Code code) {
    pending_ |= static_cast<std::uint64_t>(code.bits) << pendingCount_;
    pendingCount_ += code.count;
    if (pendingCount_ < 32) return;
    const char bytes[4] = {static_cast<char>(pending_), static_cast<char>(pending_ >> 8),
                           static_cast<char>(pending_ >> 16), static_cast<char>(pending_ >> 24)};
    out_.append(bytes, 4);
    pending_ >>= 32;
    pendingCount_ -= 32;
}

// A row adds its byte sum to a, and to b a once for every byte before it
// plus the running sums within the row.
void RowDeflater::AddToAdler() {
    adlerB_ = (adlerB_ + (rowBytes_ % kAdlerBase) * adlerA_ + lastWeighted_) % kAdlerBase;
    adlerA_ = (adlerA_ + lastSum_) % kAdlerBase;
}

// The row's own Adler-32 sums: from its bytes, or, below another row, as
// that row's sums changed by the bytes that differ from it, which a row much
// like the one above finds eight bytes at a time.  The sums hold any row's:
// a row would need hundreds of megabytes to reach 2^63.
void RowDeflater::SumRow(const std::uint8_t* row, const std::uint8_t* above) {
    std::int64_t sum = 0,
                 weighted = 0;  // of the changes, and of each times how many bytes from it to the end
    const auto change = [&](std::size_t i) {
        const std::int64_t by = above ? row[i] - above[i] : row[i];
        sum += by;
        weighted += by * static_cast<std::int64_t>(rowBytes_ - i);
    };
    std::size_t i = 0;
    for (; above && i + 8 <= rowBytes_; i += 8) {
        std::uint64_t here, there;
        std::memcpy(&here, row + i, 8);
        std::memcpy(&there, above + i, 8);
        if (here == there) continue;
        for (std::size_t k = i; k < i + 8; ++k) change(k);
    }
    for (; i < rowBytes_; ++i) change(i);
    const auto add = [](std::uint64_t base, std::int64_t by) {
        const std::int64_t total =
            (static_cast<std::int64_t>(base) + by) % static_cast<std::int64_t>(kAdlerBase);
        return static_cast<std::uint64_t>(total < 0 ? total + static_cast<std::int64_t>(kAdlerBase) : total);
    };
    lastSum_ = add(above ? lastSum_ : 0, sum);
    lastWeighted_ = add(above ? lastWeighted_ : 0, weighted);
}

void RowDeflater::Add(const std::uint8_t* row, const std::uint8_t* above) {
    const bool reachesAbove = above && rowCode_.count > 0;
    const bool repeated = above && std::memcmp(row, above, rowBytes_) == 0;
    if (!repeated) SumRow(row, above);
    AddToAdler();

    // Matches end with their row, so a row equal to the one above costs a
    // few codes whatever came before it.
    for (std::size_t at = 0; at < rowBytes_;) {
        const std::size_t limit = std::min<std::size_t>(rowBytes_ - at, kMaxMatch);
        int up = 0;
        if (reachesAbove) up = repeated ? static_cast<int>(limit) : MatchLength(row + at, above + at, limit);
        const int run = at >= pixelBytes_ && up < static_cast<int>(limit)
                            ? MatchLength(row + at, row + at - pixelBytes_, limit)
                            : 0;
        const int length = std::max(up, run);
        if (length < kMinMatch) {
            Put(kLiteralCodes[row[at]]);
            ++at;
            continue;
        }
        Put(kLengthCodes[length]);
        Put(up >= run ? rowCode_ : pixelCode_);
        at += static_cast<std::size_t>(length);
    }
}

std::string RowDeflater::Finish() {
    Put(FixedLiteral(256));
    for (; pendingCount_ > 0; pendingCount_ -= 8, pending_ >>= 8)
        out_.push_back(static_cast<char>(pending_ & 0xFF));
    pending_ = 0;
    pendingCount_ = 0;
    PutBigEndian(out_, static_cast<std::uint32_t>(adlerB_ << 16 | adlerA_));
    return std::move(out_);
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    crc = ~crc;
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    if constexpr (std::endian::native == std::endian::little) {
        for (; left >= 8; p += 8, left -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            word ^= crc;
            const auto at = [&](int k) { return static_cast<std::size_t>((word >> (8 * k)) & 0xFF); };
            crc = kCrcTables[7][at(0)] ^ kCrcTables[6][at(1)] ^ kCrcTables[5][at(2)] ^ kCrcTables[4][at(3)] ^
                  kCrcTables[3][at(4)] ^ kCrcTables[2][at(5)] ^ kCrcTables[1][at(6)] ^ kCrcTables[0][at(7)];
        }
    }
    for (; left > 0; ++p, --left) crc = kCrcTables[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

}  // namespace pm::gfx

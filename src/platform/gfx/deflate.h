// A zlib stream for screen pictures, made without zlib.  A desktop is flat
// colour and rows repeated from the row above, so two kinds of match find
// nearly all of it: a run of one pixel repeated (distance: one pixel) and a
// stretch equal to the row above (distance: one row).  Coded with deflate's
// fixed codes in one block, it costs a few operations a byte, where a
// general compressor searches hash chains for matches a desktop never has.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace pm::gfx {

// Codes rows of `rowBytes` bytes, whose pixels are `pixelBytes` bytes each,
// into a zlib stream (RFC 1950), one row at a time so that a picture never
// needs to be held whole.  Any bytes round-trip; only the size depends on
// how much they repeat.
class RowDeflater {
public:
    // A code ready for the bit stream: deflate sends Huffman codes from
    // their top bit, so they are held reversed, extra bits above them.
    struct Code {
        std::uint32_t bits = 0;
        int count = 0;
    };

    RowDeflater(int pixelBytes, int rowBytes);
    // The next row; `above` holds the row added before it (nullptr for the
    // first row).
    void Add(const std::uint8_t* row, const std::uint8_t* above);
    // The whole stream, once every row is in.
    std::string Finish();

private:
    void Put(Code code);

    std::size_t rowBytes_, pixelBytes_;
    Code rowCode_, pixelCode_;
    std::string out_;
    std::uint64_t pending_ = 0;  // bits not yet in out_
    int pendingCount_ = 0;
    // Adler-32 of the rows, and what the last row added to it, which a row
    // equal to it adds again without a look at its bytes.
    std::uint64_t adlerA_ = 1, adlerB_ = 0;
    std::uint64_t lastSum_ = 0, lastWeighted_ = 0;
    void SumRow(const std::uint8_t* row, const std::uint8_t* above);
    void AddToAdler();
};

// The CRC of a PNG chunk (ISO 3309), continued from `crc` (0 to start).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

}  // namespace pm::gfx

// A compiled resource and the little-endian writer that builds its bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct Resource {
    std::uint16_t type;
    std::uint16_t id;
    std::vector<std::uint8_t> bytes;
};

class Bytes {
public:
    void U16(std::uint32_t v) {
        out_.push_back(static_cast<std::uint8_t>(v));
        out_.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    // A string as the formats keep it: 16-bit length, then the bytes.
    void Text(const std::string& s) {
        U16(static_cast<std::uint32_t>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void Raw(const std::vector<std::uint8_t>& b) { out_.insert(out_.end(), b.begin(), b.end()); }
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

}  // namespace rc

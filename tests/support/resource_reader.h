// Reads the compiled layouts back, so the tests compare what the stand-in
// will see with what the program's design asks for.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace apptest {

// Walks forward over bytes it does not own, which must outlive it. Each read checks the remaining
// length through Need before touching the data, and throws rather than pass the end.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    std::uint16_t U16() {
        Need(2);
        std::uint16_t v = static_cast<std::uint16_t>(data_[at_] | data_[at_ + 1] << 8);
        at_ += 2;
        return v;
    }
    std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
    // The low half is read in a statement of its own, since the operands of | have no fixed order
    // of evaluation.
    std::uint32_t U32() {
        std::uint32_t lo = U16();
        return lo | static_cast<std::uint32_t>(U16()) << 16;
    }
    // The 16-bit count in front sets the length in bytes, so the text needs no terminator.
    std::string Text() {
        std::uint16_t n = U16();
        Need(n);
        std::string s(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return s;
    }
    std::uint8_t Byte() {
        Need(1);
        return data_[at_++];
    }
    bool AtEnd() const { return at_ == size_; }

private:
    void Need(std::size_t n) const {
        if (at_ + n > size_) throw std::runtime_error("resource ends early");
    }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct MenuItem {
    std::uint16_t style, attribute;
    std::int16_t id;
    std::string text;
    std::vector<MenuItem> submenu;
};

inline std::vector<MenuItem> ReadMenu(Reader& r) {
    std::vector<MenuItem> items(r.U16());
    for (auto& item : items) {
        item.style = r.U16();
        item.attribute = r.U16();
        item.id = r.S16();
        item.text = r.Text();
        // A submenu follows its item at once, with its own count; left unread, its bytes would be
        // taken for the next item.
        if (item.style & 0x0010) item.submenu = ReadMenu(r);
    }
    return items;
}

struct Window {
    std::string className, text;
    std::uint32_t style;
    std::int16_t id, x, y, cx, cy;
    std::uint32_t createFlags;
    std::uint16_t codePage;
    std::vector<Window> children;
};

inline Window ReadWindow(Reader& r) {
    Window w;
    w.className = r.Text();
    w.text = r.Text();
    w.style = r.U32();
    w.id = r.S16();
    w.x = r.S16();
    w.y = r.S16();
    w.cx = r.S16();
    w.cy = r.S16();
    w.createFlags = r.U32();
    w.codePage = r.U16();
    w.children.resize(r.U16());
    // Children follow in the same layout, each with all its own descendants before its next
    // sibling.
    for (auto& c : w.children) c = ReadWindow(r);
    return w;
}

}  // namespace apptest

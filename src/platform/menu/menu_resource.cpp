/*
 * Turns the bytes of a menu resource into a tree of ItemSpec records without creating windows.
 * ParseLevel calls itself for each item with MIS_SUBMENU, whose nested menu follows directly after
 * its text. All levels share one Reader, so the position only runs forward. A failure at any level
 * ends the whole parse with `error` set, and top-level items finished before it stay in the list.
 */
#include "menu_resource.h"

namespace pm::menu {

namespace {

// Deeper than any real menu; keeps a hostile resource from exhausting the stack.
constexpr int kMaxDepth = 8;

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The low byte comes first: 0x34 0x12 reads as 0x1234.
    bool U16(USHORT* value) {
        if (size_ - pos_ < 2) return false;
        *value = static_cast<USHORT>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool Bytes(std::size_t n, std::string* out) {
        // Comparing with what is left, rather than adding n to pos_, cannot overflow, as pos_
        // never passes size_.
        if (size_ - pos_ < n) return false;
        out->assign(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return true;
    }
    std::size_t Pos() const { return pos_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

bool ParseLevel(Reader& in, int depth, std::vector<ItemSpec>* items, std::string* error) {
    // The top level is depth 0, so nine levels in all are accepted.
    if (depth > kMaxDepth) {
        *error = "submenus nested more than " + std::to_string(kMaxDepth) + " deep";
        return false;
    }
    USHORT count = 0;
    if (!in.U16(&count)) {
        *error = "item count missing at byte " + std::to_string(in.Pos());
        return false;
    }
    for (USHORT i = 0; i < count; ++i) {
        ItemSpec spec;
        USHORT id = 0, length = 0;
        std::size_t at = in.Pos();
        if (!in.U16(&spec.item.style) || !in.U16(&spec.item.attribute) || !in.U16(&id) || !in.U16(&length) ||
            !in.Bytes(length, &spec.item.text)) {
            *error = "item truncated at byte " + std::to_string(at);
            return false;
        }
        spec.item.id = id;
        if ((spec.item.style & MIS_SUBMENU) && !ParseLevel(in, depth + 1, &spec.children, error))
            return false;
        items->push_back(std::move(spec));
    }
    return true;
}

}  // namespace

bool ParseMenu(const std::uint8_t* data, std::size_t size, std::vector<ItemSpec>* items, std::string* error) {
    Reader in(data, size);
    items->clear();
    return ParseLevel(in, 0, items, error);
}

}  // namespace pm::menu

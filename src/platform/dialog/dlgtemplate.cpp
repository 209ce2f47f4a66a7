/*
 * Turns the bytes of a dialog resource into a tree of WindowTemplate. ParseDialogTemplate puts a
 * Reader on the bytes, and ReadWindow takes one window's fields in stored order, then calls itself
 * for each child. A short read marks the Reader as failed for good, so the fields can be read
 * without a test after each.
 */
#include "dlgtemplate.h"

namespace pm::dialog {
namespace {

// Templates nest a frame and its controls; anything deeper is not a dialog.
constexpr int kMaxDepth = 8;

class Reader {
public:
    Reader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    bool Ok() const { return ok_; }

    ULONG Number(int bytes) {
        // Compares with what is left instead of adding to pos_, so the sum cannot overflow; pos_
        // never passes size_.
        if (!ok_ || size_ - pos_ < static_cast<std::size_t>(bytes)) {
            ok_ = false;
            return 0;
        }
        ULONG v = 0;
        // Low byte first: the bytes 34 12 give 0x1234.
        for (int i = 0; i < bytes; ++i) v |= static_cast<ULONG>(data_[pos_ + i]) << (8 * i);
        pos_ += bytes;
        return v;
    }
    std::string String() {
        std::size_t n = Number(2);
        if (!ok_ || size_ - pos_ < n) {
            ok_ = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

bool ReadWindow(Reader& in, WindowTemplate& w, int depth) {
    // The outer window has depth 0, so depth 8 is still read and depth 9 fails the whole parse.
    if (depth > kMaxDepth) return false;
    w.className = in.String();
    w.text = in.String();
    w.style = in.Number(4);
    w.id = static_cast<SHORT>(in.Number(2));
    w.x = static_cast<SHORT>(in.Number(2));
    w.y = static_cast<SHORT>(in.Number(2));
    w.cx = static_cast<SHORT>(in.Number(2));
    w.cy = static_cast<SHORT>(in.Number(2));
    w.createFlags = in.Number(4);
    w.codePage = static_cast<USHORT>(in.Number(2));
    ULONG count = in.Number(2);
    for (ULONG i = 0; i < count && in.Ok(); ++i) {
        WindowTemplate child;
        if (!ReadWindow(in, child, depth + 1)) return false;
        w.children.push_back(std::move(child));
    }
    return in.Ok();
}

}  // namespace

std::optional<WindowTemplate> ParseDialogTemplate(const unsigned char* data, std::size_t size) {
    if (!data) return std::nullopt;
    Reader in(data, size);
    WindowTemplate dialog;
    if (!ReadWindow(in, dialog, 0)) return std::nullopt;
    return dialog;
}

}  // namespace pm::dialog

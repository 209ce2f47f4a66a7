/*
 * Decodes a binary accelerator table and finds the entry that a key message fits. Parsing turns a
 * 4-byte header and 6-byte records into ACCEL entries; matching unpacks the two message parameters
 * and tries the entries in stored order, so an earlier entry wins over a later one. No state is
 * kept between calls.
 */
#include "accel_table.h"

namespace pm::menu {

namespace {

// Low byte first, read bytewise so that p needs no alignment: 0x34 0x12 gives 0x1234.
USHORT U16(const std::uint8_t* p) { return static_cast<USHORT>(p[0] | (p[1] << 8)); }

USHORT Fold(USHORT c) { return (c >= 'A' && c <= 'Z') ? static_cast<USHORT>(c - 'A' + 'a') : c; }

constexpr USHORT kModifiers = AF_SHIFT | AF_CONTROL | AF_ALT;
static_assert(AF_SHIFT == KC_SHIFT && AF_CONTROL == KC_CTRL && AF_ALT == KC_ALT,
              "modifier bits are compared directly");

bool Matches(const ACCEL& a, USHORT flags, USHORT ch, USHORT vk, UCHAR scan) {
    if ((a.fs & kModifiers) != (flags & kModifiers)) return false;
    if (a.fs & AF_LONEKEY) return (flags & KC_LONEKEY) && vk == a.key;
    // Placed after the lone-key case, so that a release can still match an AF_LONEKEY entry.
    if (flags & KC_KEYUP) return false;
    if (a.fs & AF_VIRTUALKEY) return (flags & KC_VIRTUALKEY) && vk == a.key;
    if (a.fs & AF_SCANCODE) return (flags & KC_SCANCODE) && scan == a.key;
    // A keyboard may report Ctrl+letter as the control code of the letter.
    if ((flags & KC_CTRL) && ch >= 1 && ch <= 26) ch = static_cast<USHORT>(ch + 'a' - 1);
    return ch != 0 && Fold(ch) == Fold(a.key);
}

}  // namespace

bool ParseAccelTable(const std::uint8_t* data, std::size_t size, AccelTable* table, std::string* error) {
    if (size < 4) {
        *error = "header truncated";
        return false;
    }
    USHORT count = U16(data);
    table->codePage = U16(data + 2);
    // Three entries need 18 bytes after the header, 22 in all; surplus bytes are ignored.
    if (size - 4 < static_cast<std::size_t>(count) * 6) {
        *error = std::to_string(count) + " entries announced, room for " + std::to_string((size - 4) / 6);
        return false;
    }
    table->entries.clear();
    for (USHORT i = 0; i < count; ++i) {
        const std::uint8_t* p = data + 4 + 6 * i;
        table->entries.push_back(ACCEL{U16(p), U16(p + 2), U16(p + 4)});
    }
    return true;
}

const ACCEL* MatchAccel(const AccelTable& table, MPARAM mp1, MPARAM mp2) {
    USHORT flags = SHORT1FROMMP(mp1);
    UCHAR scan = CHAR4FROMMP(mp1);
    USHORT ch = SHORT1FROMMP(mp2);
    USHORT vk = SHORT2FROMMP(mp2);
    for (const ACCEL& a : table.entries)
        if (Matches(a, flags, ch, vk, scan)) return &a;
    return nullptr;
}

}  // namespace pm::menu

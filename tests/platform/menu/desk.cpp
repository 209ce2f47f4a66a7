/*
 * Provides what the menu tests share: an owner window that records its messages, encoders that
 * turn menu and accelerator lists into resource bytes, and a sample menu with matching
 * accelerators. A test encodes a list, registers the bytes with Bind() and can then load them by
 * type and id. CreateOwner() also installs the hook that runs on WM_INITMENU; there is one hook
 * for all owners, so the latest call decides.
 */
#include "desk.h"
#include <gtest/gtest.h>
#include <deque>
#include "resources/resources.h"

namespace menutest {

namespace {

InitMenuHook initMenuHook = nullptr;

// The owner records through the shared recorder; these answer for it.
void RegisterOwnerClass() {
    support::RegisterRecordingClass("MenuTestOwner");
    support::React([](HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) -> std::optional<MRESULT> {
        if (msg == WM_INITMENU && initMenuHook) initMenuHook(hwnd, SHORT1FROMMP(mp1), HWNDFROMMP(mp2));
        // This nullptr is a real answer of zero, unlike the nullopt below, which gives no answer.
        if (msg == WM_CLOSE) return nullptr;  // a stray close must not end the test's queue
        return std::nullopt;
    });
}

// Low byte first: 850, or 0x0352, is stored as 52 03.
void Put(std::vector<std::uint8_t>& out, USHORT v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutMenu(std::vector<std::uint8_t>& out, const std::vector<MenuSpec>& items) {
    Put(out, static_cast<USHORT>(items.size()));
    for (const MenuSpec& m : items) {
        Put(out, m.style);
        Put(out, m.attribute);
        Put(out, m.id);
        // The text has no terminator, so its length goes first.
        Put(out, static_cast<USHORT>(m.text.size()));
        out.insert(out.end(), m.text.begin(), m.text.end());
        // The flag decides, not the list: a flagged item with no entries still writes a count of
        // 0, and a list without the flag is dropped. The submenu follows its item directly.
        if (m.style & MIS_SUBMENU) PutMenu(out, m.submenu);
    }
}

}  // namespace

std::vector<std::pair<SHORT, USHORT>> ScrollReports(HWND owner, USHORT id, USHORT message) {
    std::vector<std::pair<SHORT, USHORT>> out;
    for (const support::Seen& r : support::Recorded().Only({message})) {
        EXPECT_EQ(r.hwnd, owner);
        EXPECT_EQ(r.mp1, id);
        EXPECT_FALSE(r.posted);
        // The low half is signed, so 0xFFFF comes out as -1; the high half is kept unsigned.
        out.emplace_back(static_cast<SHORT>(r.mp2 & 0xFFFF), static_cast<USHORT>(r.mp2 >> 16));
    }
    return out;
}

HWND CreateOwner(InitMenuHook onInitMenu) {
    // The static initialiser registers the class once per process, however many owners are made.
    static const bool registered = (RegisterOwnerClass(), true);
    (void)registered;
    // Set before the window exists, so messages sent during its creation already meet the new
    // hook.
    initMenuHook = onInitMenu;
    HWND owner = WinCreateWindow(HWND_DESKTOP, "MenuTestOwner", "owner", WS_VISIBLE, 40, 40, 400, 300, 0,
                                 HWND_TOP, 1, nullptr, nullptr);
    WinSetActiveWindow(HWND_DESKTOP, owner);
    WinSetFocus(HWND_DESKTOP, owner);
    return owner;
}

void DisableSave(HWND, USHORT submenuId, HWND submenu) {
    // Mask and value are both MIA_DISABLED, so only that bit of Save, item 259, is set.
    if (submenuId == 256)
        WinSendMsg(submenu, MM_SETITEMATTR, MPFROM2SHORT(259, FALSE),
                   MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
}

std::vector<std::uint8_t> MenuBytes(const std::vector<MenuSpec>& items) {
    std::vector<std::uint8_t> out;
    PutMenu(out, items);
    return out;
}

std::vector<std::uint8_t> AccelBytes(const std::vector<ACCEL>& entries) {
    std::vector<std::uint8_t> out;
    Put(out, static_cast<USHORT>(entries.size()));
    Put(out, 850);
    for (const ACCEL& a : entries) {
        Put(out, a.fs);
        Put(out, a.key);
        Put(out, a.cmd);
    }
    return out;
}

void Bind(USHORT type, USHORT id, std::vector<std::uint8_t> bytes) {
    // Registered tables must outlive the run: keep every one.
    static std::deque<std::vector<std::uint8_t>> blocks;
    // A deque does not move its elements when it grows at the end, so the addresses given to
    // Register() stay valid; a vector's could change.
    static std::deque<pm::resources::Entry> entries;
    blocks.push_back(std::move(bytes));
    entries.push_back({type, id, blocks.back().data(), blocks.back().size()});
    pm::resources::Register(&entries.back(), 1);
}

// Items 257 to 261 and SC_CLOSE are the commands of ProgramAccels(), so keys and items must be
// changed together.
std::vector<MenuSpec> ProgramMenu() {
    const USHORT text = MIS_TEXT;
    const USHORT sep = MIS_SEPARATOR;
    const USHORT none = 0xFFFF;
    return {
        {text | MIS_SUBMENU,
         0,
         256,
         "~Preference",
         {{text, 0, 257, "~Restore...\tCtrl+R", {}},
          {text, 0, 258, "~Undo Restore\tAlt+Bksp", {}},
          {text, 0, 259, "~Save\tCtrl+S", {}},
          {text, 0, 260, "Save ~As...\tCtrl+A", {}},
          {text, 0, 261, "~Delete...\tCtrl+D", {}},
          {sep, MIA_DISABLED, none, "", {}},
          {text | MIS_SYSCOMMAND, 0, SC_CLOSE, "E~xit\tF3", {}}}},
        {text | MIS_SUBMENU,
         0,
         512,
         "~Help",
         {{text | MIS_HELP, 0, 513, "Varnek ~Help...", {}},
          {sep, MIA_DISABLED, none, "", {}},
          {text, 0, 514, "~About Varnek...", {}}}},
    };
}

std::vector<ACCEL> ProgramAccels() {
    return {
        {AF_CHAR | AF_CONTROL, 'r', 257}, {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, 258},
        {AF_CHAR | AF_CONTROL, 's', 259}, {AF_CHAR | AF_CONTROL, 'a', 260},
        {AF_CHAR | AF_CONTROL, 'd', 261}, {AF_VIRTUALKEY | AF_SYSCOMMAND, VK_F3, SC_CLOSE},
    };
}

// The character goes in the low half of mp2 and the virtual key in the high half, so each helper
// leaves the other half zero.
Key Char(unsigned char ch, USHORT kc) { return {MPFROMSH2CH(KC_CHAR | kc, 1, 0), MPFROM2SHORT(ch, 0)}; }

Key Virtual(USHORT vk, USHORT kc) { return {MPFROMSH2CH(KC_VIRTUALKEY | kc, 1, 0), MPFROM2SHORT(0, vk)}; }

}  // namespace menutest

#include "desk.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include "resources/resources.h"

namespace menutest {

namespace {

struct Desk {
    std::string dir;
    HAB hab = 0;
    HMQ hmq = 0;

    Desk() {
        char pattern[] = "/tmp/menu-tests-XXXXXX";
        dir = mkdtemp(pattern);
        std::ofstream(dir + "/script") << "# nothing: the tests drive the desktop themselves\n";
        setenv("PM_DISPLAY", "headless", 1);
        setenv("PM_SCREEN", "640x480", 1);
        setenv("PM_SCRIPT", (dir + "/script").c_str(), 1);
        setenv("PM_SESSION", (dir + "/session").c_str(), 1);
        setenv("USER_INI", (dir + "/os2.ini").c_str(), 1);
        unsetenv("PM_TRACE");
        unsetenv("PM_FAIL");
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
    }
    ~Desk() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

Desk& TheDesk() {
    static Desk desk;
    return desk;
}

std::vector<Received> log;
bool dispatching = false;
InitMenuHook initMenuHook = nullptr;

MRESULT EXPENTRY OwnerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT)
        log.push_back({hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2), dispatching});
    if (msg == WM_INITMENU && initMenuHook) initMenuHook(hwnd, SHORT1FROMMP(mp1), HWNDFROMMP(mp2));
    if (msg == WM_CLOSE) return 0;  // a stray close must not end the test's queue
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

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
        Put(out, static_cast<USHORT>(m.text.size()));
        out.insert(out.end(), m.text.begin(), m.text.end());
        if (m.style & MIS_SUBMENU) PutMenu(out, m.submenu);
    }
}

}  // namespace

HAB Hab() { return TheDesk().hab; }
HMQ Hmq() { return TheDesk().hmq; }

std::vector<Received>& Log() { return log; }

std::vector<Received> LogOf(USHORT msg) {
    std::vector<Received> out;
    for (const Received& r : log)
        if (r.msg == msg) out.push_back(r);
    return out;
}

void ClearLog() { log.clear(); }

std::vector<std::pair<SHORT, USHORT>> ScrollReports(HWND owner, USHORT id, USHORT message) {
    std::vector<std::pair<SHORT, USHORT>> out;
    for (const Received& r : LogOf(message)) {
        EXPECT_EQ(r.hwnd, owner);
        EXPECT_EQ(r.mp1, id);
        EXPECT_FALSE(r.posted);
        out.emplace_back(static_cast<SHORT>(r.mp2 & 0xFFFF), static_cast<USHORT>(r.mp2 >> 16));
    }
    return out;
}

void Pump() {
    QMSG q{};
    while (WinPeekMsg(Hab(), &q, 0, 0, 0, PM_REMOVE)) {
        dispatching = true;
        WinDispatchMsg(Hab(), &q);
        dispatching = false;
    }
}

HWND CreateOwner(InitMenuHook onInitMenu) {
    static bool registered = WinRegisterClass(Hab(), "MenuTestOwner", OwnerProc, 0, 0);
    (void)registered;
    initMenuHook = onInitMenu;
    HWND owner = WinCreateWindow(HWND_DESKTOP, "MenuTestOwner", "owner", WS_VISIBLE, 40, 40, 400,
                                 300, 0, HWND_TOP, 1, nullptr, nullptr);
    WinSetActiveWindow(HWND_DESKTOP, owner);
    WinSetFocus(HWND_DESKTOP, owner);
    return owner;
}

void DisableSave(HWND, USHORT submenuId, HWND submenu) {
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
    static std::deque<pm::resources::Entry> entries;
    blocks.push_back(std::move(bytes));
    entries.push_back({type, id, blocks.back().data(), blocks.back().size()});
    pm::resources::Register(&entries.back(), 1);
}

std::vector<MenuSpec> ProgramMenu() {
    const USHORT text = MIS_TEXT;
    const USHORT sep = MIS_SEPARATOR;
    const USHORT none = 0xFFFF;
    return {
        {text | MIS_SUBMENU, 0, 256, "~Preference",
         {{text, 0, 257, "~Restore...\tCtrl+R", {}},
          {text, 0, 258, "~Undo Restore\tAlt+Bksp", {}},
          {text, 0, 259, "~Save\tCtrl+S", {}},
          {text, 0, 260, "Save ~As...\tCtrl+A", {}},
          {text, 0, 261, "~Delete...\tCtrl+D", {}},
          {sep, MIA_DISABLED, none, "", {}},
          {text | MIS_SYSCOMMAND, 0, SC_CLOSE, "E~xit\tF3", {}}}},
        {text | MIS_SUBMENU, 0, 512, "~Help",
         {{text | MIS_HELP, 0, 513, "Varnek ~Help...", {}},
          {sep, MIA_DISABLED, none, "", {}},
          {text, 0, 514, "~About Varnek...", {}}}},
    };
}

std::vector<ACCEL> ProgramAccels() {
    return {
        {AF_CHAR | AF_CONTROL, 'r', 257},     {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, 258},
        {AF_CHAR | AF_CONTROL, 's', 259},     {AF_CHAR | AF_CONTROL, 'a', 260},
        {AF_CHAR | AF_CONTROL, 'd', 261},     {AF_VIRTUALKEY | AF_SYSCOMMAND, VK_F3, SC_CLOSE},
    };
}

Key Char(unsigned char ch, USHORT kc) {
    return {MPFROMSH2CH(KC_CHAR | kc, 1, 0), MPFROM2SHORT(ch, 0)};
}

Key Virtual(USHORT vk, USHORT kc) {
    return {MPFROMSH2CH(KC_VIRTUALKEY | kc, 1, 0), MPFROM2SHORT(0, vk)};
}

}  // namespace menutest

/*
 * Prepares the shared desk for the frame tests and gives them short ways to make frames, look them
 * up and feed them input. The first call of Hab registers the resources and the recording client
 * classes, and later calls only return the stored anchor block. StdWindow goes through Hab, and
 * PlacedFrame through StdWindow, so frames made by either find their class and resources. A test
 * that calls the window functions directly has to call Hab first. The input helpers hand events to
 * the window system and then pump once, so the resulting messages have been worked off when they
 * return.
 */
#include "desktop.h"
#include <gtest/gtest.h>
#include "resources/resources.h"
#include "window/core.h"

namespace frametest {
namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// Appends a 16-bit value, low byte first: 850 is 0x0352 and becomes 0x52, 0x03. Higher bits are
// dropped.
void Word(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// One action bar item "~Work" (command 100), Ctrl+W for it, and a 32 x 32
// icon that is white with a black square.
void RegisterResources() {
    // This vector and the ones below are static because the table holds pointers into them, which
    // must stay valid after the function returns.
    static std::vector<std::uint8_t> menu = [] {
        std::vector<std::uint8_t> m;
        Word(m, 1);
        Word(m, MIS_TEXT);
        Word(m, 0);
        Word(m, 100);
        // The length of the text, which follows without a closing zero. It has to change together
        // with the string.
        Word(m, 5);
        for (char c : std::string("~Work")) m.push_back(static_cast<std::uint8_t>(c));
        return m;
    }();
    static std::vector<std::uint8_t> accel = [] {
        std::vector<std::uint8_t> a;
        Word(a, 1);
        Word(a, 850);
        Word(a, AF_CHAR | AF_CONTROL);
        Word(a, 'w');
        // The same command as the menu item, so Ctrl+W and "~Work" both lead to command 100.
        Word(a, 100);
        return a;
    }();
    static std::vector<std::uint8_t> icon = [] {
        std::vector<std::uint8_t> i = Bytes({32, 0, 32, 0, 16, 0, 16, 0});
        // 32 rows of 32 bits are 4 bytes a row, 128 bytes for each mask. In the second mask, bytes
        // 1 and 2 of rows 8 to 23 are black, a square of 16 x 16.
        i.insert(i.end(), 128, 0x00);       // AND: opaque
        for (int row = 0; row < 32; ++row)  // XOR: white but for a black middle
            for (int b = 0; b < 4; ++b)
                i.push_back((row >= 8 && row < 24 && (b == 1 || b == 2)) ? 0x00 : 0xFF);
        return i;
    }();
    static const pm::resources::Entry table[] = {
        {RT_MENU, kResources, menu.data(), menu.size()},
        {RT_ACCELTABLE, kResources, accel.data(), accel.size()},
        {RT_POINTER, kResources, icon.data(), icon.size()},
    };
    pm::resources::Register(table, std::size(table));
}

// The clients answer what a program's client would handle itself.
std::optional<MRESULT> AnswerAsClient(HWND, USHORT msg, MPARAM, MPARAM) {
    switch (msg) {
        case WM_COMMAND:
        case WM_CONTROL:
        case WM_CLOSE:
        case WM_INITMENU:
        case WM_MENUSELECT:
        case WM_MENUEND:
        case WM_HELP:
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_SYSCOLORCHANGE:
        case WM_CHAR: return Answer(msg);
        default:
            // Messages from WM_USER up are the program's own, so the client answers them all. For
            // the rest, nullopt says that there is no answer from here.
            if (msg >= WM_USER) return Answer(msg);
            return std::nullopt;
    }
}

}  // namespace

HAB Hab() {
    // A static local is initialised once, on the first call, so nothing is registered twice
    // however many tests call this.
    static const HAB hab = [] {
        RegisterResources();
        support::RegisterRecordingClass(kClient);
        support::RegisterRecordingClass(kMoveClient, CS_MOVENOTIFY);
        support::React(AnswerAsClient);
        return support::TheDesk().Hab();
    }();
    return hab;
}

// Puts the message number in the low half under a fixed mark: WM_USER + 3, 0x1003, gives
// 0x5A001003. A test can thus tell that a result came from the client, and for which message.
MRESULT Answer(USHORT msg) { return MRFROMLONG(0x5A000000u | msg); }

HWND StdWindow(ULONG flags, HWND* client, const char* clientClass, ULONG style) {
    Hab();
    return WinCreateStdWindow(HWND_DESKTOP, style, &flags, clientClass, "Frame", 0, 0, kResources, client);
}

HWND PlacedFrame(HWND* client, LONG x, LONG y, LONG cx, LONG cy, bool activate) {
    HWND frame = StdWindow(kPlacedFrameFlags, client);
    WinSetWindowPos(frame, HWND_TOP, x, y, cx, cy,
                    SWP_MOVE | SWP_SIZE | SWP_SHOW | (activate ? SWP_ACTIVATE : 0));
    return frame;
}

HWND IconOf(HWND frame) {
    // Icons are desktop windows owned by their frame, so this walks the desktop's children from
    // the top down and needs both the class and the owner to match.
    for (HWND w = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE); w; w = WinQueryWindow(w, QW_NEXT, FALSE)) {
        char cls[32] = {};
        WinQueryClassName(w, sizeof cls, cls);
        if (std::string(cls) == "PM_FRAMEICON" && WinQueryWindow(w, QW_OWNER, FALSE) == frame) return w;
    }
    return 0;
}

SWP PosOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return swp;
}

void Key(USHORT vk, UCHAR ch, bool ctrl, bool alt) {
    // Press and release are both delivered before the single pump below.
    for (auto kind : {pm::input::Kind::KeyDown, pm::input::Kind::KeyUp}) {
        pm::input::Event e;
        e.kind = kind;
        e.vk = vk;
        e.ch = ch;
        e.ctrl = ctrl;
        e.alt = alt;
        pm::win::HandleInput(e);
    }
    support::Pump();
}

void PointerTo(int x, int y) {
    pm::input::Event e;
    e.kind = pm::input::Kind::MouseMove;
    e.x = x;
    e.y = y;
    pm::win::HandleInput(e);
    support::Pump();
}

void Click(int x, int y) {
    for (auto kind : {pm::input::Kind::ButtonDown, pm::input::Kind::ButtonUp}) {
        pm::input::Event e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        pm::win::HandleInput(e);
    }
    support::Pump();
}

}  // namespace frametest

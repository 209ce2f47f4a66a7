// What the menu and scroll bar tests share on the shared desk: a recording
// owner window and resources built in the test.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "pm.h"
#include "support/desk.h"
#include "support/recorder.h"

namespace menutest {

// (position, command) of every `message` (WM_VSCROLL or WM_HSCROLL) that
// `owner` got from the scroll bar `id`: each must have been sent, not posted.
std::vector<std::pair<SHORT, USHORT>> ScrollReports(HWND owner, USHORT id, USHORT message);

// A top-level window of class "MenuTestOwner" that records what it gets;
// it plays the frame that owns menus and scroll bars.  `onInitMenu` runs
// on WM_INITMENU.
using InitMenuHook = void (*)(HWND owner, USHORT submenuId, HWND submenu);
HWND CreateOwner(InitMenuHook onInitMenu = nullptr);
// An InitMenuHook that disables Save (259) whenever the Preference menu opens.
void DisableSave(HWND owner, USHORT submenuId, HWND submenu);

// Resource bytes in the formats the stand-in reads.
struct MenuSpec {
    USHORT style;
    USHORT attribute;
    USHORT id;
    std::string text;
    std::vector<MenuSpec> submenu;
};
std::vector<std::uint8_t> MenuBytes(const std::vector<MenuSpec>& items);
std::vector<std::uint8_t> AccelBytes(const std::vector<ACCEL>& entries);
// Binds bytes as a resource of this process (kept for the whole run).
void Bind(USHORT type, USHORT id, std::vector<std::uint8_t> bytes);

// Varnek's menu and accelerator table, as its resources describe them.
std::vector<MenuSpec> ProgramMenu();
std::vector<ACCEL> ProgramAccels();

// WM_CHAR parameters of a key press (or release).
struct Key {
    MPARAM mp1, mp2;
};
Key Char(unsigned char ch, USHORT kc = 0);
Key Virtual(USHORT vk, USHORT kc = 0);

}  // namespace menutest

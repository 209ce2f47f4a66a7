// The keys a frame answers itself: F10, a lone Alt and Alt with a letter go
// to the action bar (the system menu when there is none for F10 and Alt),
// Alt+Space opens the system menu.
#include "frame.h"

namespace pm::frame {
namespace {

bool IsLetter(USHORT ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

}  // namespace

bool FrameKey(HWND frame, MPARAM mp1, MPARAM mp2, MRESULT* result) {
    const USHORT flags = SHORT1FROMMP(mp1);
    const USHORT ch = SHORT1FROMMP(mp2), vk = SHORT2FROMMP(mp2);
    const bool up = flags & KC_KEYUP;
    const bool virtualKey = flags & KC_VIRTUALKEY;
    HWND menu = win::ChildFromId(frame, FID_MENU);
    HWND sys = win::ChildFromId(frame, FID_SYSMENU);

    const bool f10 = virtualKey && vk == VK_F10 && !up && !(flags & (KC_SHIFT | KC_CTRL | KC_ALT));
    const bool loneAlt = up && (flags & KC_LONEKEY) && vk == VK_ALT;
    if (f10 || loneAlt) {
        HWND target = menu ? menu : sys;
        if (!target) return false;
        *result = WinSendMsg(target, WM_CHAR, mp1, mp2);
        return true;
    }
    if (!(flags & KC_ALT) || up) return false;
    const bool space = ((flags & KC_CHAR) && ch == ' ') || (virtualKey && vk == VK_SPACE);
    if (space) {
        if (!sys) return false;
        *result = WinSendMsg(sys, MM_STARTMENUMODE, MPFROMSHORT(TRUE), MPFROMSHORT(FALSE));
        return true;
    }
    if (IsLetter(ch) && menu && !(flags & KC_CTRL)) {
        *result = WinSendMsg(menu, WM_CHAR, mp1, mp2);
        return true;
    }
    return false;
}

}  // namespace pm::frame

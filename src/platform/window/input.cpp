// Keyboard and mouse input turned into PM messages, and the translation
// of keys as the queue hands them out.
#include <cstdlib>
#include "core.h"
#include "internal.h"
#include "pm_menu.h"
#include "pm_sys.h"
#include "settings/settings.h"

namespace pm::win {
namespace {

bool IsModifier(USHORT vk) { return vk == VK_SHIFT || vk == VK_CTRL || vk == VK_ALT; }

void Key(const input::Event& e) {
    Desktop& d = TheDesktop();
    bool up = e.kind == input::Kind::KeyUp;
    USHORT flags = 0;
    if (e.ch && !up) flags |= KC_CHAR;
    if (e.vk) flags |= KC_VIRTUALKEY;
    if (e.scan) flags |= KC_SCANCODE;
    if (e.shift) flags |= KC_SHIFT;
    if (e.ctrl) flags |= KC_CTRL;
    if (e.alt) flags |= KC_ALT;
    if (up) {
        flags |= KC_KEYUP;
        // Alt, Ctrl or Shift let go with no other key between.
        if (IsModifier(e.vk) && d.input.loneKey == e.vk) flags |= KC_LONEKEY;
        d.input.loneKey = 0;
    } else {
        d.input.loneKey = IsModifier(e.vk) ? e.vk : 0;
    }
    HWND target = d.input.focus ? d.input.focus : d.input.active;
    if (!target) return;
    Post(target, WM_CHAR, MPFROM2SHORT(flags, MAKEUSHORT(1, e.scan)), MPFROM2SHORT(e.ch, e.vk), true);
}

bool IsDoubleClick(const Click& c, HWND hwnd, int button, int x, int y) {
    if (!c.armed || c.hwnd != hwnd || c.button != button) return false;
    ULONG interval = static_cast<ULONG>(settings::Value(SV_DBLCLKTIME));
    LONG cx = settings::Value(SV_CXDBLCLK), cy = settings::Value(SV_CYDBLCLK);
    return Now() - c.time <= interval && std::abs(x - c.x) * 2 <= cx && std::abs(y - c.y) * 2 <= cy;
}

// The messages of a button: down, up, double click.
struct ButtonMessages {
    USHORT down, up, dblclk;
};
ButtonMessages MessagesOf(int button) {
    switch (button) {
        case 2: return {WM_BUTTON2DOWN, WM_BUTTON2UP, WM_BUTTON2DBLCLK};
        case 3: return {WM_BUTTON3DOWN, WM_BUTTON3UP, WM_BUTTON3DBLCLK};
        default: return {WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1DBLCLK};
    }
}

void Mouse(const input::Event& e) {
    Desktop& d = TheDesktop();
    d.input.pointerX = e.x;
    d.input.pointerY = e.y;
    int button = e.button;
    if (settings::Value(SV_SWAPBUTTON) && (button == 1 || button == 2)) button = 3 - button;
    // The window that holds the capture has the pointer without being asked.
    const PointerHit hit = d.input.capture ? PointerHit{d.input.capture, HT_NORMAL} : HitTest({e.x, e.y});
    HWND target = hit.hwnd;
    if (!target || target == HWND_DESKTOP || hit.answer == HT_DISCARD) return;
    bool enabled = hit.answer != HT_ERROR && IsEnabledDeep(target);
    USHORT msg = WM_MOUSEMOVE;
    if (e.kind == input::Kind::ButtonDown) {
        d.input.loneKey = 0;
        if (!enabled) {
            WinAlarm(HWND_DESKTOP, WA_WARNING);
            return;
        }
        HWND top = ActivatedBy(TopLevelOf(target));
        if (!d.input.capture && top != d.input.active && Activatable(top)) Activate(top, 0);
        if (!Find(target)) return;
        if (IsDoubleClick(d.input.click, target, button, e.x, e.y)) {
            msg = MessagesOf(button).dblclk;
            d.input.click.armed = false;
        } else {
            msg = MessagesOf(button).down;
            d.input.click = Click{target, button, Now(), e.x, e.y, true};
        }
    } else if (e.kind == input::Kind::ButtonUp) {
        msg = MessagesOf(button).up;
    }
    if (!enabled) return;
    int ox, oy;
    ScreenOrigin(target, &ox, &oy);
    Post(target, msg, MPFROM2SHORT(e.x - ox, e.y - oy), MPVOID, true);
}

// The scroll bar the wheel turns over `hwnd`: the window itself when it is
// one, else the vertical scroll bar of it or of the nearest window around
// it that has one (a frame's FID_VERTSCROLL, a list box's own bar).
HWND WheelBar(HWND hwnd) {
    for (Window* w = Find(hwnd); w && w->handle != HWND_DESKTOP; w = Find(w->parent)) {
        if (HasTrait(*w, kWheelTarget)) return w->handle;
        HWND bar = ChildWithId(*w, FID_VERTSCROLL);
        if (Window* b = Find(bar); b && HasTrait(*b, kWheelTarget) && IsShowing(bar)) return bar;
        if (IsTopLevel(*w)) break;
    }
    return 0;
}

// The wheel scrolls the window under the pointer, whichever is active; a
// bar that cannot scroll now (disabled, or under a disabled window) is left alone.
void Wheel(const input::Event& e) {
    Desktop& d = TheDesktop();
    d.input.pointerX = e.x;
    d.input.pointerY = e.y;
    HWND bar = WheelBar(HitTest({e.x, e.y}).hwnd);
    if (!bar || !IsEnabledDeep(bar) || e.notches == 0) return;
    Post(bar, scrollbar::kWheelMessage, MPFROMSHORT(e.notches), MPVOID, true);
}

}  // namespace

void HandleInput(const input::Event& e) {
    switch (e.kind) {
        case input::Kind::KeyDown:
        case input::Kind::KeyUp: Key(e); break;
        case input::Kind::MouseMove:
        case input::Kind::ButtonDown:
        case input::Kind::ButtonUp: Mouse(e); break;
        case input::Kind::Wheel: Wheel(e); break;
        // Nothing can carry it to a program: say so rather than lose it.
        case input::Kind::Untypable: WinAlarm(HWND_DESKTOP, WA_WARNING); break;
        default: break;
    }
}

bool TranslateInput(PQMSG q) {
    if (q->msg != WM_CHAR) return true;
    Desktop& d = TheDesktop();
    if (!IsEnabledDeep(q->hwnd)) return false;
    USHORT flags = SHORT1FROMMP(q->mp1);
    USHORT vk = SHORT2FROMMP(q->mp2);
    bool press = !(flags & KC_KEYUP);
    HWND frame = d.input.active;
    // Accelerators act on presses, and on the release of a lone modifier.
    if (frame && (press || (flags & KC_LONEKEY))) {
        HACCEL table = WinQueryAccelTable(kHab, frame);
        if (table && WinTranslateAccel(kHab, frame, table, q)) return true;
    }
    if (!press) return true;
    if (vk == VK_F4 && (flags & KC_ALT) && frame) {
        *q = QMSG{frame,   WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE),
                  q->time, q->ptl};
        return true;
    }
    Window* focus = Find(d.input.focus);
    if (vk == VK_F1 && focus && !HasTrait(*focus, kTransientMenu)) {
        *q = QMSG{d.input.focus, WM_HELP, MPVOID, MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE), q->time, q->ptl};
    }
    return true;
}

}  // namespace pm::win

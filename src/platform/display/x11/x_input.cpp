#include "x_input.h"

#include <utility>

#include "input/keys.h"
#include "pm_win.h"
#include "text/charset.h"
#include "text/cp850.h"

// The technical and special sets hold the legacy keysyms of ƒ and of the
// box drawing characters, which code page 850 has.
#define XK_TECHNICAL
#define XK_SPECIAL
#include <X11/X.h>
#include <X11/keysym.h>

namespace pm::display {
namespace {

struct VirtualKey {
    unsigned long sym;
    USHORT vk;
    UCHAR ch;
};

constexpr VirtualKey kVirtualKeys[] = {
    {XK_Return, VK_NEWLINE, 0x0D},
    {XK_KP_Enter, VK_ENTER, 0x0D},
    {XK_Escape, VK_ESC, 0x1B},
    {XK_Tab, VK_TAB, 0x09},
    {XK_ISO_Left_Tab, VK_TAB, 0x09},  // what Shift makes of Tab, the key's own symbol on some layouts
    {XK_space, VK_SPACE, ' '},
    {XK_BackSpace, VK_BACKSPACE, 0x08},
    {XK_Delete, VK_DELETE, 0},
    {XK_Insert, VK_INSERT, 0},
    {XK_Up, VK_UP, 0},
    {XK_Down, VK_DOWN, 0},
    {XK_Left, VK_LEFT, 0},
    {XK_Right, VK_RIGHT, 0},
    {XK_Home, VK_HOME, 0},
    {XK_End, VK_END, 0},
    {XK_Prior, VK_PAGEUP, 0},
    {XK_Next, VK_PAGEDOWN, 0},
    {XK_F1, VK_F1, 0},
    {XK_F2, VK_F2, 0},
    {XK_F3, VK_F3, 0},
    {XK_F4, VK_F4, 0},
    {XK_F5, VK_F5, 0},
    {XK_F6, VK_F6, 0},
    {XK_F7, VK_F7, 0},
    {XK_F8, VK_F8, 0},
    {XK_F9, VK_F9, 0},
    {XK_F10, VK_F10, 0},
    {XK_F11, VK_F11, 0},
    {XK_F12, VK_F12, 0},
    {XK_Caps_Lock, VK_CAPSLOCK, 0},
    {XK_Num_Lock, VK_NUMLOCK, 0},
    {XK_Scroll_Lock, VK_SCRLLOCK, 0},
    {XK_Pause, VK_PAUSE, 0},
    {XK_Print, VK_PRINTSCRN, 0},
    {XK_Shift_L, VK_SHIFT, 0},
    {XK_Shift_R, VK_SHIFT, 0},
    {XK_Control_L, VK_CTRL, 0},
    {XK_Control_R, VK_CTRL, 0},
    {XK_Alt_L, VK_ALT, 0},
    {XK_Meta_L, VK_ALT, 0},
    // The right Alt, AltGr on most layouts: its characters are typed text.
    {XK_Alt_R, VK_ALT, 0},
    {XK_ISO_Level3_Shift, VK_ALT, 0},
    {XK_Mode_switch, VK_ALT, 0},
    // The keypad with Num Lock off; with it on the digits are characters.
    {XK_KP_Home, VK_HOME, 0},
    {XK_KP_Up, VK_UP, 0},
    {XK_KP_Prior, VK_PAGEUP, 0},
    {XK_KP_Left, VK_LEFT, 0},
    {XK_KP_Right, VK_RIGHT, 0},
    {XK_KP_End, VK_END, 0},
    {XK_KP_Down, VK_DOWN, 0},
    {XK_KP_Next, VK_PAGEDOWN, 0},
    {XK_KP_Insert, VK_INSERT, 0},
    {XK_KP_Delete, VK_DELETE, 0},
};

// Legacy keysyms, outside Latin-1 and Unicode, of characters code page 850 has.
constexpr std::pair<unsigned long, char32_t> kLegacySymbols[] = {
    {XK_idotless, U'\u0131'},       {XK_function, U'\u0192'},       {XK_hebrew_doublelowline, U'\u2017'},
    {XK_checkerboard, U'\u2592'},   {XK_lowrightcorner, U'\u2518'}, {XK_uprightcorner, U'\u2510'},
    {XK_upleftcorner, U'\u250C'},   {XK_lowleftcorner, U'\u2514'},  {XK_crossinglines, U'\u253C'},
    {XK_horizlinescan5, U'\u2500'}, {XK_leftt, U'\u251C'},          {XK_rightt, U'\u2524'},
    {XK_bott, U'\u2534'},           {XK_topt, U'\u252C'},           {XK_vertbar, U'\u2502'},
};

const VirtualKey* FindVirtualKey(unsigned long sym) {
    for (const VirtualKey& k : kVirtualKeys)
        if (k.sym == sym) return &k;
    return nullptr;
}

bool IsLeftAlt(unsigned long sym) { return sym == XK_Alt_L || sym == XK_Meta_L; }

// The keypad's character keys, '*' (KP_Multiply) to '9' (KP_9) and '='
// (KP_Equal): X numbers them after their ASCII codes.  0 for other symbols.
UCHAR KeypadChar(unsigned long sym) {
    const bool character = (sym >= XK_KP_Multiply && sym <= XK_KP_9) || sym == XK_KP_Equal;
    return character ? static_cast<UCHAR>(sym & 0x7F) : 0;
}

// The Unicode character a keysym stands for, 0 for none.
char32_t UnicodeOf(unsigned long sym) {
    if ((sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF)) return static_cast<char32_t>(sym);
    if (sym >= 0x01000000 && sym <= 0x0110FFFF) return static_cast<char32_t>(sym - 0x01000000);
    for (const auto& [legacy, ch] : kLegacySymbols)
        if (legacy == sym) return ch;
    return 0;
}

// The code page 850 character a keysym stands for; -1 for none or a control character.
int Cp850Of(unsigned long sym) {
    const char32_t ch = UnicodeOf(sym);
    const int code = ch ? text::UnicodeToCp850(ch) : -1;
    return code >= 0x20 ? code : -1;
}

int ButtonOf(unsigned xButton) {
    switch (xButton) {
        case Button1: return 1;
        case Button3: return 2;
        case Button2: return 3;
        default: return 0;
    }
}

}  // namespace

void XInput::Pointer(int x, int y, input::Event* e) const { fit_.ToDesktop(x, y, &e->x, &e->y); }

void XInput::Hold(USHORT vk, const XKey& key) {
    if (vk == VK_SHIFT) shift_ = key.down;
    if (vk == VK_CTRL) ctrl_ = key.down;
    if (vk == VK_ALT) alt_ = key.down;
    if (IsLeftAlt(key.sym)) leftAlt_ = key.down;
}

int XInput::CharOf(const XKey& key) const {
    if (const UCHAR ch = KeypadChar(key.typed)) return ch;
    if (const int ch = Cp850Of(key.typed); ch >= 0) return ch;
    // A layout whose letters code page 850 lacks, Cyrillic say: the key's
    // Latin symbol, so that Ctrl+C still copies.
    const int ch = Cp850Of(key.sym);
    return ch >= 0 && shift_ ? input::ShiftedChar(static_cast<UCHAR>(ch)) : ch;
}

void XInput::Key(const XKey& key, std::deque<input::Event>* out) {
    if (key.modifiers) {
        shift_ = *key.modifiers & ShiftMask;
        ctrl_ = *key.modifiers & ControlMask;
        leftAlt_ = *key.modifiers & Mod1Mask;
        alt_ = *key.modifiers & (Mod1Mask | Mod5Mask);
    }
    // A keypad digit with Num Lock on is a character, not the key under it.
    const VirtualKey* virtualKey = KeypadChar(key.typed) ? nullptr : FindVirtualKey(key.sym);
    if (virtualKey) Hold(virtualKey->vk, key);
    const bool plain = !virtualKey && !ctrl_ && !leftAlt_;
    if (key.down && plain && textInput_ && !key.text.empty()) {
        Text(key.text, out);
        return;
    }
    input::Event e;
    e.kind = key.down ? input::Kind::KeyDown : input::Kind::KeyUp;
    if (virtualKey) {
        e.vk = virtualKey->vk;
        e.ch = virtualKey->ch;
        if (e.vk == VK_TAB && shift_) {
            e.vk = VK_BACKTAB;
            e.ch = 0;
        }
        if (const input::NamedKey* named = input::NamedKeyOf(e.vk)) e.scan = named->scan;
    } else if (const int ch = CharOf(key); ch >= 0) {
        e.ch = static_cast<UCHAR>(ch);
        e.scan = input::KeyOfChar(e.ch).scan;
    } else {
        return;  // a key of no meaning here, or a character code page 850 lacks
    }
    e.shift = shift_;
    e.ctrl = ctrl_;
    e.alt = alt_;
    out->push_back(e);
}

void XInput::Text(const std::string& utf8, std::deque<input::Event>* out) {
    for (const char32_t ch : text::ToUnicode(utf8, "UTF-8")) {
        const int code = text::UnicodeToCp850(ch);
        if (code == ' ') continue;  // the space bar is a virtual key
        input::Event e;
        if (code < 0x20) {  // none, or a control character
            e.kind = input::Kind::Untypable;
            out->push_back(e);
            continue;
        }
        e.kind = input::Kind::KeyDown;
        e.ch = static_cast<UCHAR>(code);
        e.scan = input::KeyOfChar(e.ch).scan;
        e.shift = shift_;
        e.alt = alt_;
        out->push_back(e);
    }
}

void XInput::Button(bool down, unsigned button, int x, int y, std::deque<input::Event>* out) {
    if (button == Button4 || button == Button5) {
        if (!down) return;  // a notch is one press; its release means nothing
        input::Event& w = out->emplace_back();
        w.kind = input::Kind::Wheel;
        w.notches = button == Button4 ? 1 : -1;
        Pointer(x, y, &w);
        return;
    }
    const int desktopButton = ButtonOf(button);
    if (!desktopButton) return;  // 6 and 7, the wheel tilted sideways, and extra buttons
    input::Event& b = out->emplace_back();
    b.kind = down ? input::Kind::ButtonDown : input::Kind::ButtonUp;
    b.button = desktopButton;
    Pointer(x, y, &b);
}

void XInput::Motion(int x, int y, std::deque<input::Event>* out) {
    input::Event& m = out->emplace_back();
    m.kind = input::Kind::MouseMove;
    Pointer(x, y, &m);
}

}  // namespace pm::display

/*
 * Turns SDL events, one at a time, into desktop events appended to the caller's queue. Translate
 * first settles a key press still held from an earlier call, then hands the event to Key, Text or
 * a mouse case. Key keeps the modifier flags and stamps them on its events; Text reads them to
 * leave out characters Key has already sent. A held press goes out through Flush or gives way to
 * the text event that follows it, so events must come in SDL's order.
 */
#include "sdl_input.h"

#include "input/keys.h"
#include "pm_win.h"
#include "text/charset.h"
#include "text/cp850.h"

namespace pm::display {
namespace {

struct VirtualKey {
    SDL_Keycode sym;
    USHORT vk;
    UCHAR ch;
};

constexpr VirtualKey kVirtualKeys[] = {
    {SDLK_RETURN, VK_NEWLINE, 0x0D},
    {SDLK_KP_ENTER, VK_ENTER, 0x0D},
    {SDLK_ESCAPE, VK_ESC, 0x1B},
    {SDLK_TAB, VK_TAB, 0x09},
    {SDLK_SPACE, VK_SPACE, ' '},
    {SDLK_BACKSPACE, VK_BACKSPACE, 0x08},
    {SDLK_DELETE, VK_DELETE, 0},
    {SDLK_INSERT, VK_INSERT, 0},
    {SDLK_UP, VK_UP, 0},
    {SDLK_DOWN, VK_DOWN, 0},
    {SDLK_LEFT, VK_LEFT, 0},
    {SDLK_RIGHT, VK_RIGHT, 0},
    {SDLK_HOME, VK_HOME, 0},
    {SDLK_END, VK_END, 0},
    {SDLK_PAGEUP, VK_PAGEUP, 0},
    {SDLK_PAGEDOWN, VK_PAGEDOWN, 0},
    {SDLK_F1, VK_F1, 0},
    {SDLK_F2, VK_F2, 0},
    {SDLK_F3, VK_F3, 0},
    {SDLK_F4, VK_F4, 0},
    {SDLK_F5, VK_F5, 0},
    {SDLK_F6, VK_F6, 0},
    {SDLK_F7, VK_F7, 0},
    {SDLK_F8, VK_F8, 0},
    {SDLK_F9, VK_F9, 0},
    {SDLK_F10, VK_F10, 0},
    {SDLK_F11, VK_F11, 0},
    {SDLK_F12, VK_F12, 0},
    {SDLK_CAPSLOCK, VK_CAPSLOCK, 0},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK, 0},
    {SDLK_SCROLLLOCK, VK_SCRLLOCK, 0},
    {SDLK_PAUSE, VK_PAUSE, 0},
    {SDLK_PRINTSCREEN, VK_PRINTSCRN, 0},
    {SDLK_LSHIFT, VK_SHIFT, 0},
    {SDLK_RSHIFT, VK_SHIFT, 0},
    {SDLK_LCTRL, VK_CTRL, 0},
    {SDLK_RCTRL, VK_CTRL, 0},
    {SDLK_LALT, VK_ALT, 0},
    {SDLK_RALT, VK_ALT, 0},
};

// The keypad with Num Lock off; with it on the digits arrive as text.
constexpr VirtualKey kKeypad[] = {
    {SDLK_KP_7, VK_HOME, 0},        {SDLK_KP_8, VK_UP, 0},       {SDLK_KP_9, VK_PAGEUP, 0},
    {SDLK_KP_4, VK_LEFT, 0},        {SDLK_KP_6, VK_RIGHT, 0},    {SDLK_KP_1, VK_END, 0},
    {SDLK_KP_2, VK_DOWN, 0},        {SDLK_KP_3, VK_PAGEDOWN, 0}, {SDLK_KP_0, VK_INSERT, 0},
    {SDLK_KP_PERIOD, VK_DELETE, 0},
};

// The first table applies whatever Num Lock says, the keypad table only with it off. Null sends
// Key on to treat the symbol as a character.
const VirtualKey* FindVirtualKey(const SDL_Keysym& key) {
    for (const VirtualKey& k : kVirtualKeys)
        if (k.sym == key.sym) return &k;
    if (key.mod & KMOD_NUM) return nullptr;
    for (const VirtualKey& k : kKeypad)
        if (k.sym == key.sym) return &k;
    return nullptr;
}

// SDL numbers the middle button 2 and the right one 3; here right is 2 and middle 3. Translate
// drops a 0.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 3;
        default: return 0;
    }
}

}  // namespace

void SdlInput::Pointer(int x, int y, input::Event* e) const { fit_.ToDesktop(x, y, &e->x, &e->y); }

void SdlInput::Translate(const SDL_Event& e, std::deque<input::Event>* out) {
    // Any other event lets the held press out first, so a press is queued ahead of its own release
    // or a later click.
    if (e.type == SDL_TEXTINPUT) held_.reset();  // the text stands for the press
    else Flush(out);
    switch (e.type) {
        case SDL_QUIT: out->emplace_back().kind = input::Kind::Close; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Key(e.key, e.type == SDL_KEYDOWN, out); break;
        case SDL_TEXTINPUT: Text(e.text.text, out); break;
        case SDL_MOUSEMOTION: {
            input::Event& m = out->emplace_back();
            m.kind = input::Kind::MouseMove;
            Pointer(e.motion.x, e.motion.y, &m);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonOf(e.button.button);
            if (!button) break;
            input::Event& b = out->emplace_back();
            b.kind = e.type == SDL_MOUSEBUTTONDOWN ? input::Kind::ButtonDown : input::Kind::ButtonUp;
            b.button = button;
            Pointer(e.button.x, e.button.y, &b);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign: y = -1 becomes 1 notch.
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (!notches) break;  // sideways only
            input::Event& w = out->emplace_back();
            w.kind = input::Kind::Wheel;
            w.notches = notches;
            Pointer(e.wheel.mouseX, e.wheel.mouseY, &w);
            break;
        }
        default: break;
    }
}

// Tries the key tables, then printable ASCII, then other characters found in code page 850; a key
// that matches none gives no event.
void SdlInput::Key(const SDL_KeyboardEvent& k, bool down, std::deque<input::Event>* out) {
    const SDL_Keycode sym = k.keysym.sym;
    input::Event e;
    e.kind = down ? input::Kind::KeyDown : input::Kind::KeyUp;
    if (const VirtualKey* key = FindVirtualKey(k.keysym)) {
        e.vk = key->vk;
        e.ch = key->ch;
        // Set before the flags are copied into the event, so Shift's own press carries shift true
        // and its release false.
        if (key->vk == VK_SHIFT) shift_ = down;
        if (key->vk == VK_CTRL) ctrl_ = down;
        if (key->vk == VK_ALT) alt_ = down;
        // Kept apart from alt_ so that characters typed with right Alt still count as plain and
        // come as text.
        if (sym == SDLK_LALT) leftAlt_ = down;
    } else if (sym >= 0x20 && sym <= 0x7E) {
        e.ch = static_cast<UCHAR>(shift_ ? input::ShiftedChar(static_cast<UCHAR>(sym)) : sym);
        // Looked up from the unshifted symbol, so Shift does not change the scan code.
        e.scan = input::KeyOfChar(static_cast<UCHAR>(sym)).scan;
    } else if (const int code =
                   sym >= 0xA0 && sym < 0x110000 ? text::UnicodeToCp850(static_cast<char32_t>(sym)) : -1;
               code >= 0x20) {
        e.ch = static_cast<UCHAR>(code);  // a key of the layout's own, é on a French one
    } else {
        return;
    }
    // With text input on, a plain press waits for the text SDL sends right
    // after it, the character the layout and input method make of it.  A
    // press read before text input began has none: its own character stands.
    const bool plain = e.vk == 0 && !ctrl_ && !leftAlt_;
    // Must come before the scan lookup, which goes by e.vk.
    if (e.vk == VK_TAB && shift_) {
        e.vk = VK_BACKTAB;
        e.ch = 0;
    }
    if (const input::NamedKey* named = e.vk ? input::NamedKeyOf(e.vk) : nullptr) e.scan = named->scan;
    e.shift = shift_;
    e.ctrl = ctrl_;
    e.alt = alt_;
    // Releases are not held. Translate has just flushed, so no earlier press is overwritten here.
    if (down && plain && textInput_) {
        held_ = e;
        return;
    }
    out->push_back(e);
}

void SdlInput::Flush(std::deque<input::Event>* out) {
    if (held_) out->push_back(*held_);
    held_.reset();
}

void SdlInput::Text(const char* utf8, std::deque<input::Event>* out) {
    // Ctrl and Alt presses were taken from the key symbol already.
    if (ctrl_ || leftAlt_) return;
    // One text event may carry several characters; each gets its own event.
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
        // A text event names no key, so the scan code is found from the character itself.
        e.scan = input::KeyOfChar(e.ch).scan;
        e.shift = shift_;
        e.alt = alt_;
        out->push_back(e);
    }
}

}  // namespace pm::display

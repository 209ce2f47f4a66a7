// Host input to desktop input: X key, button and pointer events become
// input::Event values in desktop coordinates, with PM virtual keys and code
// page 850 characters.  While text input is on, a plain press brings the
// characters the input method made of it (composed ones too, and AltGr's);
// keys with Ctrl or the left Alt, virtual keys, presses with no text, and
// every key while text input is off, take their character from the key
// symbol, so each press gives exactly one KeyDown.
#pragma once
#include <deque>
#include <optional>
#include <string>

#include "display/fit.h"
#include "input/event.h"

namespace pm::display {

// One key event as the window read it off X.
struct XKey {
    bool down = true;
    // The key's first symbol, with no modifier applied (XLookupKeysym(e, 0)):
    // what names the key.
    unsigned long sym = 0;
    // The symbol with Shift, Caps Lock and Num Lock applied (XLookupString's).
    unsigned long typed = 0;
    // A press's text from the input method, UTF-8; empty for a release,
    // while text input is off, or when the press made none.
    std::string text;
    // The modifiers X says were down before the event (its state's
    // ShiftMask, ControlMask, Mod1Mask for Alt, Mod5Mask for AltGr), when
    // known: a modifier pressed while another window had the keyboard
    // counts too.  Without them the modifier keys' own events are followed.
    std::optional<unsigned> modifiers;
};

class XInput {
public:
    // The desktop as the window shows it now.
    explicit XInput(const Fit& fit) : fit_(fit) {}
    void SetFit(const Fit& fit) { fit_ = fit; }
    // Whether a plain press takes its characters from XKey::text.
    void SetTextInput(bool on) { textInput_ = on; }
    // Appends what each event means to `out`; events of no meaning here add nothing.
    void Key(const XKey& key, std::deque<input::Event>* out);
    // X's button numbers: 1 left, 2 middle, 3 right, 4 and 5 the wheel
    // away from and towards the user; (x, y) in the window.
    void Button(bool down, unsigned button, int x, int y, std::deque<input::Event>* out);
    void Motion(int x, int y, std::deque<input::Event>* out);

private:
    // Follows the modifier keys as they go down and up.
    void Hold(USHORT vk, const XKey& key);
    // The code page 850 character the key's symbols stand for, -1 for none.
    int CharOf(const XKey& key) const;
    void Text(const std::string& utf8, std::deque<input::Event>* out);
    void Pointer(int x, int y, input::Event* e) const;

    Fit fit_;
    // Modifiers held, as the key events told them.
    bool shift_ = false, ctrl_ = false, alt_ = false, leftAlt_ = false;
    bool textInput_ = false;
};

}  // namespace pm::display

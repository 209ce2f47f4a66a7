// Host input to desktop input: SDL keyboard and mouse events become
// input::Event values in desktop coordinates, with PM virtual keys and code
// page 850 characters.  While text input is on, typed characters come from
// SDL_TEXTINPUT (the input method's, composed characters too); keys with
// Ctrl or Alt and virtual keys come from the key symbol, as every key does
// while it is off, so each press gives exactly one KeyDown.
#pragma once
#include <SDL.h>

#include <deque>
#include <optional>

#include "display/fit.h"
#include "input/event.h"

namespace pm::display {

class SdlInput {
public:
    // The desktop as the window shows it now.
    explicit SdlInput(const Fit& fit) : fit_(fit) {}
    void SetFit(const Fit& fit) { fit_ = fit; }
    // Whether SDL_TEXTINPUT brings the typed characters.
    void SetTextInput(bool on) { textInput_ = on; }
    // Appends what `e` means to `out`; events of no meaning here add nothing.
    void Translate(const SDL_Event& e, std::deque<input::Event>* out);
    // A plain press still waiting for its text, when no more events are
    // queued: it has none, and is taken as it is.
    void Flush(std::deque<input::Event>* out);

private:
    void Key(const SDL_KeyboardEvent& k, bool down, std::deque<input::Event>* out);
    void Text(const char* utf8, std::deque<input::Event>* out);
    void Pointer(int x, int y, input::Event* e) const;

    Fit fit_;
    // Modifiers held, as the key events told them.
    bool shift_ = false, ctrl_ = false, alt_ = false, leftAlt_ = false;
    bool textInput_ = true;
    std::optional<input::Event> held_;  // a plain press waiting for its text
};

}  // namespace pm::display

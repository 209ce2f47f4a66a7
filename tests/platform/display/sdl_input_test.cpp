/*
 * Feeds hand-built SDL events to SdlInput and checks the input events it queues for the desktop.
 * The keyboard cases go through Feed, which translates a list of events in order and turns the
 * results into short strings, to be compared with strings that Key builds in the same format. The
 * translator remembers held modifiers, a press still waiting for its text and whether text input
 * is on, so the order of events matters and cases start from a new SdlInput. The mouse and wheel
 * tests read the event fields directly, with a window at twice the desktop's size. The last test
 * holds the keyboard against the key names that input scripts use.
 */
#include "display/x11/sdl_input.h"
#include "input/keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pm_win.h"

namespace pm::display {
namespace {

// The modifier state defaults to 0 even in the shift, ctrl and alt cases, so the flags expected
// there have to come from the modifier keys' own presses and releases. The keypad cases pass
// KMOD_NUM to stand for Num Lock.
SDL_Event KeyEvent(bool down, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

// The event starts zeroed and the copy leaves the last byte alone, so the text is terminated even
// if it fills the buffer.
SDL_Event TextEvent(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// "down vk ch" or "up vk ch" with the modifier flags after them.
std::string Describe(const input::Event& e) {
    // Returns early, so an untypable character is compared by its kind alone.
    if (e.kind == input::Kind::Untypable) return "untypable";
    std::string s = e.kind == input::Kind::KeyDown ? "down" : e.kind == input::Kind::KeyUp ? "up" : "other";
    s += " " + std::to_string(e.vk) + " " + std::to_string(e.ch);
    if (e.shift) s += " +shift";
    if (e.ctrl) s += " +ctrl";
    if (e.alt) s += " +alt";
    return s;
}

// Must match Describe character for character. The character is written as a number, so Key(true,
// 0, 'a') is "down 0 97"; flags start with a space and follow the order shift, ctrl, alt.
std::string Key(bool down, int vk, int ch, const char* flags = "") {
    return std::string(down ? "down " : "up ") + std::to_string(vk) + " " + std::to_string(ch) + flags;
}

// The translator is the caller's, so its state carries over to a later Feed. Flush is not called
// here: a press still waiting for its text at the end is missing from the result.
std::vector<std::string> Feed(SdlInput& input, const std::vector<SDL_Event>& events) {
    std::deque<input::Event> out;
    for (const SDL_Event& e : events) input.Translate(e, &out);
    std::vector<std::string> seen;
    for (const input::Event& e : out) seen.push_back(Describe(e));
    return seen;
}

TEST(SdlInput, EachPressGivesExactlyOneKeyDown) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    };
    // A plain letter's press waits for the text event, which supplies the character, and the
    // release repeats that character: SDLK_a with text "A" gives 'A' both times. With ctrl or alt
    // held the character comes from the key symbol instead, and the text that follows must not add
    // a second KeyDown. A modifier's own press already carries its flag, and its release no longer
    // does. One text event may hold several characters, each giving its own KeyDown.
    const Case cases[] = {
        {"typed letter comes from the text",
         {KeyEvent(true, SDLK_a), TextEvent("a"), KeyEvent(false, SDLK_a)},
         {Key(true, 0, 'a'), Key(false, 0, 'a')}},
        {"shifted letter",
         {KeyEvent(true, SDLK_LSHIFT), KeyEvent(true, SDLK_a), TextEvent("A"), KeyEvent(false, SDLK_a),
          KeyEvent(false, SDLK_LSHIFT)},
         {Key(true, VK_SHIFT, 0, " +shift"), Key(true, 0, 'A', " +shift"), Key(false, 0, 'A', " +shift"),
          Key(false, VK_SHIFT, 0)}},
        {"ctrl+r from the key symbol, its text dropped",
         {KeyEvent(true, SDLK_LCTRL), KeyEvent(true, SDLK_r), TextEvent("r"), KeyEvent(false, SDLK_r),
          KeyEvent(false, SDLK_LCTRL)},
         {Key(true, VK_CTRL, 0, " +ctrl"), Key(true, 0, 'r', " +ctrl"), Key(false, 0, 'r', " +ctrl"),
          Key(false, VK_CTRL, 0)}},
        {"alt+p",
         {KeyEvent(true, SDLK_LALT), KeyEvent(true, SDLK_p), TextEvent("p"), KeyEvent(false, SDLK_p),
          KeyEvent(false, SDLK_LALT)},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, 0, 'p', " +alt"), Key(false, 0, 'p', " +alt"),
          Key(false, VK_ALT, 0)}},
        {"space is a virtual key, its text dropped",
         {KeyEvent(true, SDLK_SPACE), TextEvent(" "), KeyEvent(false, SDLK_SPACE)},
         {Key(true, VK_SPACE, ' '), Key(false, VK_SPACE, ' ')}},
        {"enter", {KeyEvent(true, SDLK_RETURN)}, {Key(true, VK_NEWLINE, 0x0D)}},
        {"escape", {KeyEvent(true, SDLK_ESCAPE)}, {Key(true, VK_ESC, 0x1B)}},
        {"backspace with alt",
         {KeyEvent(true, SDLK_LALT), KeyEvent(true, SDLK_BACKSPACE)},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, VK_BACKSPACE, 0x08, " +alt")}},
        {"shift+tab is backtab",
         {KeyEvent(true, SDLK_RSHIFT), KeyEvent(true, SDLK_TAB)},
         {Key(true, VK_SHIFT, 0, " +shift"), Key(true, VK_BACKTAB, 0, " +shift")}},
        {"f10 and arrows",
         {KeyEvent(true, SDLK_F10), KeyEvent(true, SDLK_UP)},
         {Key(true, VK_F10, 0), Key(true, VK_UP, 0)}},
        {"accented text in code page 850",
         {TextEvent("\xC3\xA9\xC3\x9F")},
         {Key(true, 0, 0x82), Key(true, 0, 0xE1)}},
        {"characters code page 850 lacks are refused, not lost",
         {TextEvent("\xE2\x82\xAC"
                    "a")},
         {"untypable", Key(true, 0, 'a')}},
        {"keypad without Num Lock: the keys printed under the digits",
         {KeyEvent(true, SDLK_KP_7), KeyEvent(true, SDLK_KP_1), KeyEvent(true, SDLK_KP_9),
          KeyEvent(true, SDLK_KP_3), KeyEvent(true, SDLK_KP_0), KeyEvent(true, SDLK_KP_PERIOD),
          KeyEvent(true, SDLK_KP_8), KeyEvent(false, SDLK_KP_8)},
         {Key(true, VK_HOME, 0), Key(true, VK_END, 0), Key(true, VK_PAGEUP, 0), Key(true, VK_PAGEDOWN, 0),
          Key(true, VK_INSERT, 0), Key(true, VK_DELETE, 0), Key(true, VK_UP, 0), Key(false, VK_UP, 0)}},
        {"keypad with Num Lock: the digit comes from the text",
         {KeyEvent(true, SDLK_KP_7, KMOD_NUM), TextEvent("7"), KeyEvent(false, SDLK_KP_7, KMOD_NUM)},
         {Key(true, 0, '7')}},
        {"keypad enter", {KeyEvent(true, SDLK_KP_ENTER, KMOD_NUM)}, {Key(true, VK_ENTER, 0x0D)}},
        {"keys of no meaning here", {KeyEvent(true, SDLK_VOLUMEUP)}, {}},
    };
    for (const Case& c : cases) {
        // A new translator for each case, since some cases end with a modifier still held: the alt
        // of "backspace with alt" would otherwise mark the keys of the next case.
        SdlInput input(Fit(640, 480, 640, 480));
        EXPECT_EQ(Feed(input, c.events), c.expected) << c.what;
    }
}

// With no entry field focused the input method is off and SDL sends no
// text: plain keys come from their key symbols, still one KeyDown a press.
TEST(SdlInput, WithTextInputOffKeysComeFromTheirSymbols) {
    // Shift has to be applied to the symbol here, as no text supplies the result: SDLK_y becomes
    // 'Y' and SDLK_1 becomes '!'. SDL's symbol for a character key is its Unicode value, so 0xE9
    // is converted to 0x82 in code page 850. A symbol without a counterpart there gives no event,
    // unlike text, which gives an Untypable one.
    const struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    } cases[] = {
        {"a letter",
         {KeyEvent(true, SDLK_a), KeyEvent(false, SDLK_a)},
         {Key(true, 0, 'a'), Key(false, 0, 'a')}},
        {"shifted",
         {KeyEvent(true, SDLK_LSHIFT), KeyEvent(true, SDLK_y), KeyEvent(true, SDLK_1)},
         {Key(true, VK_SHIFT, 0, " +shift"), Key(true, 0, 'Y', " +shift"), Key(true, 0, '!', " +shift")}},
        {"alt+p as before",
         {KeyEvent(true, SDLK_LALT), KeyEvent(true, SDLK_p)},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, 0, 'p', " +alt")}},
        {"space and enter stay virtual keys",
         {KeyEvent(true, SDLK_SPACE), KeyEvent(true, SDLK_RETURN)},
         {Key(true, VK_SPACE, ' '), Key(true, VK_NEWLINE, 0x0D)}},
        {"a key of the layout's own: e acute", {KeyEvent(true, 0xE9)}, {Key(true, 0, 0x82)}},
        {"one code page 850 lacks gives nothing", {KeyEvent(true, 0x20AC)}, {}},
    };
    for (const Case& c : cases) {
        SdlInput input(Fit(640, 480, 640, 480));
        // Needed because a new SdlInput starts with text input on, as the test above relies on.
        input.SetTextInput(false);
        EXPECT_EQ(Feed(input, c.events), c.expected) << c.what;
    }
    // Turned on again, a plain press waits for its text.
    SdlInput input(Fit(640, 480, 640, 480));
    // Off and on again, to show that switching back restores the waiting. This one translator
    // serves the rest of the test.
    input.SetTextInput(false);
    input.SetTextInput(true);
    EXPECT_EQ(Feed(input, {KeyEvent(true, SDLK_b), TextEvent("b")}),
              std::vector<std::string>{Key(true, 0, 'b')});
    // Presses SDL read before text input began have no text after them:
    // each stands as its own character once the next event, or the end of
    // the queue, shows that none came.
    EXPECT_EQ(Feed(input, {KeyEvent(true, SDLK_c), KeyEvent(false, SDLK_c), KeyEvent(true, SDLK_d)}),
              (std::vector<std::string>{Key(true, 0, 'c'), Key(false, 0, 'c')}));
    // The press of d had no event after it, so it is still held back and Flush has to deliver it.
    std::deque<input::Event> rest;
    input.Flush(&rest);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(Describe(rest.front()), Key(true, 0, 'd'));
    // The queue is not cleared in between, so a size still at 1 means the second Flush added
    // nothing.
    input.Flush(&rest);
    EXPECT_EQ(rest.size(), 1u) << "taken once";
}

TEST(SdlInput, MouseIsInDesktopCoordinatesAtTheZoom) {
    // The window is twice the desktop's size, so window coordinates are halved, and y is turned
    // over because the desktop counts from the bottom: (21, 0) becomes (10, 479) and (1279, 959)
    // becomes (639, 0).
    SdlInput input(Fit(640, 480, 1280, 960));
    std::deque<input::Event> out;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 21;
    move.motion.y = 0;  // the window's top row
    input.Translate(move, &out);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 1279;
    press.button.y = 959;
    input.Translate(press, &out);
    // Left of the window and far below it: x clamps to 0, and y to the bottom row, which is 0 on
    // the desktop.
    SDL_Event outside = move;
    outside.motion.x = -5;
    outside.motion.y = 5000;
    input.Translate(outside, &out);
    SDL_Event middle = press;
    middle.button.button = SDL_BUTTON_MIDDLE;
    input.Translate(middle, &out);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Translate(quit, &out);

    // Five events in, one out for each; fatal because the checks below index up to 4.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].kind, input::Kind::MouseMove);
    EXPECT_EQ(out[0].x, 10);
    EXPECT_EQ(out[0].y, 479);
    EXPECT_EQ(out[1].kind, input::Kind::ButtonDown);
    // SDL numbers the middle button 2 and the right one 3; the desktop's events have them the
    // other way round.
    EXPECT_EQ(out[1].button, 2);
    EXPECT_EQ(out[1].x, 639);
    EXPECT_EQ(out[1].y, 0);
    EXPECT_EQ(out[2].x, 0) << "clamped to the desktop";
    EXPECT_EQ(out[2].y, 0);
    EXPECT_EQ(out[3].kind, input::Kind::ButtonDown);
    EXPECT_EQ(out[3].button, 3) << "the middle button";
    EXPECT_EQ(out[4].kind, input::Kind::Close);
}

TEST(SdlInput, TheWheelTurnsAtThePointerInNotchesAwayFromTheUser) {
    SdlInput input(Fit(640, 480, 1280, 960));
    struct Case {
        Sint32 x, y;  // SDL's: y > 0 away from the user
        Uint32 direction;
        int notches;  // 0: no event
    } cases[] = {
        {0, 1, SDL_MOUSEWHEEL_NORMAL, 1},
        {0, -2, SDL_MOUSEWHEEL_NORMAL, -2},
        {0, 1, SDL_MOUSEWHEEL_FLIPPED, -1},
        {3, 0, SDL_MOUSEWHEEL_NORMAL, 0},
    };
    for (const Case& c : cases) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.x = c.x;
        wheel.wheel.y = c.y;
        wheel.wheel.direction = c.direction;
        // No motion event comes first, so the position has to be taken from the wheel event
        // itself: (200, 100) halves to (100, 50), and y is then counted from the bottom.
        wheel.wheel.mouseX = 200;
        wheel.wheel.mouseY = 100;
        std::deque<input::Event> out;
        input.Translate(wheel, &out);
        // A purely sideways turn must queue nothing at all, not a Wheel event with zero notches.
        if (c.notches == 0) {
            EXPECT_TRUE(out.empty()) << "sideways";
            continue;
        }
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, input::Kind::Wheel);
        EXPECT_EQ(out[0].notches, c.notches);
        EXPECT_EQ(out[0].x, 100);
        EXPECT_EQ(out[0].y, 479 - 50);
    }
}

// Every key an input script can name comes from the real keyboard as the
// same virtual key and character.
TEST(SdlInput, EveryKeyTheScriptNamesArrivesFromTheKeyboard) {
    const std::pair<const char*, SDL_Keycode> keys[] = {
        {"enter", SDLK_RETURN},
        {"esc", SDLK_ESCAPE},
        {"tab", SDLK_TAB},
        {"space", SDLK_SPACE},
        {"backspace", SDLK_BACKSPACE},
        {"delete", SDLK_DELETE},
        {"insert", SDLK_INSERT},
        {"up", SDLK_UP},
        {"down", SDLK_DOWN},
        {"left", SDLK_LEFT},
        {"right", SDLK_RIGHT},
        {"home", SDLK_HOME},
        {"end", SDLK_END},
        {"pageup", SDLK_PAGEUP},
        {"pagedown", SDLK_PAGEDOWN},
        {"f1", SDLK_F1},
        {"f2", SDLK_F2},
        {"f3", SDLK_F3},
        {"f4", SDLK_F4},
        {"f5", SDLK_F5},
        {"f6", SDLK_F6},
        {"f7", SDLK_F7},
        {"f8", SDLK_F8},
        {"f9", SDLK_F9},
        {"f10", SDLK_F10},
        {"f11", SDLK_F11},
        {"f12", SDLK_F12},
        {"ctrl", SDLK_LCTRL},
        {"alt", SDLK_LALT},
        {"shift", SDLK_LSHIFT},
    };
    // Each key is pressed once with text input on and without a Flush, so it must give its KeyDown
    // at once, space included, and not wait for text.
    for (const auto& [name, sym] : keys) {
        const input::NamedKey* named = input::FindNamedKey(name);
        ASSERT_NE(named, nullptr) << name;
        SdlInput input(Fit(640, 480, 640, 480));
        std::deque<input::Event> out;
        input.Translate(KeyEvent(true, sym), &out);
        ASSERT_EQ(out.size(), 1u) << name;
        EXPECT_EQ(out[0].vk, named->vk) << name;
        EXPECT_EQ(out[0].ch, named->ch) << name;
        // Describe leaves the scan code out, so this is where it is checked.
        EXPECT_EQ(out[0].scan, named->scan) << name;
    }
}

}  // namespace
}  // namespace pm::display

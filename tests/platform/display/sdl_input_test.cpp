#include "display/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pm_win.h"

namespace pm::display {
namespace {

SDL_Event KeyEvent(bool down, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event TextEvent(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// "down vk ch" or "up vk ch" with the modifier flags after them.
std::string Describe(const input::Event& e) {
    std::string s = e.kind == input::Kind::KeyDown ? "down" : e.kind == input::Kind::KeyUp ? "up" : "other";
    s += " " + std::to_string(e.vk) + " " + std::to_string(e.ch);
    if (e.shift) s += " +shift";
    if (e.ctrl) s += " +ctrl";
    if (e.alt) s += " +alt";
    return s;
}

std::string Key(bool down, int vk, int ch, const char* flags = "") {
    return std::string(down ? "down " : "up ") + std::to_string(vk) + " " + std::to_string(ch) + flags;
}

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
        {"f10 and arrows", {KeyEvent(true, SDLK_F10), KeyEvent(true, SDLK_UP)}, {Key(true, VK_F10, 0), Key(true, VK_UP, 0)}},
        {"accented text in code page 850", {TextEvent("\xC3\xA9\xC3\x9F")}, {Key(true, 0, 0x82), Key(true, 0, 0xE1)}},
        {"characters code page 850 lacks are dropped", {TextEvent("\xE2\x82\xAC" "a")}, {Key(true, 0, 'a')}},
        {"keys of no meaning here", {KeyEvent(true, SDLK_VOLUMEUP)}, {}},
    };
    for (const Case& c : cases) {
        SdlInput input(Fit(640, 480, 640, 480));
        EXPECT_EQ(Feed(input, c.events), c.expected) << c.what;
    }
}

TEST(SdlInput, MouseIsInDesktopCoordinatesAtTheZoom) {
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

    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].kind, input::Kind::MouseMove);
    EXPECT_EQ(out[0].x, 10);
    EXPECT_EQ(out[0].y, 479);
    EXPECT_EQ(out[1].kind, input::Kind::ButtonDown);
    EXPECT_EQ(out[1].button, 2);
    EXPECT_EQ(out[1].x, 639);
    EXPECT_EQ(out[1].y, 0);
    EXPECT_EQ(out[2].x, 0) << "clamped to the desktop";
    EXPECT_EQ(out[2].y, 0);
    EXPECT_EQ(out[3].kind, input::Kind::Close);
}

}  // namespace
}  // namespace pm::display

/*
 * Feeds made-up X key presses, pointer moves and button presses to XInput and compares the desktop
 * events it appends to a queue. Keys go in as XKey values holding the plain symbol, the symbol
 * after modifiers, the text and, in some tests, the modifier state; Feed turns what comes out into
 * short strings, so a table row can list its whole expected sequence. A text-input switch decides
 * whether the text counts, and held modifiers carry over from key to key, so each row of a key
 * table gets its own XInput.
 */
#include "display/x11/x_input.h"
#include "input/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pm_win.h"

#include <X11/X.h>
#define XK_TECHNICAL
#define XK_SPECIAL
#include <X11/keysym.h>

namespace pm::display {
namespace {

constexpr unsigned long kVolumeUp = 0x1008FF13;  // XF86AudioRaiseVolume

// A press or release of the key named `sym`; `typed` is its symbol with the
// modifiers applied, the same as `sym` unless given.
XKey Down(unsigned long sym, unsigned long typed = 0, std::string text = {}) {
    // Zero is NoSymbol, so leaving out `typed` copies `sym`, and a row cannot give a real `sym`
    // with an empty `typed`. The modifiers stay unset, which is not the same as zero: unset leaves
    // XInput with the modifier keys it has seen, while a zero says that none is held.
    return {true, sym, typed ? typed : sym, std::move(text), std::nullopt};
}
XKey Up(unsigned long sym, unsigned long typed = 0) {
    // A release has no text, so its character can only come from the symbols: a press of e with
    // the text e acute is 0x82, its release plain 'e'.
    return {false, sym, typed ? typed : sym, {}, std::nullopt};
}

// "down vk ch" or "up vk ch" with the modifier flags after them.
std::string Describe(const input::Event& e) {
    // A refused character is compared by its kind alone; key, character and flags stay out of the
    // string.
    if (e.kind == input::Kind::Untypable) return "untypable";
    std::string s = e.kind == input::Kind::KeyDown ? "down" : e.kind == input::Kind::KeyUp ? "up" : "other";
    s += " " + std::to_string(e.vk) + " " + std::to_string(e.ch);
    // The flags follow in the fixed order shift, ctrl, alt, and an expected string must list them
    // the same way.
    if (e.shift) s += " +shift";
    if (e.ctrl) s += " +ctrl";
    if (e.alt) s += " +alt";
    return s;
}

std::string Key(bool down, int vk, int ch, const char* flags = "") {
    // `flags` is appended as it stands, so it needs its leading space to match Describe: Key(true,
    // 0, 'R', " +shift +ctrl") is "down 0 82 +shift +ctrl".
    return std::string(down ? "down " : "up ") + std::to_string(vk) + " " + std::to_string(ch) + flags;
}

std::vector<std::string> Feed(XInput& input, const std::vector<XKey>& keys) {
    // The queue is new for each call but the XInput is the caller's, so held modifiers and the
    // text switch last from one call to the next. The events of all keys run together; a key that
    // gives none leaves no entry.
    std::deque<input::Event> out;
    for (const XKey& k : keys) input.Key(k, &out);
    std::vector<std::string> seen;
    for (const input::Event& e : out) seen.push_back(Describe(e));
    return seen;
}

// One row: the keys in the order they are fed and the complete list of events they must give. An
// empty list means that no event may come out.
struct Case {
    const char* what;
    std::vector<XKey> keys;
    std::vector<std::string> expected;
};

// Characters are read from the UTF-8 text and converted to code page 850: e acute, a space and
// sharp s in one press give 0x82 and 0xE1. Keys that have a virtual key, and keys under Ctrl, go
// by their symbol and ignore the text, or Return would come out a second time as "\r". A
// modifier's own event already shows the new state: the flag is there on its press and gone on its
// release.
TEST(XInput, WithTextInputOnEachPressGivesExactlyOneKeyDown) {
    const Case cases[] = {
        {"the character comes from the text, not the symbol",
         {Down(XK_e, XK_e, "\xC3\xA9"), Up(XK_e)},
         {Key(true, 0, 0x82), Key(false, 0, 'e')}},
        {"shifted letter",
         {Down(XK_Shift_L), Down(XK_a, XK_A, "A"), Up(XK_a, XK_A), Up(XK_Shift_L)},
         {Key(true, VK_SHIFT, 0, " +shift"), Key(true, 0, 'A', " +shift"), Key(false, 0, 'A', " +shift"),
          Key(false, VK_SHIFT, 0)}},
        {"ctrl+r from the key symbol, its text dropped",
         {Down(XK_Control_L), Down(XK_r, XK_r, "\x12"), Up(XK_r), Up(XK_Control_L)},
         {Key(true, VK_CTRL, 0, " +ctrl"), Key(true, 0, 'r', " +ctrl"), Key(false, 0, 'r', " +ctrl"),
          Key(false, VK_CTRL, 0)}},
        {"ctrl+shift+r is the capital",
         {Down(XK_Control_R), Down(XK_Shift_R), Down(XK_r, XK_R, "\x12")},
         {Key(true, VK_CTRL, 0, " +ctrl"), Key(true, VK_SHIFT, 0, " +shift +ctrl"),
          Key(true, 0, 'R', " +shift +ctrl")}},
        {"space is a virtual key, its text dropped",
         {Down(XK_space, XK_space, " "), Up(XK_space)},
         {Key(true, VK_SPACE, ' '), Key(false, VK_SPACE, ' ')}},
        {"the control characters of virtual keys are not text",
         {Down(XK_Return, XK_Return, "\r"), Down(XK_Escape, XK_Escape, "\x1B"),
          Down(XK_BackSpace, XK_BackSpace, "\b"), Down(XK_Tab, XK_Tab, "\t"),
          Down(XK_Delete, XK_Delete, "\x7F"), Down(XK_KP_Enter, XK_KP_Enter, "\r")},
         {Key(true, VK_NEWLINE, 0x0D), Key(true, VK_ESC, 0x1B), Key(true, VK_BACKSPACE, 0x08),
          Key(true, VK_TAB, 0x09), Key(true, VK_DELETE, 0), Key(true, VK_ENTER, 0x0D)}},
        {"backspace with alt",
         {Down(XK_Alt_L), Down(XK_BackSpace)},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, VK_BACKSPACE, 0x08, " +alt")}},
        {"shift+tab is backtab",
         {Down(XK_Shift_R), Down(XK_Tab, XK_ISO_Left_Tab)},
         {Key(true, VK_SHIFT, 0, " +shift"), Key(true, VK_BACKTAB, 0, " +shift")}},
        {"so is a key whose own symbol is ISO_Left_Tab",
         {Down(XK_Shift_L), Down(XK_ISO_Left_Tab)},
         {Key(true, VK_SHIFT, 0, " +shift"), Key(true, VK_BACKTAB, 0, " +shift")}},
        {"f10 and arrows",
         {Down(XK_F10), Down(XK_Up), Down(XK_Prior), Down(XK_Next)},
         {Key(true, VK_F10, 0), Key(true, VK_UP, 0), Key(true, VK_PAGEUP, 0), Key(true, VK_PAGEDOWN, 0)}},
        {"a composed character has no key symbol, only its text",
         {Down(NoSymbol, NoSymbol, "\xC3\xA9")},
         {Key(true, 0, 0x82)}},
        {"several characters of one press, the space among them dropped",
         {Down(NoSymbol, NoSymbol, "\xC3\xA9 \xC3\x9F")},
         {Key(true, 0, 0x82), Key(true, 0, 0xE1)}},
        {"characters code page 850 lacks are refused, not lost",
         {Down(NoSymbol, NoSymbol,
               "\xE2\x82\xAC"
               "a")},
         {"untypable", Key(true, 0, 'a')}},
        {"keypad without Num Lock: the keys printed under the digits",
         {Down(XK_KP_Home), Down(XK_KP_End), Down(XK_KP_Prior), Down(XK_KP_Next), Down(XK_KP_Insert),
          Down(XK_KP_Delete), Down(XK_KP_Left), Down(XK_KP_Right), Down(XK_KP_Down), Down(XK_KP_Begin),
          Down(XK_KP_Up), Up(XK_KP_Up)},
         {Key(true, VK_HOME, 0), Key(true, VK_END, 0), Key(true, VK_PAGEUP, 0), Key(true, VK_PAGEDOWN, 0),
          Key(true, VK_INSERT, 0), Key(true, VK_DELETE, 0), Key(true, VK_LEFT, 0), Key(true, VK_RIGHT, 0),
          Key(true, VK_DOWN, 0), Key(true, VK_UP, 0), Key(false, VK_UP, 0)}},
        {"keypad with Num Lock: the digit comes from the text",
         {Down(XK_KP_Home, XK_KP_7, "7"), Up(XK_KP_Home, XK_KP_7)},
         {Key(true, 0, '7'), Key(false, 0, '7')}},
        {"a press with no text takes its symbol's character",
         {Down(XK_b), Down(XK_KP_Delete, XK_KP_Decimal)},
         {Key(true, 0, 'b'), Key(true, 0, '.')}},
        {"keys of no meaning here",
         {Down(kVolumeUp), Down(XK_dead_acute), Down(NoSymbol), Up(kVolumeUp)},
         {}},
    };
    for (const Case& c : cases) {
        // Rows such as ctrl+shift+r end with modifiers still down; a shared XInput would put their
        // flags on the next row's keys.
        XInput input(Fit(640, 480, 640, 480));
        input.SetTextInput(true);
        // The whole lists must be equal, so a second event for one press fails just as a lost one
        // does.
        EXPECT_EQ(Feed(input, c.keys), c.expected) << c.what;
    }
}

// With no entry field focused the input method is off: every key comes
// from its symbol, the layout's shifted one where it has one.
TEST(XInput, WithTextInputOffKeysComeFromTheirSymbols) {
    // The typed symbol goes first and the key's plain one is the fallback: Cyrillic_ES on the c
    // key gives 'C', its case taken from the held Shift since the plain symbol is a small c. A
    // Unicode keysym is 0x01000000 plus the code point, so 0x01002592 is U+2592, which is 0xB1 in
    // code page 850. A symbol with no character there gives no event at all, where text would give
    // "untypable".
    const Case cases[] = {
        {"a letter", {Down(XK_a), Up(XK_a)}, {Key(true, 0, 'a'), Key(false, 0, 'a')}},
        {"shifted",
         {Down(XK_Shift_L), Down(XK_y, XK_Y), Down(XK_1, XK_exclam)},
         {Key(true, VK_SHIFT, 0, " +shift"), Key(true, 0, 'Y', " +shift"), Key(true, 0, '!', " +shift")}},
        {"Caps Lock makes the typed symbol a capital, with no Shift",
         {Down(XK_Caps_Lock), Up(XK_Caps_Lock), Down(XK_a, XK_A)},
         {Key(true, VK_CAPSLOCK, 0), Key(false, VK_CAPSLOCK, 0), Key(true, 0, 'A')}},
        {"space and enter stay virtual keys",
         {Down(XK_space), Down(XK_Return)},
         {Key(true, VK_SPACE, ' '), Key(true, VK_NEWLINE, 0x0D)}},
        {"a Latin-1 key of the layout's own: e acute", {Down(XK_eacute)}, {Key(true, 0, 0x82)}},
        {"a Unicode keysym", {Down(0x01002592)}, {Key(true, 0, 0xB1)}},
        {"legacy keysyms of characters code page 850 has",
         {Down(XK_idotless), Down(XK_function), Down(XK_upleftcorner), Down(XK_hebrew_doublelowline)},
         {Key(true, 0, 0xD5), Key(true, 0, 0x9F), Key(true, 0, 0xDA), Key(true, 0, 0xF2)}},
        {"ones code page 850 lacks give nothing",
         {Down(XK_EuroSign), Down(0x010020AC), Down(XK_Greek_alpha), Down(0x01000007)},
         {}},
        {"a letter of another alphabet falls back to the key's Latin one",
         {Down(XK_c, XK_Cyrillic_es), Down(XK_Shift_L), Down(XK_c, XK_Cyrillic_ES)},
         {Key(true, 0, 'c'), Key(true, VK_SHIFT, 0, " +shift"), Key(true, 0, 'C', " +shift")}},
        {"keypad with Num Lock: digits and the point from the typed symbol",
         {Down(XK_KP_Insert, XK_KP_0), Down(XK_KP_Prior, XK_KP_9), Down(XK_KP_Delete, XK_KP_Decimal),
          Up(XK_KP_Delete, XK_KP_Decimal)},
         {Key(true, 0, '0'), Key(true, 0, '9'), Key(true, 0, '.'), Key(false, 0, '.')}},
        {"the keypad's operators",
         {Down(XK_KP_Multiply), Down(XK_KP_Subtract), Down(XK_KP_Equal)},
         {Key(true, 0, '*'), Key(true, 0, '-'), Key(true, 0, '=')}},
        {"alt+p", {Down(XK_Alt_L), Down(XK_p)}, {Key(true, VK_ALT, 0, " +alt"), Key(true, 0, 'p', " +alt")}},
        {"AltGr's character from the typed symbol",
         {Down(XK_ISO_Level3_Shift), Down(XK_q, XK_at)},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, 0, '@', " +alt")}},
    };
    for (const Case& c : cases) {
        XInput input(Fit(640, 480, 640, 480));
        input.SetTextInput(false);
        EXPECT_EQ(Feed(input, c.keys), c.expected) << c.what;
    }
}

// The same press goes three times to one XInput and only the switch changes between them, so 'e',
// 0x82, 'e' shows that a change counts from the next key on and leaves nothing behind.
TEST(XInput, TextCountsOnlyWhileTextInputIsOn) {
    XInput input(Fit(640, 480, 640, 480));
    const XKey e = Down(XK_e, XK_e, "\xC3\xA9");
    EXPECT_EQ(Feed(input, {e}), std::vector<std::string>{Key(true, 0, 'e')}) << "off to begin with";
    input.SetTextInput(true);
    EXPECT_EQ(Feed(input, {e}), std::vector<std::string>{Key(true, 0, 0x82)});
    input.SetTextInput(false);
    EXPECT_EQ(Feed(input, {e}), std::vector<std::string>{Key(true, 0, 'e')});
}

// The left Alt makes shortcuts, so its keys give their symbols; the right
// one is AltGr on most layouts and types the characters it makes.
TEST(XInput, LeftAltTakesTheKeySymbolRightAltKeepsTheText) {
    // Both Alts put +alt on the event, so the flag does not tell which is held; the character
    // does. Under the left Alt the e acute of the text is passed over for 'e', while under AltGr
    // the q key gives the '@' of its text. The refused euro sign shows the text in use as well: as
    // a bare symbol it would not be "untypable".
    const Case cases[] = {
        {"left Alt",
         {Down(XK_Alt_L), Down(XK_e, XK_e, "\xC3\xA9")},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, 0, 'e', " +alt")}},
        {"Meta_L is the left Alt too",
         {Down(XK_Meta_L), Down(XK_e, XK_e, "\xC3\xA9")},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, 0, 'e', " +alt")}},
        {"released, text again",
         {Down(XK_Alt_L), Up(XK_Alt_L), Down(XK_e, XK_e, "\xC3\xA9")},
         {Key(true, VK_ALT, 0, " +alt"), Key(false, VK_ALT, 0), Key(true, 0, 0x82)}},
        // The euro sign is refused as any typed character code page 850 lacks.
        {"AltGr",
         {Down(XK_ISO_Level3_Shift), Down(XK_q, XK_at, "@"), Down(XK_e, XK_EuroSign, "\xE2\x82\xAC")},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, 0, '@', " +alt"), "untypable"}},
        {"Alt_R",
         {Down(XK_Alt_R), Down(XK_q, XK_at, "@"), Down(XK_e, XK_EuroSign, "\xE2\x82\xAC")},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, 0, '@', " +alt"), "untypable"}},
        {"Mode_switch",
         {Down(XK_Mode_switch), Down(XK_q, XK_at, "@"), Down(XK_e, XK_EuroSign, "\xE2\x82\xAC")},
         {Key(true, VK_ALT, 0, " +alt"), Key(true, 0, '@', " +alt"), "untypable"}},
    };
    for (const Case& c : cases) {
        XInput input(Fit(640, 480, 640, 480));
        input.SetTextInput(true);
        EXPECT_EQ(Feed(input, c.keys), c.expected) << c.what;
    }
}

// The modifiers the window reads off each X event stand over those the
// modifier keys' own events told: a Shift pressed while another window had
// the keyboard counts, and one released there no longer does.
TEST(XInput, TheModifiersOfTheEventOutrankTheKeysSeen) {
    const auto with = [](XKey key, unsigned modifiers) {
        key.modifiers = modifiers;
        return key;
    };
    // X reports the modifiers as they were just before the event, so the press of Shift carries 0
    // and its release ShiftMask. The key's own change has to be applied on top, or the press would
    // lack +shift and the release would have it. Mod1 and Mod5 both come out as +alt but still
    // differ in the character: Mod1 takes the symbol 'e', Mod5 keeps the text '@'.
    const Case cases[] = {
        {"Shift held from before", {with(Down(XK_a, XK_A, "A"), ShiftMask)}, {Key(true, 0, 'A', " +shift")}},
        {"Ctrl held from before: the symbol, not its text",
         {with(Down(XK_r, XK_r, "\x12"), ControlMask)},
         {Key(true, 0, 'r', " +ctrl")}},
        {"a Shift released elsewhere",
         {Down(XK_Shift_L), with(Down(XK_a, XK_a, "a"), 0)},
         {Key(true, VK_SHIFT, 0, " +shift"), Key(true, 0, 'a')}},
        {"the left Alt is Mod1: the symbol",
         {with(Down(XK_e, XK_e, "\xC3\xA9"), Mod1Mask)},
         {Key(true, 0, 'e', " +alt")}},
        {"AltGr is Mod5: its text", {with(Down(XK_q, XK_at, "@"), Mod5Mask)}, {Key(true, 0, '@', " +alt")}},
        {"a modifier key's own press and release on top",
         {with(Down(XK_Shift_L), 0), with(Up(XK_Shift_L), ShiftMask)},
         {Key(true, VK_SHIFT, 0, " +shift"), Key(false, VK_SHIFT, 0)}},
    };
    for (const Case& c : cases) {
        XInput input(Fit(640, 480, 640, 480));
        input.SetTextInput(true);
        EXPECT_EQ(Feed(input, c.keys), c.expected) << c.what;
    }
}

// Characters carry the scan code of the US key that types them, whether
// they came from the text or from the key symbol.
TEST(XInput, CharactersCarryTheScanCodeOfTheirKey) {
    // The scan code follows the character, not the key struck: '1' from the keypad and '!' both
    // give 0x02, 'a' and 'A' both 0x1E. No US key types e acute, so it has 0.
    const struct {
        XKey key;
        bool textInput;
        UCHAR scan;
    } cases[] = {
        {Down(XK_a, XK_a, "a"), true, 0x1E},
        {Down(XK_a, XK_A, "A"), true, 0x1E},
        {Down(XK_a, XK_A), false, 0x1E},
        {Down(XK_1, XK_exclam), false, 0x02},
        {Down(XK_KP_End, XK_KP_1, "1"), true, 0x02},
        {Down(XK_eacute), false, 0},
    };
    for (const auto& c : cases) {
        XInput input(Fit(640, 480, 640, 480));
        input.SetTextInput(c.textInput);
        std::deque<input::Event> out;
        input.Key(c.key, &out);
        // This must stop the test: with no event in the queue there is no out[0] to read below.
        ASSERT_EQ(out.size(), 1u) << c.key.typed;
        EXPECT_EQ(out[0].scan, c.scan) << c.key.typed;
    }
}

TEST(XInput, PointerIsInDesktopCoordinatesAtTheZoom) {
    // Zoom 2, with a black band of 10 pixels left and right and 20 above and below.
    XInput input(Fit(640, 480, 1300, 1000));
    // X counts y from the top, the desktop from the bottom. Motion to 31, 20: 31 less the band of
    // 10 is 21, halved 10; 20 less 20 is row 0, the top one, which is 479. On the black, 2 lies
    // left of the picture and becomes 0, and 999 gives row 489, held to the last row 479 and so 0
    // from the bottom.
    const struct {
        const char* what;
        bool motion, down;
        unsigned button;  // X's
        int x, y;
        input::Kind kind;
        int desktopButton, desktopX, desktopY;
    } cases[] = {
        {"motion", true, false, 0, 31, 20, input::Kind::MouseMove, 1, 10, 479},
        {"on the black, clamped", true, false, 0, 2, 999, input::Kind::MouseMove, 1, 0, 0},
        {"far outside", true, false, 0, 5000, -5, input::Kind::MouseMove, 1, 639, 479},
        {"left", false, true, 1, 1289, 979, input::Kind::ButtonDown, 1, 639, 0},
        {"right is the desktop's second", false, true, 3, 10, 20, input::Kind::ButtonDown, 2, 0, 479},
        {"middle the third", false, false, 2, 10, 20, input::Kind::ButtonUp, 3, 0, 479},
    };
    for (const auto& c : cases) {
        std::deque<input::Event> out;
        if (c.motion) input.Motion(c.x, c.y, &out);
        else input.Button(c.down, c.button, c.x, c.y, &out);
        ASSERT_EQ(out.size(), 1u) << c.what;
        EXPECT_EQ(out[0].kind, c.kind) << c.what;
        // A motion has no button to compare; the 1 in its rows only fills the column.
        if (!c.motion) {
            EXPECT_EQ(out[0].button, c.desktopButton) << c.what;
        }
        EXPECT_EQ(out[0].x, c.desktopX) << c.what;
        EXPECT_EQ(out[0].y, c.desktopY) << c.what;
    }
}

// X sends each step of the wheel as a press and a release of a button, so only the press may
// count, or one step would turn two notches. Button 4 is +1 and button 5 is -1; 6 and 7 give no
// event either way.
TEST(XInput, TheWheelTurnsAtThePointerInNotchesAwayFromTheUser) {
    XInput input(Fit(640, 480, 1280, 960));
    const struct {
        bool down;
        unsigned button;
        int notches;  // 0: no event
    } cases[] = {
        {true, 4, 1}, {true, 5, -1}, {false, 4, 0}, {false, 5, 0}, {true, 6, 0}, {true, 7, 0}, {false, 6, 0},
    };
    for (const auto& c : cases) {
        std::deque<input::Event> out;
        input.Button(c.down, c.button, 200, 100, &out);
        if (c.notches == 0) {
            EXPECT_TRUE(out.empty()) << c.button << (c.down ? " down" : " up");
            continue;
        }
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, input::Kind::Wheel);
        EXPECT_EQ(out[0].notches, c.notches);
        EXPECT_EQ(out[0].x, 100);
        // At 1280x960 the zoom is exactly 2 with no band: x 200 is 100, and y 100 is row 50 from
        // the top, 429 from the bottom.
        EXPECT_EQ(out[0].y, 479 - 50);
    }
}

// Every key an input script can name comes from the real keyboard as the
// same virtual key and character.
TEST(XInput, EveryKeyTheScriptNamesArrivesFromTheKeyboard) {
    // "enter" is the main Return key, which arrives as VK_NEWLINE; the keypad's Enter is VK_ENTER
    // and has no name here. A name new to the script is checked only once it has a row in this
    // list.
    const std::pair<const char*, unsigned long> keys[] = {
        {"enter", XK_Return},
        {"esc", XK_Escape},
        {"tab", XK_Tab},
        {"space", XK_space},
        {"backspace", XK_BackSpace},
        {"delete", XK_Delete},
        {"insert", XK_Insert},
        {"up", XK_Up},
        {"down", XK_Down},
        {"left", XK_Left},
        {"right", XK_Right},
        {"home", XK_Home},
        {"end", XK_End},
        {"pageup", XK_Prior},
        {"pagedown", XK_Next},
        {"f1", XK_F1},
        {"f2", XK_F2},
        {"f3", XK_F3},
        {"f4", XK_F4},
        {"f5", XK_F5},
        {"f6", XK_F6},
        {"f7", XK_F7},
        {"f8", XK_F8},
        {"f9", XK_F9},
        {"f10", XK_F10},
        {"f11", XK_F11},
        {"f12", XK_F12},
        {"ctrl", XK_Control_L},
        {"alt", XK_Alt_L},
        {"shift", XK_Shift_L},
    };
    for (const auto& [name, sym] : keys) {
        const input::NamedKey* named = input::FindNamedKey(name);
        ASSERT_NE(named, nullptr) << name;
        XInput input(Fit(640, 480, 640, 480));
        std::deque<input::Event> out;
        // Text input is off in a new XInput and the press has no text, so everything compared
        // comes from the symbol. Modifier keys give an event of their own too, so one event is
        // right for ctrl, alt and shift as well.
        input.Key(Down(sym), &out);
        ASSERT_EQ(out.size(), 1u) << name;
        EXPECT_EQ(out[0].vk, named->vk) << name;
        EXPECT_EQ(out[0].ch, named->ch) << name;
        EXPECT_EQ(out[0].scan, named->scan) << name;
    }
}

}  // namespace
}  // namespace pm::display

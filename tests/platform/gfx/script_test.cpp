/*
 * Checks how script text becomes a queue of input events, and how a script file is loaded.
 * Parsed() runs text through Script::Parse on a 640 x 480 screen, and Describe() flattens each
 * event to a short string, so the tables compare whole event sequences as plain text. Bad lines go
 * to Script::Parse directly and are judged by the start of their message and by a queue left as it
 * was. Loading works on real files made by ScriptFile, and a load that fails is observed as a
 * process exit with code 2.
 */
#include "input/script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pm_win.h"
#include "support/desk.h"

namespace pm::input {
namespace {

// One event as a short line: "down NEWLINE 0D", "up CTRL +ctrl", "move 3 4".
std::string Describe(const Event& e) {
    // Built once, on the first call. A key that is not listed still gets a description, "vk" and
    // its number, so a new key in a table row shows up as a readable mismatch instead of an
    // exception from at().
    static const std::map<USHORT, std::string> names = {
        {VK_NEWLINE, "NEWLINE"},   {VK_ESC, "ESC"},       {VK_TAB, "TAB"},
        {VK_BACKTAB, "BACKTAB"},   {VK_SPACE, "SPACE"},   {VK_BACKSPACE, "BACKSPACE"},
        {VK_DELETE, "DELETE"},     {VK_INSERT, "INSERT"}, {VK_UP, "UP"},
        {VK_DOWN, "DOWN"},         {VK_LEFT, "LEFT"},     {VK_RIGHT, "RIGHT"},
        {VK_HOME, "HOME"},         {VK_END, "END"},       {VK_PAGEUP, "PAGEUP"},
        {VK_PAGEDOWN, "PAGEDOWN"}, {VK_F1, "F1"},         {VK_F4, "F4"},
        {VK_F10, "F10"},           {VK_F12, "F12"},       {VK_SHIFT, "SHIFT"},
        {VK_CTRL, "CTRL"},         {VK_ALT, "ALT"},
    };
    char buffer[64];
    switch (e.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp: {
            std::string s = e.kind == Kind::KeyDown ? "down" : "up";
            // A zero vk adds nothing, so a plain character shows only its code: typing "a" gives
            // "down 61", while the space bar has both parts, "down SPACE 20".
            if (e.vk) s += " " + (names.count(e.vk) ? names.at(e.vk) : "vk" + std::to_string(e.vk));
            // Keys without a character stop at the name: Delete is "down DELETE", but Tab is "down
            // TAB 09". The format pads to two hex digits, which the expected strings rely on.
            if (e.ch) {
                std::snprintf(buffer, sizeof buffer, " %02X", e.ch);
                s += buffer;
            }
            // The flags come out in the fixed order shift, ctrl, alt, whatever order the script
            // used. That is why "key ctrl+shift+x" is expected as "58 +shift +ctrl".
            if (e.shift) s += " +shift";
            if (e.ctrl) s += " +ctrl";
            if (e.alt) s += " +alt";
            return s;
        }
        case Kind::MouseMove: return "move " + std::to_string(e.x) + " " + std::to_string(e.y);
        case Kind::ButtonDown:
        case Kind::ButtonUp:
            // The button is printed as its number. The table expects 1 for click, 2 for rclick and
            // 3 for mclick.
            return std::string(e.kind == Kind::ButtonDown ? "press " : "release ") +
                   std::to_string(e.button) + " " + std::to_string(e.x) + " " + std::to_string(e.y);
        case Kind::Wheel:
            return "wheel " + std::to_string(e.notches) + " " + std::to_string(e.x) + " " +
                   std::to_string(e.y);
        case Kind::Untypable: return "untypable";
        case Kind::Wait: return "wait " + std::to_string(e.waitMs);
        case Kind::Screenshot: return "shot " + e.path;
        case Kind::Close: return "close";
        case Kind::HostLost: return "lost";
        case Kind::HostFocus: return e.focused ? "focus" : "unfocus";
    }
    // Reached only by a kind the switch does not list. Without a default label there, a compiler
    // can warn when a kind is added and not described.
    return "?";
}

// Parses on an explicit 640 x 480 screen, so the position limits in the tables are fixed here. A
// failed parse is reported with the script and its error but does not stop the test; the caller
// then compares whatever events there are.
std::vector<std::string> Parsed(const std::string& text) {
    std::deque<Event> events;
    std::string error;
    EXPECT_TRUE(Script::Parse(text, &events, &error, 640, 480)) << text << ": " << error;
    std::vector<std::string> out;
    for (const Event& e : events) out.push_back(Describe(e));
    return out;
}

// Modifiers wrap the key: they go down in the order written and come up in reverse. A modifier's
// own press already carries its flag and its release no longer does, so "key ctrl+alt" ends with
// "up ALT +ctrl", then "up CTRL".
TEST(Script, LinesExpandIntoEvents) {
    struct Case {
        std::string line;
        std::vector<std::string> events;
    };
    // Some rows pin down less obvious rules. "key A" sets the shift flag without pressing a Shift
    // key, while "key shift+a" presses one. In "ctrl++" the last plus is the key itself. After
    // "type" one space separates and further ones are typed, the trailing one too. Dragging from 0
    // 0 to 16 8 takes eight moves of 2 and 1, but a one-pixel drag takes a single move. The
    // longest wait is 4294967295, the largest 32-bit value.
    const Case cases[] = {
        {"key enter", {"down NEWLINE 0D", "up NEWLINE 0D"}},
        {"key esc", {"down ESC 1B", "up ESC 1B"}},
        {"key tab", {"down TAB 09", "up TAB 09"}},
        {"key shift+tab", {"down SHIFT +shift", "down BACKTAB +shift", "up BACKTAB +shift", "up SHIFT"}},
        {"key space", {"down SPACE 20", "up SPACE 20"}},
        {"key backspace", {"down BACKSPACE 08", "up BACKSPACE 08"}},
        {"key alt+backspace", {"down ALT +alt", "down BACKSPACE 08 +alt", "up BACKSPACE 08 +alt", "up ALT"}},
        {"key delete", {"down DELETE", "up DELETE"}},
        {"key pagedown", {"down PAGEDOWN", "up PAGEDOWN"}},
        {"key F1", {"down F1", "up F1"}},
        {"key f10", {"down F10", "up F10"}},
        {"key f12", {"down F12", "up F12"}},
        {"key alt+f4", {"down ALT +alt", "down F4 +alt", "up F4 +alt", "up ALT"}},
        {"key alt", {"down ALT +alt", "up ALT"}},
        {"key ctrl+r", {"down CTRL +ctrl", "down 72 +ctrl", "up 72 +ctrl", "up CTRL"}},
        {"key alt+p", {"down ALT +alt", "down 70 +alt", "up 70 +alt", "up ALT"}},
        {"key shift+a", {"down SHIFT +shift", "down 41 +shift", "up 41 +shift", "up SHIFT"}},
        {"key shift+1", {"down SHIFT +shift", "down 21 +shift", "up 21 +shift", "up SHIFT"}},
        {"key ctrl+shift+x",
         {"down CTRL +ctrl", "down SHIFT +shift +ctrl", "down 58 +shift +ctrl", "up 58 +shift +ctrl",
          "up SHIFT +ctrl", "up CTRL"}},
        {"key ctrl+alt", {"down CTRL +ctrl", "down ALT +ctrl +alt", "up ALT +ctrl", "up CTRL"}},
        {"key 7", {"down 37", "up 37"}},
        {"key A", {"down 41 +shift", "up 41 +shift"}},
        {"key +", {"down 2B +shift", "up 2B +shift"}},
        {"key ctrl++", {"down CTRL +ctrl", "down 2B +shift +ctrl", "up 2B +shift +ctrl", "up CTRL"}},
        {"key \x82", {"down 82", "up 82"}},
        {"type Hi you",
         {"down 48 +shift", "up 48 +shift", "down 69", "up 69", "down SPACE 20", "up SPACE 20", "down 79",
          "up 79", "down 6F", "up 6F", "down 75", "up 75"}},
        {"type  a", {"down SPACE 20", "up SPACE 20", "down 61", "up 61"}},
        {"type a\\\\b\\x82\\xFf",
         {"down 61", "up 61", "down 5C", "up 5C", "down 62", "up 62", "down 82", "up 82", "down FF",
          "up FF"}},
        {"type #x ", {"down 23 +shift", "up 23 +shift", "down 78", "up 78", "down SPACE 20", "up SPACE 20"}},
        {"click 10 20", {"move 10 20", "press 1 10 20", "release 1 10 20"}},
        {"rclick 0 479", {"move 0 479", "press 2 0 479", "release 2 0 479"}},
        {"mclick 3 4", {"move 3 4", "press 3 3 4", "release 3 3 4"}},
        {"wheelup 300 200", {"move 300 200", "wheel 1 300 200"}},
        {"wheeldown 0 0", {"move 0 0", "wheel -1 0 0"}},
        {"dblclick 639 0",
         {"move 639 0", "press 1 639 0", "release 1 639 0", "press 1 639 0", "release 1 639 0"}},
        {"drag 0 0 16 8",
         {"move 0 0", "press 1 0 0", "move 2 1", "move 4 2", "move 6 3", "move 8 4", "move 10 5", "move 12 6",
          "move 14 7", "move 16 8", "release 1 16 8"}},
        {"drag 5 5 6 5", {"move 5 5", "press 1 5 5", "move 6 5", "release 1 6 5"}},
        {"wait 250", {"wait 250"}},
        {"wait 4294967295", {"wait 4294967295"}},
        {"screenshot out/shot 1.png", {"shot out/shot 1.png"}},
        {"   click   1\t2  \r", {"move 1 2", "press 1 1 2", "release 1 1 2"}},
        {"# key enter", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parsed(c.line), c.events) << c.line;
}

// Describe() leaves the scan code out, so it is checked here on the events themselves.
TEST(Script, KeysCarryPcScanCodes) {
    std::deque<Event> events;
    std::string error;
    ASSERT_TRUE(Script::Parse("key enter\nkey a\nkey alt\n", &events, &error)) << error;
    // Has to be fatal, as the lines below index the queue. Each of the three keys gives a press
    // and a release, so the presses sit at 0, 2 and 4.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].scan, 0x1C);
    EXPECT_EQ(events[2].scan, 0x1E);
    EXPECT_EQ(events[4].scan, 0x38);
}

TEST(Script, WholeScriptKeepsOrderAndSkipsComments) {
    // Mixes CR LF and bare LF endings, a blank line, an indented comment and a last line with no
    // line end. None of these may add an event or leave a stray character in the file name.
    const std::string text =
        "# a demonstration\r\nkey alt\r\n\r\nwait 100\r\n  # indented comment\nscreenshot a.png";
    EXPECT_EQ(Parsed(text), (std::vector<std::string>{"down ALT +alt", "up ALT", "wait 100", "shot a.png"}));
}

TEST(Script, BadLinesNameTheLineAndWhatWasExpected) {
    struct Case {
        std::string text;
        std::string error;  // the start of the message
    };
    const Case cases[] = {
        {"jump 1 2", "line 1: unknown command \"jump\"; expected key, type, click"},
        {"\n\nKey enter", "line 3: unknown command \"Key\"; expected key"},
        {"key", "line 1: no key given; expected key K: enter, esc"},
        {"key return", "line 1: unknown key \"return\"; expected key K: enter"},
        {"key ctrl+", "line 1: no key after the modifiers in \"ctrl+\"; expected key K"},
        {"key meta+x", "line 1: unknown modifier \"meta\" in \"meta+x\"; expected ctrl, alt or shift"},
        {"key f+x", "line 1: unknown modifier \"f\" in \"f+x\""},
        {"key ctrl+ctrl+x", "line 1: modifier \"ctrl\" given twice in \"ctrl+ctrl+x\"; expected each of"},
        {"key alt+alt", "line 1: modifier \"alt\" given twice"},
        {"key f13", "line 1: unknown key \"f13\""},
        {"key a b", "line 1: unknown key \"a b\""},
        {"type", "line 1: nothing to type; expected type TEXT"},
        {"type a\\qb", "line 1: bad escape \"\\qb\"; expected \\xHH with two hex digits, or \\\\"},
        {"type \\x4", "line 1: bad escape \"\\x4\""},
        {"type \\xG1", "line 1: bad escape \"\\xG1\""},
        {"click 10",
         "line 1: click takes 2 numbers, got 1; expected click X Y, whole numbers on the 640 x 480"},
        {"click 1 2 3", "line 1: click takes 2 numbers, got 3"},
        {"click 1x 2", "line 1: bad number \"1x\"; expected click X Y"},
        {"rclick -1 2", "line 1: position \"-1\" is off the screen; expected rclick X Y"},
        {"dblclick 640 0", "line 1: position \"640\" is off the screen"},
        {"wheeldown 5 480", "line 1: position \"480\" is off the screen; expected wheeldown X Y"},
        {"mclick 5", "line 1: mclick takes 2 numbers, got 1; expected mclick X Y"},
        {"click 0 480", "line 1: position \"480\" is off the screen"},
        {"drag 1 2 3", "line 1: drag takes 4 numbers, got 3; expected drag X1 Y1 X2 Y2"},
        {"wait", "line 1: wait takes 1 number, got 0; expected wait MS"},
        {"wait soon", "line 1: bad number \"soon\"; expected wait MS"},
        {"wait -5", "line 1: bad number \"-5\""},
        {"wait 4294967296", "line 1: bad number \"4294967296\""},
        {"screenshot", "line 1: no file given; expected screenshot FILE"},
        {"key enter\r\nwait 1\r\nclick a b\r\n", "line 3: bad number \"a\""},
    };
    for (const Case& c : cases) {
        std::deque<Event> events;
        events.emplace_back();  // a failed parse leaves the caller's queue alone
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, &events, &error, 640, 480)) << c.text;
        // Only as much of the message as the row gives is compared, so the rest of the help text
        // can change freely. A message shorter than the row still fails.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
        // The one event put in beforehand must be all there is: a size of 0 would mean the queue
        // was cleared, a larger one that events from a bad script leaked into it.
        EXPECT_EQ(events.size(), 1u) << c.text;
    }
}

// A script file in a folder of its own on the desk, removed after the test.
struct ScriptFile {
    std::filesystem::path path;
    // The file gets a folder made just for it. The destructor removes the parent folder with
    // everything in it, so path must not be pointed at a shared folder.
    explicit ScriptFile(const std::string& text) : path(support::TheDesk().NewFolder("script") + "/script") {
        support::WriteFile(path.string(), text);
    }
    ~ScriptFile() { std::filesystem::remove_all(path.parent_path()); }
};

TEST(Script, LoadHandsOutEventsInOrder) {
    ScriptFile file("click 1 2\nwait 5\n");
    auto script = Script::Load(file.path.string());
    ASSERT_TRUE(script);
    std::vector<std::string> seen;
    Event e;
    while (script->Next(&e)) seen.push_back(Describe(e));
    // Once drained, the script reports itself empty and Next() keeps returning false instead of
    // repeating the last event.
    EXPECT_TRUE(script->Empty());
    EXPECT_FALSE(script->Next(&e));
    EXPECT_EQ(seen, (std::vector<std::string>{"move 1 2", "press 1 1 2", "release 1 1 2", "wait 5"}));
}

using ScriptDeathTest = ::testing::Test;

// Script::Load ends the process on a bad script, so each call runs in a child process. The test
// matches its exit code and, as a pattern, what it wrote to standard error.
TEST_F(ScriptDeathTest, BadOrUnreadableScriptExitsTwo) {
    ScriptFile bad("key enter\nkey nokey\n");
    EXPECT_EXIT(Script::Load(bad.path.string()), ::testing::ExitedWithCode(2),
                "PM_SCRIPT: line 2: unknown key \"nokey\"; expected");
    EXPECT_EXIT(Script::Load("/nonexistent/script"), ::testing::ExitedWithCode(2),
                "PM_SCRIPT: cannot read \"/nonexistent/script\": No such file or directory");
    // A folder in place of a file has to fail as unreadable, not pass as an empty script. Its name
    // differs from run to run, hence the wildcard in the pattern.
    EXPECT_EXIT(Script::Load(bad.path.parent_path().string()), ::testing::ExitedWithCode(2),
                "PM_SCRIPT: cannot read .*: Is a directory");
    // The default screen is 640 x 480 when PM_SCREEN is not set.
    ScriptFile offScreen("click 700 10\n");
    // The variable is unset within the checked statement, so the change happens in the child
    // process and this process keeps its own PM_SCREEN.
    EXPECT_EXIT((unsetenv("PM_SCREEN"), Script::Load(offScreen.path.string())), ::testing::ExitedWithCode(2),
                "PM_SCRIPT: line 1: position \"700\" is off the screen");
}

}  // namespace
}  // namespace pm::input

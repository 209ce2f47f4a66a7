// The X window's title and icon name in the encodings X clients read them
// in, from the code page 850 title: UTF-8 in _NET_WM_NAME and
// _NET_WM_ICON_NAME, Latin-1 in WM_NAME and WM_ICON_NAME (type STRING).  A
// name typed in the window is stored in code page 850 and found again when
// typed in a UTF-8 terminal.
#include <gtest/gtest.h>

// After gtest, whose own None the X headers' macro would replace.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>

#include "support/desk.h"
#include "x_session.h"

namespace {

struct Property {
    std::string type;
    std::string bytes;
};

Property Read(const std::string& display, const std::string& window, const char* name) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return {};
    Property p;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, std::stoul(window), XInternAtom(d, name, False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        type != 0) {
        char* typeName = XGetAtomName(d, type);
        p.type = typeName;
        XFree(typeName);
        p.bytes.assign(reinterpret_cast<char*>(data), count);
    }
    if (data) XFree(data);
    XCloseDisplay(d);
    return p;
}

// xdotool types a character its keymap lacks by mapping a spare key to it
// for the one keystroke and back again; a client that reads the key only
// after that has the restored map and loses the character.  Mapped for the
// whole session beforehand, the keys stay, and xdotool uses them.
void MapSpareKeys(const std::string& display, std::initializer_list<KeySym> symbols) {
    Display* d = XOpenDisplay(display.c_str());
    ASSERT_NE(d, nullptr) << display;
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(d, &first, &last);
    KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(first), last - first + 1, &perCode);
    auto symbol = symbols.begin();
    for (int code = last; code >= first && symbol != symbols.end(); --code) {
        const KeySym* row = map + (code - first) * perCode;
        if (std::all_of(row, row + perCode, [](KeySym s) { return s == NoSymbol; })) {
            KeySym both[2] = {*symbol, *symbol};
            XChangeKeyboardMapping(d, code, 2, both, 1);
            ++symbol;
        }
    }
    XFree(map);
    XSync(d, False);
    XCloseDisplay(d);
    ASSERT_EQ(symbol, symbols.end()) << "no spare key left";
}

class WindowNames : public xtest::XTest {
protected:
    WindowNames() : XTest({"xdotool"}, true) {}
};

TEST_F(WindowNames, TitleIsUtf8AndLatin1AndANameTypedThereIsFoundFromTheTerminal) {
    xtest::Program run(server(), {});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    // Save As a name with é (in Latin-1) and ı (in code page 850, not in Latin-1).
    server().Shell("xdotool key alt+p a");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinSetWindowPos(") >= 1; })) << "Save As is up";
    MapSpareKeys(server().Display(), {XK_eacute, XK_idotless});
    server().Shell("xdotool type 'Soirée ı'");
    server().Shell("xdotool key Return");
    ASSERT_TRUE(xtest::Eventually([&] {
        return Read(server().Display(), window, "_NET_WM_NAME").bytes == "Varnek - Soirée ı";
    })) << Read(server().Display(), window, "_NET_WM_NAME").bytes;
    const struct {
        const char* property;
        const char* type;
        std::string bytes;
    } expected[] = {
        {"_NET_WM_NAME", "UTF8_STRING", "Varnek - Soirée ı"},
        {"_NET_WM_ICON_NAME", "UTF8_STRING", "Varnek - Soirée ı"},
        {"WM_NAME", "STRING", "Varnek - Soir\351e ?"},
        {"WM_ICON_NAME", "STRING", "Varnek - Soir\351e ?"},
    };
    for (const auto& e : expected) {
        const Property p = Read(server().Display(), window, e.property);
        EXPECT_EQ(p.type, e.type) << e.property;
        EXPECT_EQ(p.bytes, e.bytes) << e.property;
    }
    EXPECT_NE(support::ReadFile(run.Path("work/varnek.ini")).find("[Soir\202e \325]\r\n"), std::string::npos)
        << "stored in code page 850";
    ExitWithF3(run);

    // Typed in a UTF-8 terminal, the same name restores it: no window, exit 0.
    xtest::Program restore(run, "varnek", {"SOIRéE ı"}, {{"LC_ALL", "C.UTF-8"}, {"LANG", "C.UTF-8"}});
    EXPECT_EQ(restore.Wait(10000), 0) << restore.Err();
    EXPECT_EQ(restore.Err(), "");
    EXPECT_EQ(restore.Count("WinShowWindow("), 0);
    EXPECT_EQ(restore.Count("WinSetSysColors("), 1);
}

// In an entry field keys go through the X input method: a dead key and the
// Compose key each make one character of the keys typed after them, as
// the user's locale composes them.  Outside one, a dead key types nothing.
TEST_F(WindowNames, DeadKeysAndTheComposeKeyComposeInAnEntryField) {
    xtest::Program run(server(), {}, {{"LANG", "C.UTF-8"}});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    MapSpareKeys(server().Display(), {XK_dead_acute, XK_dead_diaeresis, XK_Multi_key});
    server().Shell("xdotool key dead_acute");
    server().Shell("xdotool key alt+p a");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinSetWindowPos(") >= 1; })) << "Save As is up";
    server().Shell("xdotool key dead_acute e dead_diaeresis u Multi_key o slash x Return");
    ASSERT_TRUE(xtest::Eventually([&] {
        return Read(server().Display(), window, "_NET_WM_NAME").bytes == "Varnek - éüøx";
    })) << Read(server().Display(), window, "_NET_WM_NAME").bytes;
    ExitWithF3(run);
}

}  // namespace

// Preference names between the terminal and the preference file: the file
// holds code page 850, the terminal speaks the locale's character set.  Run
// as a user types the commands, in a UTF-8 locale and in C.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/program_desk.h"
#include "support/trace.h"

namespace {

constexpr const char* kUtf8 = "C.UTF-8";
constexpr const char* kEndTheWindow = "key enter\nkey alt+f4\n";  // the notice, then the window

// The Background a preference sets tells which one a restore applied.
std::string Section(const std::string& cp850Name, int blue) {
    return "[" + cp850Name + "]\r\nBackground: 0 0 " + std::to_string(blue) + "\r\n\r\n";
}

struct Name {
    std::string cp850;
    std::string utf8;
};

// Letters of code page 850's upper half, box drawing, and the characters a
// shell treats specially.
const Name kNames[] = {
    {"Soir\202e bleue", "Soirée bleue"}, {"Caf\202 cr\212me", "Café crème"},
    {"\x9Dre \xE1 \x98", "Øre ß ÿ"},     {"Box \xC4\xC5\xDB", "Box ─┼█"},
    {"Night Work", "Night Work"},        {"It's \"q\" $HOME \\ * a", "It's \"q\" $HOME \\ * a"},
};

class LocaleNames : public testing::Test {
protected:
    void SetUp() override {
        std::string file;
        for (size_t i = 0; i < std::size(kNames); ++i) file += Section(kNames[i].cp850, 10 + int(i));
        desk_.Write("work/varnek.ini", file);
    }
    void InLocale(const char* locale) {
        desk_.Set("LC_ALL", locale);
        desk_.Set("LANG", locale);
    }
    std::string Background() { return desk_.Show()["SYSCLR -24"]; }
    support::ProgramDesk desk_;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What --list prints, given back as the argument, restores that preference.
TEST_F(LocaleNames, ListLinesRoundTripInUtf8AndInC) {
    for (const char* locale : {kUtf8, "C", "POSIX"}) {
        SCOPED_TRACE(locale);
        InLocale(locale);
        const bool utf8 = locale == kUtf8;
        support::ProgramRun list = desk_.Varnek({"--list"});
        ASSERT_EQ(list.exitCode, 0) << list.err;
        std::string expected;
        for (const Name& n : kNames) expected += (utf8 ? n.utf8 : n.cp850) + "\n";
        EXPECT_EQ(list.out, expected);
        const std::vector<std::string> lines = Lines(list.out);
        for (size_t i = 0; i < lines.size(); ++i) {
            support::ProgramRun restore = desk_.Varnek({lines[i]});
            EXPECT_EQ(restore.exitCode, 0) << lines[i];
            EXPECT_EQ(restore.err, "") << lines[i];
            EXPECT_EQ(Background(), "0 0 " + std::to_string(10 + i)) << lines[i];
        }
    }
}

struct Lookup {
    const char* locale;
    std::string argument;
    int found;  // the index in kNames, -1 for not found
};

TEST_F(LocaleNames, ANameIsConvertedFromTheLocaleBeforeItIsLookedUp) {
    const Lookup cases[] = {
        {kUtf8, "Soirée bleue", 0},
        {kUtf8, "SOIRéE BLEUE", 0},  // ASCII letters in any case, as before
        {kUtf8, "café CRèME", 1},
        {kUtf8, "Box ─┼█", 3},
        // Not valid UTF-8: taken as the file's own bytes, as before.
        {kUtf8, "Soir\202e bleue", 0},
        {"C", "Soir\202e bleue", 0},
        {"C", "Night Work", 4},
        // In C the bytes are the file's: UTF-8 bytes name nothing there.
        {"C", "Soirée bleue", -1},
        {kUtf8, "SOIRÉE BLEUE", -1},  // É is another letter, as in the window
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.argument);
        InLocale(c.locale);
        ASSERT_EQ(desk_.Pmdesk("reset").exitCode, 0);
        support::ProgramRun run = desk_.Varnek({c.argument}, c.found < 0 ? kEndTheWindow : "");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (c.found >= 0) {
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(Background(), "0 0 " + std::to_string(10 + c.found));
            EXPECT_TRUE(support::CallsIn(run.trace, "WinShowWindow").empty());
        } else {
            EXPECT_EQ(run.err, "varnek: \"" + c.argument + "\" is not in the list of preferences.\n");
            EXPECT_EQ(support::CallsIn(run.trace, "WinShowWindow").size(), 1u);
        }
    }
}

// The notice shows the name in code page 850, the terminal in the locale.
TEST_F(LocaleNames, ANameNotFoundIsToldInEachOnesCharacterSet) {
    InLocale(kUtf8);
    support::ProgramRun run = desk_.Varnek({"Soirée rouge"}, kEndTheWindow);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "varnek: \"Soirée rouge\" is not in the list of preferences.\n");
    const auto boxes = support::CallsIn(run.trace, "WinMessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"\\\"Soir\\x82e rouge\\\" is not in the list of preferences.\""),
              std::string::npos)
        << boxes[0];
}

struct Lacking {
    std::string argument;
    std::string character;
    const char* code;
    std::string inTheBox;  // the name as the notice shows it
};

// A name with a character code page 850 cannot hold cannot be in the file:
// the road of a name not found, with the character named on stderr.  It is
// not looked up with '?' in its place: "Cafe?" is in the file and stays.
TEST_F(LocaleNames, ACharacterCodePage850LacksTakesTheRoadOfANameNotFound) {
    desk_.Write("work/varnek.ini", desk_.Read("work/varnek.ini") + Section("Cafe?", 99) + Section("F?", 98));
    InLocale(kUtf8);
    const Lacking cases[] = {
        {"Cafe€", "€", "U+20AC", "Cafe?"},
        {"Fő", "ő", "U+0151", "F?"},
        {"Soirée ☺", "☺", "U+263A", "Soir\\x82e ?"},
    };
    for (const Lacking& c : cases) {
        SCOPED_TRACE(c.argument);
        ASSERT_EQ(desk_.Pmdesk("reset").exitCode, 0);
        const std::string before = Background();
        support::ProgramRun run = desk_.Varnek({c.argument}, kEndTheWindow);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "varnek: \"" + c.argument +
                               "\" is not in the list of preferences: code page 850, the preference"
                               " file's character set, has no \"" +
                               c.character + "\" (" + c.code + ")\n");
        const auto boxes = support::CallsIn(run.trace, "WinMessageBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("\"\\\"" + c.inTheBox + "\\\" is not in the list"), std::string::npos)
            << boxes[0];
        EXPECT_EQ(support::CallsIn(run.trace, "WinShowWindow").size(), 1u);
        EXPECT_EQ(Background(), before) << "nothing restored";
    }
    // In C the same bytes are only bytes, looked up as they are.
    InLocale("C");
    support::ProgramRun c = desk_.Varnek({"Cafe€"}, kEndTheWindow);
    EXPECT_EQ(c.err, "varnek: \"Cafe€\" is not in the list of preferences.\n");
}

}  // namespace

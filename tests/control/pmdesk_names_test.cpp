// pmdesk and the terminal's character set: a name given to show --ini is
// written in code page 850 as Varnek writes it, the profile is listed in the
// locale's set, and the keys `set` takes come from the program itself.
#include <gtest/gtest.h>

#include <filesystem>

#include "pm_settings.h"
#include "support/program_desk.h"

namespace {

constexpr const char* kUtf8 = "C.UTF-8";

support::ProgramRun Pmdesk(support::ProgramDesk& desk, std::vector<std::string> args) {
    args.insert(args.begin(), std::string(VARNEK_BIN_DIR) + "/pmdesk");
    return desk.Exec(args);
}

void InLocale(support::ProgramDesk& desk, const char* locale) {
    desk.Set("LC_ALL", locale);
    desk.Set("LANG", locale);
}

struct Header {
    const char* locale;
    std::string argument;
    std::string header;  // the bytes of the section's first line
    std::string listed;  // what varnek --list then prints in the same locale
};

TEST(PmdeskNames, ShowIniWritesTheNameAsVarnekDoes) {
    const Header cases[] = {
        {kUtf8, "Café crème", "[Caf\202 cr\212me]\r\n", "Café crème\n"},
        {kUtf8, "Øre ─", "[\235re \304]\r\n", "Øre ─\n"},
        {kUtf8, "Soir\202e", "[Soir\202e]\r\n", "Soirée\n"},  // not UTF-8: code page 850 already
        {"C", "Soir\202e", "[Soir\202e]\r\n", "Soir\202e\n"},
        {"C", "Caf\xC3\xA9", "[Caf\xC3\xA9]\r\n", "Caf\xC3\xA9\n"},  // in C bytes are bytes
        {kUtf8, "Night Work", "[Night Work]\r\n", "Night Work\n"},
    };
    for (const Header& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.argument);
        support::ProgramDesk desk;
        InLocale(desk, c.locale);
        support::ProgramRun ini = Pmdesk(desk, {"show", "--ini", c.argument});
        ASSERT_EQ(ini.exitCode, 0) << ini.err;
        EXPECT_EQ(ini.out.substr(0, c.header.size()), c.header);
        // Every line ends in CR LF, as in the file Varnek writes.
        EXPECT_EQ(ini.out.find("\n"), c.header.size() - 1);
        for (size_t at = ini.out.find('\n'); at != std::string::npos; at = ini.out.find('\n', at + 1))
            EXPECT_EQ(ini.out[at - 1], '\r') << at;
        desk.Write("work/varnek.ini", ini.out);
        EXPECT_EQ(desk.Varnek({"--list"}).out, c.listed);
        support::ProgramRun restore = desk.Varnek({c.argument});
        EXPECT_EQ(restore.exitCode, 0);
        EXPECT_EQ(restore.err, "") << "the name given finds the section it made";
    }
}

// Every command that takes a name refuses one code page 850 cannot hold,
// even where the file holds the name with '?' in its place, and makes
// nothing.
TEST(PmdeskNames, ANameCodePage850CannotHoldIsRefused) {
    const struct {
        std::string argument;
        std::string named;
    } names[] = {
        {"Cafe€", "(\"€\", U+20AC)"},
        {"Fő", "(\"ő\", U+0151)"},
        {"☺", "(\"☺\", U+263A)"},
    };
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", "[Cafe?]\r\nBeep: 0\r\n\r\n[F?]\r\nBeep: 0\r\n\r\n[?]\r\nBeep: 0\r\n\r\n");
    InLocale(desk, kUtf8);
    for (const auto& n : names) {
        const std::vector<std::vector<std::string>> commands = {
            {"show", "--ini", n.argument},
            {"preview", n.argument, "-o", "out.png"},
            {"preview", "--file", "varnek.ini", n.argument, "-o", "out.png"},
        };
        for (const auto& command : commands) {
            SCOPED_TRACE(command[0] + " " + n.argument);
            support::ProgramRun run = Pmdesk(desk, command);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "pmdesk: the name \"" + n.argument +
                                   "\" has a character code page 850 cannot hold " + n.named + "\n");
            EXPECT_FALSE(desk.Exists("work/out.png"));
        }
    }
}

// The profile is code page 850 text; listed, it is in the locale's set.
TEST(PmdeskNames, ProfileIsListedInTheLocale) {
    support::ProgramDesk desk;
    desk.Write("os2.ini", "[Soir\202e]\r\nCaf\202=cr\212me \304\r\n");
    InLocale(desk, kUtf8);
    EXPECT_EQ(Pmdesk(desk, {"profile"}).out, "Soirée Café crème ─\n");
    InLocale(desk, "C");
    EXPECT_EQ(Pmdesk(desk, {"profile"}).out, "Soir\202e Caf\202 cr\212me \304\n");
    InLocale(desk, "en_US.ISO-8859-1");  // not installed: the C locale's rule
    EXPECT_EQ(Pmdesk(desk, {"profile"}).out, "Soir\202e Caf\202 cr\212me \304\n");
}

// show --keys is the desktop's own key table, then the two index forms.
TEST(PmdeskNames, ShowKeysListsWhatSetTakes) {
    support::ProgramDesk desk;
    support::ProgramRun run = Pmdesk(desk, {"show", "--keys"});
    ASSERT_EQ(run.exitCode, 0);
    std::string expected;
    SETTINGKEY key;
    for (USHORT row = 0; PmQuerySettingKey(row, &key); ++row) expected += std::string(key.szKey) + "\n";
    EXPECT_EQ(run.out, expected + "SYSCLR\nSV\n");
    EXPECT_TRUE(std::filesystem::is_empty(desk.Path("session"))) << "the key list touches no session";
    EXPECT_EQ(Pmdesk(desk, {"show", "--keys", "x"}).exitCode, 2);
}

}  // namespace

// bash completion as a user meets it: Tab pressed in an interactive bash in
// a pseudo-terminal, unquoted and inside single, double and $'...' quotes,
// in a UTF-8 locale and in C; what Tab wrote is then run and must find the
// preference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/desk.h"
#include "support/process.h"

namespace {

// Types command lines with Tab into a real interactive bash and checks which arguments the
// completed line hands over. The fixture writes a preference file and a startup file that loads
// the completions and wraps both programs in functions printing each argument as ARG<...>. Type
// runs a whole batch of lines through a Python helper and cuts the helper's output into one piece
// per line. ExpectFound then looks in each piece for the expected name and a zero exit code, while
// the pmdesk test searches the pieces itself.
const std::string kCompletion = VARNEK_SOURCE_DIR "/packaging/completion/";
const std::string kTyper = VARNEK_SOURCE_DIR "/tests/cli/pty/type_into_bash.py";

// The preference file's names, in code page 850: letters of its upper half
// and every character the shell treats specially inside or outside quotes.
const char* const kNames[] = {
    "Soir\202e bleue", "Night Work", "It's", "Say \"hi\"", "$HOME \\ back", "a [b *", "Caf\202 cr\212me",
};

// The pmdesk test leaves argument empty, because it checks several arguments of each line on its
// own.
struct Typed {
    std::string line;      // what is typed, \t for Tab
    std::string argument;  // what the program must then receive
};

class CompletionInAPty : public testing::Test {
protected:
    // In the startup file, printf repeats its format for each argument, so a name that bash split
    // at a blank would show as two ARG lines. `command` skips the function of the same name, which
    // would otherwise call itself without end. The calls that completion makes for its lists pass
    // through without ARG lines, since those would be offered as names. Apart from the key list,
    // the pmdesk function prints its arguments and runs nothing.
    void SetUp() override {
        dir_ = support::TheDesk().NewFolder("completion-pty");
        std::string file;
        for (const char* name : kNames) file += std::string("[") + name + "]\r\nBeep: 1\r\n\r\n";
        support::WriteFile(dir_ + "/varnek.ini", file);
        // The programs' names are functions that say what they were given
        // and run the program; completion runs them for the lists.
        support::WriteFile(
            dir_ + "/rc",
            "PS1='$ '\n"
            "set +o histexpand\n"
            "PATH=" VARNEK_BIN_DIR
            ":$PATH\n"
            ". " +
                kCompletion +
                "varnek\n"
                ". " +
                kCompletion +
                "pmdesk\n"
                "varnek() {\n"
                "  if [[ $1 == --list ]]; then command varnek \"$@\"; return; fi\n"
                "  printf 'ARG<%s>\\n' \"$@\"; command varnek \"$@\"; echo \"RC=$?\"\n"
                "}\n"
                "pmdesk() {\n"
                "  if [[ $1 == show && $2 == --keys ]]; then command pmdesk \"$@\"; return; fi\n"
                "  printf 'ARG<%s>\\n' \"$@\"\n"
                "}\n");
    }

    // Each line typed in one shell in `locale`; what each printed.
    std::vector<std::string> Type(const char* locale, const std::vector<Typed>& typed) {
        // The helper gets the startup file first and then one argument per line to type, with Tab
        // as a plain tab character inside it.
        std::vector<std::string> argv = {"/usr/bin/python3", kTyper, dir_ + "/rc"};
        for (const Typed& t : typed) argv.push_back(t.line);
        support::RunOptions options;
        options.ownDesk = true;
        options.dir = dir_;
        // LC_ALL overrides every other locale variable. INPUTRC and HISTFILE point at /dev/null so
        // that the key bindings and history of whoever runs the tests cannot change what Tab does.
        // The session and profile lie in the test's own folder.
        options.env = {{"LC_ALL", locale},
                       {"LANG", locale},
                       {"TERM", "dumb"},
                       {"INPUTRC", "/dev/null"},
                       {"HISTFILE", "/dev/null"},
                       {"HOME", dir_},
                       {"PM_DISPLAY", "headless"},
                       {"PM_SESSION", dir_ + "/session"},
                       {"USER_INI", dir_ + "/os2.ini"}};
        const support::Ran run = support::Run(argv, options);
        // Not an ASSERT, which cannot be used in a function that returns a value. The loop below
        // still runs, and the caller gets its vector.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> said;
        for (size_t n = 0; n < typed.size(); ++n) {
            const std::string open = "<<<" + std::to_string(n) + "\n";
            const std::string close = "\n>>>" + std::to_string(n) + "\n";
            const size_t from = run.out.find(open), to = run.out.find(close);
            said.push_back(from == std::string::npos || to == std::string::npos
                               ? std::string()
                               : run.out.substr(from + open.size(), to - from - open.size()));
        }
        return said;
    }

    void ExpectFound(const char* locale, const std::vector<Typed>& typed) {
        const std::vector<std::string> said = Type(locale, typed);
        for (size_t n = 0; n < typed.size(); ++n) {
            SCOPED_TRACE(std::string(locale) + ": " + typed[n].line);
            // The terminal turns each newline into \r\n, hence the line ends here. With RC=0
            // directly after the ARG line, the name must be the last argument, in one piece, and
            // the program must have printed nothing in between.
            EXPECT_NE(said[n].find("ARG<" + typed[n].argument + ">\r\nRC=0\r\n"), std::string::npos)
                << said[n];
            EXPECT_EQ(said[n].find("not in the list"), std::string::npos) << said[n];
        }
    }

    // New for each test. It holds the preference file, the startup file, the session and the
    // profile, and is both HOME and the working folder of the shell.
    std::string dir_;
};

TEST_F(CompletionInAPty, WhatTabWritesFindsThePreferenceInUtf8) {
    // The byte \202 in the file has to come out as the two UTF-8 bytes of é. Some lines start in
    // the wrong case ("soi" for Soirée), and two change quoting in mid-word: a backslashed blank
    // before an open quote, and a closed quote followed by a bare W. "It" has to gain an
    // apostrophe in every style, including single quotes, which cannot hold one.
    ExpectFound("C.UTF-8", {
                               {"varnek Soi\t", "Soirée bleue"},
                               {"varnek \"soi\t", "Soirée bleue"},
                               {"varnek 'Soi\t", "Soirée bleue"},
                               {"varnek $'Soi\t", "Soirée bleue"},
                               {"varnek Caf\t", "Café crème"},
                               {"varnek 'café\t", "Café crème"},
                               {"varnek Ni\t", "Night Work"},
                               {"varnek \"Ni\t", "Night Work"},
                               {"varnek 'ni\t", "Night Work"},
                               {"varnek Night\\ \"W\t", "Night Work"},
                               {"varnek \"Night \"W\t", "Night Work"},
                               {"varnek It\t", "It's"},
                               {"varnek \"It\t", "It's"},
                               {"varnek 'It\t", "It's"},
                               {"varnek $'It\t", "It's"},
                               {"varnek Say\t", "Say \"hi\""},
                               {"varnek \"Say\t", "Say \"hi\""},
                               {"varnek 'Say\t", "Say \"hi\""},
                               {"varnek \\$H\t", "$HOME \\ back"},
                               {"varnek \"\\$H\t", "$HOME \\ back"},
                               {"varnek '$H\t", "$HOME \\ back"},
                               {"varnek $'$H\t", "$HOME \\ back"},
                               {"varnek a\t", "a [b *"},
                               {"varnek \"a [\t", "a [b *"},
                               {"varnek -- 'a\t", "a [b *"},
                           });
}

// In C the names are the file's bytes, and Tab writes them so.
TEST_F(CompletionInAPty, WhatTabWritesFindsThePreferenceInC) {
    // The expected names keep the single byte \202. It is written in octal because an octal escape
    // ends after three digits, whereas a hexadecimal one would take the following "e" as another
    // digit.
    ExpectFound("C", {
                         {"varnek Soi\t", "Soir\202e bleue"},
                         {"varnek \"Soi\t", "Soir\202e bleue"},
                         {"varnek 'Soi\t", "Soir\202e bleue"},
                         {"varnek \"Ni\t", "Night Work"},
                         {"varnek 'It\t", "It's"},
                         {"varnek \"Say\t", "Say \"hi\""},
                         {"varnek $'$H\t", "$HOME \\ back"},
                     });
}

TEST_F(CompletionInAPty, PmdeskCompletesNamesAndTheKeysItLists) {
    // Calls Type directly, since the pmdesk function prints no RC line for ExpectFound to find.
    // The last line checks that a key is offered again after a finished pair: "Beep 1" is
    // complete, so "taskl" starts the next key.
    const std::vector<std::string> said = Type("C.UTF-8", {
                                                              {"pmdesk show --ini \"Soi\t", ""},
                                                              {"pmdesk show --ini It\t", ""},
                                                              {"pmdesk set back\t", ""},
                                                              {"pmdesk set Beep 1 taskl\t", ""},
                                                          });
    ASSERT_EQ(said.size(), 4u);
    // Finding the name whole inside one ARG<...> shows that its blank did not split it.
    EXPECT_NE(said[0].find("ARG<show>\r\nARG<--ini>\r\nARG<Soirée bleue>\r\n"), std::string::npos) << said[0];
    EXPECT_NE(said[1].find("ARG<--ini>\r\nARG<It's>\r\n"), std::string::npos) << said[1];
    // "back" was typed in lower case and comes out in the key's own spelling.
    EXPECT_NE(said[2].find("ARG<set>\r\nARG<Background>\r\n"), std::string::npos) << said[2];
    EXPECT_NE(said[3].find("ARG<1>\r\nARG<TaskListMouseAccess>\r\n"), std::string::npos) << said[3];
}

}  // namespace

// Messages that echo an argument, a variable's value or a line of a file
// never pass its control bytes to the terminal (an ESC sequence, a CR that
// overwrites the line, a LF that forges a second message) and never flood
// it: such bytes are written \xNN and a long text is cut.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene.h"

namespace reliability {
namespace {

// Bytes a terminal would act on.
const std::string kHostile =
    "a\x01"
    "b\x1b[2J\rc\nd\x7f";
// What every message shows of it: the commands that split words at blanks
// (pmdesk set) or lines at line ends (a script) echo no more.
const std::string kEscaped = "a\\x01b\\x1B[2J";

struct EchoCase {
    const char* name;
    std::function<void(Scene&, const std::string& text)> prepare;  // may set variables or files
    std::function<std::vector<std::string>(const std::string& text)> argv;
    const char* script;
};

std::vector<std::string> Program(const char* program, std::vector<std::string> args) {
    args.insert(args.begin(), std::string(VARNEK_BIN_DIR) + "/" + program);
    return args;
}

void Nothing(Scene&, const std::string&) {}

const EchoCase kCases[] = {
    {"VarnekOption", Nothing, [](const std::string& t) { return Program("varnek", {"--" + t}); }, ""},
    {"VarnekListArgument", Nothing,
     [](const std::string& t) {
         return Program("varnek", {"--list", t});
     },
     ""},
    {"VarnekUnknownName", [](Scene& s, const std::string&) { s.Write("work/varnek.ini", SampleFile()); },
     [](const std::string& t) { return Program("varnek", {t}); }, "key enter\nkey f3\n"},
    {"PmdeskCommand", Nothing, [](const std::string& t) { return Program("pmdesk", {t}); }, ""},
    {"PmdeskOption", Nothing, [](const std::string& t) { return Program("pmdesk", {"-" + t}); }, ""},
    {"PmdeskShowArgument", Nothing,
     [](const std::string& t) {
         return Program("pmdesk", {"show", t});
     },
     ""},
    {"PmdeskSetKey", Nothing,
     [](const std::string& t) {
         return Program("pmdesk", {"set", "x" + t, "1"});
     },
     ""},
    {"PmcontrolArgument", Nothing,
     [](const std::string& t) {
         return Program("pmcontrol", {t, "x"});
     },
     ""},
    {"VariableValue", [](Scene& s, const std::string& t) { s.env["PM_VERSION"] = t; },
     [](const std::string&) { return Program("pmdesk", {"show"}); }, ""},
    {"ScriptLine",
     [](Scene& s, const std::string& t) {
         s.Write("bad.script", "key " + t + "\n");
         s.env["PM_SCRIPT"] = s.Path("bad.script");
     },
     [](const std::string&) { return Program("varnek", {}); }, ""},
    {"ScreenshotPath",
     [](Scene& s, std::string t) {
         std::erase(t, '\n');  // one script line
         s.Write("shot.script", "screenshot /nonexistent/" + t + "\nkey f3\n");
         s.env["PM_SCRIPT"] = s.Path("shot.script");
     },
     [](const std::string&) { return Program("varnek", {}); }, ""},
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

// The bytes of `err` a terminal would act on, other than the line ends.
std::string ControlBytes(const std::string& err) {
    std::string found;
    for (unsigned char c : err)
        if ((c < 0x20 && c != '\n') || c == 0x7F) found += std::to_string(c) + " ";
    return found;
}

class EchoedBytes : public testing::TestWithParam<EchoCase> {};

TEST_P(EchoedBytes, AreEscapedAndCut) {
    const EchoCase& c = GetParam();
    {
        Scene s;
        c.prepare(s, kHostile);
        const support::Ran run = s.Run(c.argv(kHostile), c.script);
        EXPECT_EQ(ControlBytes(run.err), "") << run.err;
        EXPECT_NE(run.err.find(kEscaped), std::string::npos) << run.err;
    }
    {
        Scene s;
        const std::string longText(5000, 'x');
        c.prepare(s, longText);
        const support::Ran run = s.Run(c.argv(longText), c.script);
        EXPECT_EQ(run.err.find(std::string(300, 'x')), std::string::npos) << "not cut:\n"
                                                                          << run.err.substr(0, 400);
        EXPECT_NE(run.err.find(std::string(100, 'x') + "..."), std::string::npos) << run.err.substr(0, 400);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EchoedBytes, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EchoCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace reliability
